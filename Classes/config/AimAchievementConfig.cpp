/*
 * Flattens a two-level XML tree, groups with goals below them, into one list, and finds a goal in
 * it by group and id together. BaseConfig calls readRows with the parsed root, or with an element
 * without children when loading fails. The lookup then works on whatever the last call left in the
 * list.
 */
#include "config/AimAchievementConfig.h"

#include "config/Lookup.h"
#include "config/RowFormat.h"

void AimAchievementConfig::readRows(const TiXmlElement& root) {
    static const config::RowFormat<AimAchievementInfo> format{
        .unknownLabel = "AimAchievementConfig attribute->Name() = ",
        .attributes =
            {
                {"id", &AimAchievementInfo::id},
                {"name", &AimAchievementInfo::name},
                {"nextid", &AimAchievementInfo::nextid},
                {"onlysign", &AimAchievementInfo::onlysign},
                {"progressbar", &AimAchievementInfo::progressbar},
                {"tip", &AimAchievementInfo::tip},
                {"actobjType", &AimAchievementInfo::actobjType},
                {"actObj", &AimAchievementInfo::actObj},
                {"sign", &AimAchievementInfo::sign},
                {"awardtype", &AimAchievementInfo::awardtype},
                {"award", &AimAchievementInfo::award},
                {"actCycType", &AimAchievementInfo::actCycType},
                {"dSTStartT", &AimAchievementInfo::dSTStartT},
                {"dSTSEdTime", &AimAchievementInfo::dSTSEdTime},
            },
    };
    // The loop below only appends, so without this a second load would add to the goals of the
    // first, and a failed one would keep them.
    goals_.clear();
    for (const TiXmlElement* group : config::childrenOf(root)) {
        for (AimAchievementInfo& goal : format.readList(config::childrenOf(*group))) {
            // No attribute in the format sets the group: it belongs to the element around the
            // goal. The goal's own value, still -1 here, goes in as the second argument.
            goal.group = config::groupKeyOf(*group, goal.group);
            goals_.push_back(std::move(goal));
        }
    }
}

const AimAchievementInfo& AimAchievementConfig::getAimAchievementInfo(int group, int id) const {
    // An id counts only along with its group, so two groups may use the same id.
    return config::orClearedAndLogged(
        config::findIf(goals_, [&](const AimAchievementInfo& goal) { return goal.group == group && goal.id == id; }));
}
