/*
 * Describes a goal as a plain row of numbers and texts, and the table that hands such rows out by
 * group and id. The process shares one table, which the first getInstance call creates and loads.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/BaseConfig.h"

/// One goal or achievement.
struct AimAchievementInfo {
    // Taken from the element around the goal, not from the goal's attributes.
    int32_t group = -1;
    int32_t id = -1;
    std::string name;
    int32_t nextid = -1;
    int32_t onlysign = -1;
    std::string progressbar;
    std::string tip;
    int32_t actobjType = -1;
    int32_t actObj = -1;
    std::string sign;
    int32_t awardtype = -1;
    std::string award;
    int32_t actCycType = -1;
    std::string dSTStartT;
    std::string dSTSEdTime;

    // Assigns a newly built row, so numbers go back to -1 and texts become empty.
    void clear() { *this = {}; }
};

/// The goals and achievements.
class AimAchievementConfig final : public BaseConfig {
public:
    static AimAchievementConfig* getInstance() { return loadOnce(_aimAchieveConfig); }

    AimAchievementConfig() : BaseConfig("config/AimAchievement.xml") {}

    const AimAchievementInfo& getAimAchievementInfo(int group, int id) const;

private:
    void readRows(const TiXmlElement& root) override;

    static inline AimAchievementConfig* _aimAchieveConfig = nullptr;

    std::vector<AimAchievementInfo> goals_;
};
