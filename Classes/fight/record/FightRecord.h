#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fight/base/FightTypes.h"

/// What the scene is told about a unit beyond its moves and hits.
enum class ActionState : int32_t { Normal = 0, RetreatBegins = 2, HoldBegins = 3 };

/// One unit as the battle begins. Ids are bytes here, as in the server's record.
struct stFightDataInit {
    uint8_t btGeneralID = 0;
    uint8_t btSide = 0;
    int32_t nMonsterID = 0;
    uint8_t btArmsType = 0;
    int32_t nSkillID = 0;
    uint8_t btSkillLevel = 0;
    uint8_t btFormationID = 0;
    uint8_t btQuality = 0;
};

/// One unit after one frame; the fields are named for the attributes that they feed.
struct stGeneralFightDataInfo {
    uint8_t btSide = 0;
    uint8_t btGeneralID = 0;
    uint8_t btTargetID = 0;
    int32_t kill = 0;
    int32_t total = 0;
    int32_t maxtotal = 0;
    int32_t Index = 0;
    int32_t skillID = 0;
    int32_t SmallSkillID = 0;
    ActionState nActionState{};
    int32_t nSkillDistance = 0;
    int32_t killID = 0;
    int32_t skillpoint = 0;
    int32_t nX = 0;
    int32_t nY = 0;
    std::string szDebugName;
};

/// One frame of the record.
struct stFightDataMsg {
    int32_t nFrameIndex = 0;
    std::string szBuffData;  ///< The skill-effect text; only the file form carries it.
    std::vector<stGeneralFightDataInfo> listTeam;
};

/// The record of one live step, or of a whole verification run.
struct stOutFightDataToGS {
    FightResult nResult = FightResult::Running;
    std::vector<stFightDataInit> listInitUnit;
    std::vector<stFightDataMsg> listFrame;
};
