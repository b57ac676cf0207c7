#include "config/ActivityConfig.h"

#include <algorithm>
#include <cinttypes>
#include <optional>

#include "NetUtils/TextConvert.h"
#include "config/Lookup.h"
#include "config/RowFormat.h"

namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kHoursPerHalfDay = 12;
constexpr int kStrengthPerPercent = 100;
/// How many of its listed objects a twice-a-day event covers.
constexpr size_t kMaxListedObjects = 2;

/// The minute of the day that "h/m" or "h" names; none for a text without hours.
std::optional<int64_t> minuteOfDay(const std::string& text) {
    const std::vector<std::string> parts = config::splitTokens(text, "/");
    const bool hasMinutes = parts.size() > 1;
    if (parts.empty() || (!hasMinutes && text.starts_with('/'))) return std::nullopt;
    return int64_t{config::toInt(parts[0].c_str())} * kMinutesPerHour +
           (hasMinutes ? config::toInt(parts[1].c_str()) : 0);
}

/// How long an event still runs, in whole hours and minutes.
struct TimeLeft {
    int64_t hours;
    int64_t minutes;
};

/// Counting the current minute; none outside the event's window.
std::optional<TimeLeft> timeLeft(const ActivityInfo& activity, int hour, int minute) {
    const std::optional<int64_t> first = minuteOfDay(activity.startTime);
    const std::optional<int64_t> last = minuteOfDay(activity.endTime);
    const int now = hour * kMinutesPerHour + minute;
    if (!first || !last || now < *first || now > *last) return std::nullopt;
    const int64_t left = *last + 1 - now;
    return TimeLeft{left / kMinutesPerHour, left % kMinutesPerHour};
}

// The display texts are kept in GBK, like the texts of the server, and reach the player in UTF-8. A text that does
// not convert shows nothing, and the next event has its turn.
//
// Why they are escapes: this file is UTF-8, so GBK bytes can only be written as escapes, and they stay literals in the
// format calls so that the compiler checks each argument against its field. Each escape has its reading in the comment
// above it; the table's tests compare the texts shown in UTF-8 with those readings, which holds the bytes to them.

std::string shown(const std::string& gbk) {
    return locStrToUtf(gbk).value_or("");
}

/// "剩余：%d时%d分"
std::string timeLeftGbk(const TimeLeft& left) {
    return engine::format("\xCA\xA3\xD3\xE0\xA3\xBA%" PRId64 "\xCA\xB1%" PRId64 "\xB7\xD6", left.hours, left.minutes);
}

std::string countdownText(const ActivityInfo& activity, int object, const std::tm& now) {
    if (ActivityType{activity.activityType} != ActivityType::Countdown) return {};
    if (config::toInt(activity.activityObjects.c_str()) != object) return {};
    const std::optional<TimeLeft> left = timeLeft(activity, now.tm_hour, now.tm_min);
    if (!left) return {};
    return shown(timeLeftGbk(*left));
}

bool listsObject(const ActivityInfo& activity, int object) {
    std::vector<std::string> ids = config::splitTokens(activity.activityObjects, ";");
    ids.resize(std::min(ids.size(), kMaxListedObjects));
    return std::ranges::any_of(ids, [&](const std::string& id) { return config::toInt(id.c_str()) == object; });
}

std::string bonusText(const ActivityInfo& activity, int object, const std::tm& now) {
    const std::optional<TimeLeft> left = timeLeft(activity, now.tm_hour % kHoursPerHalfDay, now.tm_min);
    if (!left || !listsObject(activity, object)) return {};
    const int percent = activity.activityProbability / kStrengthPerPercent;
    switch (ActivityType{activity.activityType}) {
    case ActivityType::CheaperActions:
        // "行动力需求降低%d%%  %s"
        return shown(engine::format("\xD0\xD0\xB6\xAF\xC1\xA6\xD0\xE8\xC7\xF3\xBD\xB5\xB5\xCD%d%%  %s", -percent,
                                    timeLeftGbk(*left).c_str()));
    case ActivityType::BetterDrops:
        // "掉率提升%d%%  %s"
        return shown(engine::format("\xB5\xF4\xC2\xCA\xCC\xE1\xC9\xFD%d%%  %s", percent, timeLeftGbk(*left).c_str()));
    default: return {};
    }
}

std::string displayText(const ActivityInfo& activity, int object, const std::tm& now) {
    switch (ActivityCycle{activity.activityCycleType}) {
    case ActivityCycle::Daily: return countdownText(activity, object, now);
    case ActivityCycle::Weekly:
        return now.tm_wday == activity.designationStartTime ? countdownText(activity, object, now) : "";
    case ActivityCycle::TwiceADay: return bonusText(activity, object, now);
    }
    return {};
}

}  // namespace

void ActivityConfig::readRows(const TiXmlElement& root) {
    static const config::RowFormat<ActivityInfo> format{
        .unknownLabel = "ActivityConfig attribute->Name() = ",
        .attributes =
            {
                {"id", &ActivityInfo::id},
                {"activityType", &ActivityInfo::activityType},
                {"activityProbability", &ActivityInfo::activityProbability},
                {"activityObjects", &ActivityInfo::activityObjects},
                {"activityCycleType", &ActivityInfo::activityCycleType},
                {"designationStartTime", &ActivityInfo::designationStartTime},
                {"designationEndTime", &ActivityInfo::designationEndTime},
                {"startTime", &ActivityInfo::startTime},
                {"endTime", &ActivityInfo::endTime},
            },
    };
    activities_ = format.readList(config::childrenOf(root));
}

const ActivityInfo& ActivityConfig::getActivityInfo(int id) const {
    return config::orClearedAndLogged(config::find(activities_, &ActivityInfo::id, id));
}

std::string ActivityConfig::showActivityInfo(int object, const std::tm& now) const {
    for (const ActivityInfo& activity : activities_) {
        if (std::string text = displayText(activity, object, now); !text.empty()) return text;
    }
    return {};
}

std::tm ActivityConfig::getCurrentTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

void ActivityConfig::Split(const char* text, const char* delimiters, std::vector<std::string>& pieces) {
    config::appendTokens(text, delimiters, pieces);
}
