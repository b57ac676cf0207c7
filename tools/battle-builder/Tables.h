#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "battle-builder/ByteWriter.h"
#include "fight/tables/SkillRecords.h"
#include "fight/tables/TableRecords.h"

namespace builder {

/// A unit type. Troops, attack and defence are those of buildings; a general brings its own.
struct Monster {
    int32_t id = 0;
    std::array<int32_t, kSkillSlotCount> skills{};
    int32_t troops = 0;
    int32_t troopsGrowth = 0;
    int32_t attack = 0;
    int32_t attackGrowth = 0;
    int32_t defence = 0;
    int32_t defenceGrowth = 0;
    int32_t attackRange = 136;
    int32_t speed = 48;
    int32_t viewRange = 400;
    int32_t attackFrames = 0;
    int32_t walkOrder = 0;
};

/// A skill. An effect without an `nEffectID` gets id x 100 + its place from 1; one without an `nEffectSkillID`, the id.
struct Skill {
    int32_t id = 0;
    SkillUseType useType = SkillUseType::Active;
    int32_t coolTime = 0;
    TriggerKind trigger = TriggerKind::Frames;
    int32_t startCount = 0;
    UseCondition condition = UseCondition::Always;
    int32_t range = 0;
    std::vector<stOtherMagicEffect> effects{};
};

/// The behaviour of the generals that carry this key.
struct Npc {
    int32_t key = 0;
    int32_t startLine = 0;
    std::vector<int32_t> aiIDs{};
};

struct Scene {
    int32_t id = 1;
    int32_t mapID = 1;
    int32_t maxFrame = 600;
    int32_t gateTroops = 5000;
    int32_t cityTroops = 10000;
    int32_t guardLevel = 0;
    std::vector<Npc> npcs{};
};

struct MapInfo {
    int32_t id = 1;
    std::string name{};
    std::string description{};
    std::array<int32_t, 8> values{};
};

struct Restraint {
    int32_t attackerType = 0;
    std::vector<stOtherRestrain> against{};
};

/// The six fight tables.
struct Tables {
    std::vector<Monster> monsters{};
    std::vector<Skill> skills{};
    std::vector<Scene> scenes{};
    std::vector<MapInfo> maps{};
    std::vector<Restraint> restraints{};

    /// The content of each "sdata/<name>.SvrFile", by name.
    std::map<std::string, Bytes> files() const;
};

}  // namespace builder
