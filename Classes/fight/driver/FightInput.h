#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "fight/base/FightTypes.h"

/// The strength of a side's buildings. A 0 keeps the value of the fight tables.
struct stSupGeneralCampData {
    int32_t dwCityTroops = 0;
    int32_t dwCityDefence = 0;
    int32_t dwGateTroops = 0;
    int32_t dwCityArmsType = 0;
};

/// A general as the server sends it. Monster id 0 marks an empty slot.
struct stToFightSvrSup {
    uint8_t btNpcID = 0;
    int32_t dwMonsterID = 0;
    uint8_t btArmsType = 0;
    int32_t dwTroops = 0;
    int32_t dwMaxTroops = 0;
    int32_t dwDefence = 0;
    int32_t dwAttack = 0;
    std::array<uint8_t, kSkillSlotCount> btSkillLevel{};
    uint8_t btStartLine = 0;
    uint8_t btQuality = 0;
    int32_t dwPowerPoint = 0;
};

/// One side of the battle input.
struct stGeneralToFightDataSup {
    stSupGeneralCampData stCamp;
    std::array<stToFightSvrSup, kMaxGeneralsPerSide> arrGeneral{};
};

enum class OperateKind : uint8_t { None = 0, Charge = 1, UseSkill = 2, AutoSkill = 3 };

/// An order of the player, recorded for the frame in which it acts.
struct stOperatManage {
    OperateKind btKind{};
    uint8_t btArgument = 0;  ///< The general that uses the skill.
    int32_t nFrame = 0;
    int32_t nValue = 0;  ///< The skill id, or 1 for "on".
};

/// The answer to an order.
enum class OperateResult : int32_t {
    SkillAccepted = 20,
    NoSuchGeneral = 21,
    NoSuchSkill = 22,
    SkillNotReady = 23,
    ChargeAccepted = 27,
    ChargeRefused = 28,
    FramePassed = 29,
    SkillsNotAllowed = 30,
};

/// Both armies and the player's orders: with the tables and the map, all that decides a battle.
struct stSendFightDataMsg {
    int32_t dwPlayerID = 0;
    int32_t dwSceneID = 0;
    std::array<stGeneralToFightDataSup, kSideCount> arrSide{};
    std::vector<stOperatManage> listOperate;

    void clear() { *this = {}; }
};

/// What a client reported of a battle, for the verification run to check.
struct stIputCheckParame {
    int32_t nCheckFrame = 0;
    int32_t nClientCheckValue = 0;
    FightResult nClientResult = FightResult::None;
    int32_t nClientStars = 0;
    bool bRecord = false;  ///< Also write the replay file.
};
