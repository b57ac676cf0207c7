#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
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

/// The name of the behaviour that a unit ran, kept in place: there is a record of every unit in every frame.
class NodeName {
public:
    NodeName() = default;
    /// Keeps at most 46 characters, as the record file's field holds.
    explicit NodeName(std::string_view name) : size_(std::min(name.size(), kLongest)) {
        std::copy_n(name.begin(), size_, text_.begin());
    }

    operator std::string_view() const { return {text_.data(), size_}; }

private:
    static constexpr size_t kLongest = 46;

    std::array<char, kLongest> text_{};
    size_t size_ = 0;
};

/// One unit after one frame, as the scene is told of it; the fields are named for the attributes that they feed.
struct stTeamFrameData {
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
};

/// The same with the name of the behaviour that the unit ran, which the replay file holds and the scene never reads.
struct stGeneralFightDataInfo : stTeamFrameData {
    NodeName szDebugName;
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
