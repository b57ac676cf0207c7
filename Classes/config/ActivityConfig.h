#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "config/BaseConfig.h"

/// The values of `ActivityInfo::activityType` that have a display text.
enum class ActivityType : int32_t { CheaperActions = 1, BetterDrops = 2, Countdown = 4 };

/// The values of `ActivityInfo::activityCycleType` that ever run.
enum class ActivityCycle : int32_t { Daily = 1, Weekly = 2, TwiceADay = 5 };

/// One timed event.
struct ActivityInfo {
    int32_t id = 0;
    int32_t activityType = 0;
    int32_t activityProbability = 0;  ///< The strength, in hundredths of a percent.
    std::string activityObjects;      ///< The ids that the event covers.
    int32_t activityCycleType = 0;
    int32_t designationStartTime = 0;  ///< The day of a weekly event; 0 is Sunday.
    int32_t designationEndTime = 0;
    std::string startTime;  ///< "h/m".
    std::string endTime;    ///< "h/m", the last minute in which the event runs.

    void clear() { *this = {}; }
};

/// The timed events, which follow the device's local time.
class ActivityConfig final : public BaseConfig {
public:
    static ActivityConfig* getInstance() { return loadOnce(_activityConfig); }

    ActivityConfig() : BaseConfig("config/activity.xml") {}

    const ActivityInfo& getActivityInfo(int id) const;
    /// Tells the player of the first event that covers the object at this time; empty when none does.
    std::string showActivityInfo(int object, const std::tm& now = getCurrentTime()) const;

    static std::tm getCurrentTime();
    static int getHour() { return getCurrentTime().tm_hour; }
    static int getMin() { return getCurrentTime().tm_min; }
    static float getSec() { return static_cast<float>(getCurrentTime().tm_sec); }
    static int getWeekday() { return getCurrentTime().tm_wday; }

    /// Appends the non-empty pieces between the delimiters.
    static void Split(const char* text, const char* delimiters, std::vector<std::string>& pieces);

private:
    void readRows(const TiXmlElement& root) override;

    static inline ActivityConfig* _activityConfig = nullptr;

    std::vector<ActivityInfo> activities_;
};
