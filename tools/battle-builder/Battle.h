#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle-builder/MapFile.h"
#include "battle-builder/Tables.h"
#include "battle-sim/BattleFiles.h"
#include "fight/driver/FightInput.h"

/// Writers of the server's and the map editor's binary formats, for tests, benchmarks and sample content.
namespace builder {

struct General {
    int32_t monster = 0;
    uint8_t armsType = 1;
    int32_t troops = 1000;
    int32_t maxTroops = 1000;
    int32_t defence = 0;
    int32_t attack = 100;
    std::array<uint8_t, kSkillSlotCount> skillLevels{1, 1, 1, 1};
    uint8_t startLine = 0;
    uint8_t quality = 1;
    int32_t powerPoints = 0;
    uint8_t npc = 0;
};

struct Army {
    stSupGeneralCampData camp{};
    std::vector<General> generals{};
};

/// The battle input that the server sends.
struct Input {
    int32_t playerID = 7;
    int32_t sceneID = 1;
    FightType type = FightType::Commanded;
    int32_t checkFrame = 0;
    std::array<Army, kSideCount> sides{};
    std::vector<stOperatManage> operations{};  ///< Written for the two replay types only.

    Bytes bytes() const;
};

/// A whole battle. The map is filed under the map id of the first scene.
struct Battle {
    Tables tables{};
    MapFile map{};
    Input input{};
    std::string orders{};  ///< See BattleRunner.

    BattleFiles files() const;
};

/// A plain of the cells (1, 1) to (40, 40) without generals: the main cities stand on (2, 20) and (39, 20), line 1
/// leads from (10, 20) to (30, 20) and line 2 back. Scene 1 on map 1; monster 1 has no skills.
Battle openField();

/// One general of monster 1 a side on `openField`. The player's is the stronger.
Battle duel();

/// A siege with every terrain, building, behaviour and skill effect. The same arguments give the same battle on every
/// machine; the seed also picks the fight type.
Battle randomBattle(uint32_t seed, int generalsPerSide);

/// The battles of a speed comparison: the grade of battle `number` is `number % kGradeCount`, from a duel without
/// skills (grade 0) and four a side without skills (grade 1) to sixteen a side with skills (grade 7).
constexpr uint32_t kGradeCount = 8;
Battle gradedBattle(uint32_t number);

/// The battle of `randomBattle` in any fight type, with orders that the seed mixes: with or without skill orders
/// (some for skills the general lacks), charges and switches of automatic skills, and for a replay the orders of its
/// input.
Battle mixedBattle(uint32_t seed, int generalsPerSide);

}  // namespace builder
