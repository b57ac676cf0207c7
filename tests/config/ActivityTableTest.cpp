/*
 * Checks which activity text a table gives for an object at a given moment. The row helper writes
 * one XML element, textOf loads such rows into a fresh table and asks it with a clock built by at,
 * so no case depends on the real time. The field test loads a file instead, and the last test
 * compares the table's own clock with the system's.
 */
#include <cstdlib>

#include "TableTest.h"
#include "config/ActivityConfig.h"
#include "engine/base/Text.h"

namespace {

using testing::ElementsAre;

using Activities = TableTest;

constexpr int kSunday = 0;
constexpr int kSaturday = 6;

// The default weekday, 3, is a Wednesday, so it matches neither weekly row used below.
std::tm at(int hour, int minute, int weekday = 3) {
    std::tm time{};
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_wday = weekday;
    return time;
}

std::string row(int cycle, int type, const char* objects, const char* start, const char* end, const char* more = "") {
    return engine::format(
        "<a activityCycleType='%d' activityType='%d' activityObjects='%s' startTime='%s' endTime='%s' %s/>", cycle,
        type, objects, start, end, more);
}

// A new table for each call keeps the rows of one case out of the next.
std::string textOf(const std::string& rows, int object, const std::tm& now) {
    const auto table = engine::makeRef<ActivityConfig>();
    EXPECT_TRUE(table->loadXml("<root>" + rows + "</root>"));
    return table->showActivityInfo(object, now);
}

TEST_F(Activities, Rows) {
    const Fields<ActivityInfo> fields{FIELD(id, 0),
                                      FIELD(activityType, 0),
                                      FIELD(activityProbability, 0),
                                      FIELD(activityCycleType, 0),
                                      FIELD(designationStartTime, 0),
                                      FIELD(designationEndTime, 0),
                                      FIELD(activityObjects, ""),
                                      FIELD(startTime, ""),
                                      FIELD(endTime, "")};
    // The repeated id 100 carries only an unknown attribute: it is logged, but the first row's
    // values stay. The second log line comes from the failed lookup of id 1.
    const auto& table = load<ActivityConfig>("activity.xml", "<a" + fields.attributes() + "/><a id='100' odd=''/>");

    fields.expectFilled(table.getActivityInfo(100));
    fields.expectCleared(table.getActivityInfo(1));
    EXPECT_THAT(log.lines(), ElementsAre("ActivityConfig attribute->Name() = odd", "没有"));
}

TEST_F(Activities, ADailyEventRunsThroughItsLastMinute) {
    // The end minute counts as running: at 10:30, 11:59 is 89 minutes away and the text says 90.
    // At 22:30 nothing shows, so daily rows use the 24-hour clock.
    const std::string daily = row(1, 4, "7;8", "10/0", "11/59");
    EXPECT_EQ(textOf(daily, 7, at(9, 59)), "");
    EXPECT_EQ(textOf(daily, 7, at(10, 0)), "剩余：2时0分");
    EXPECT_EQ(textOf(daily, 7, at(10, 30)), "剩余：1时30分");
    EXPECT_EQ(textOf(daily, 7, at(11, 59)), "剩余：0时1分");
    EXPECT_EQ(textOf(daily, 7, at(12, 0)), "");
    EXPECT_EQ(textOf(daily, 7, at(22, 30)), "");
    EXPECT_EQ(textOf(daily, 8, at(10, 30)), "") << "only the first object counts";
}

TEST_F(Activities, AWeeklyEventRunsOnItsDayOnly) {
    // The second row names no day and falls back to 0, Sunday. The different ends, 10 and 20
    // minutes, show which row answered.
    const std::string weekly =
        row(2, 4, "7", "10/0", "10/9", "designationStartTime='6'") + row(2, 4, "7", "10/0", "10/19");
    EXPECT_EQ(textOf(weekly, 7, at(10, 0, kSaturday)), "剩余：0时10分");
    EXPECT_EQ(textOf(weekly, 7, at(10, 0, kSunday)), "剩余：0时20分");
    EXPECT_EQ(textOf(weekly, 7, at(10, 0)), "");
}

TEST_F(Activities, ATwiceADayEventFollowsTheTwelveHourClock) {
    // At 14:10 the clock reads 2:10, leaving 29 - 10 + 1 = 20 minutes. The probability is in
    // hundredths of a percent and cut, so 5099 shows as 50.
    const std::string drops = row(5, 2, "7;8;9", "2/0", "2/29", "activityProbability='5099'");
    EXPECT_EQ(textOf(drops, 7, at(2, 10)), "掉率提升50%  剩余：0时20分");
    EXPECT_EQ(textOf(drops, 8, at(14, 10)), "掉率提升50%  剩余：0时20分");
    EXPECT_EQ(textOf(drops, 9, at(14, 10)), "") << "only two objects count";
    EXPECT_EQ(textOf(drops, 7, at(14, 30)), "");

    const std::string cheap = row(5, 1, "7", "0/0", "1/0", "activityProbability='-3099'");
    EXPECT_EQ(textOf(cheap, 7, at(12, 0)), "行动力需求降低30%  剩余：1时1分");
    // A list with one object must not match object 0 through its absent second entry.
    EXPECT_EQ(textOf(cheap, 0, at(12, 0)), "");
    // Only the clock is reduced to twelve hours, not the row: 12:30 reads 0:30, which lies before
    // 12/0.
    EXPECT_EQ(textOf(row(5, 2, "7", "12/0", "13/0"), 7, at(12, 30)), "");
}

TEST_F(Activities, TheFirstRowWithATextDecides) {
    // These rows cover 1:00 but their type and cycle pairs have no text, so the search goes on. Of
    // the two that do, the first decides: 5 minutes, not 61.
    const std::string silent =
        row(1, 1, "7", "0/0", "9/0") + row(5, 4, "7", "0/0", "9/0") + row(3, 4, "7", "0/0", "9/0");
    EXPECT_EQ(textOf(silent + row(1, 4, "7", "0/0", "1/4") + row(1, 4, "7", "0/0", "2/0"), 7, at(1, 0)),
              "剩余：0时5分");
}

TEST_F(Activities, IncompleteAndHugeTimes) {
    // A missing minute counts as 0, while an empty start or end gives no text. Huge hours stop at
    // the int limits: 2147483647 - 10 hours remain, a span that would overflow an int if counted
    // in minutes.
    const char* const cases[][3] = {{"10", "11/", "剩余：0时31分"},
                                    {"", "11/0", ""},
                                    {"10/0", "", ""},
                                    {"10/0", "/", ""},
                                    {"10/0", "/30", ""},
                                    {"-99999999999/0", "99999999999/59", "剩余：2147483637时30分"}};
    for (const auto& [start, end, text] : cases) {
        EXPECT_EQ(textOf(row(1, 4, "7", start, end), 7, at(10, 30)), text) << start << " to " << end;
    }
}

TEST_F(Activities, TheClockIsLocalTime) {
    // POSIX zone signs are reversed, so EAST-8 is eight hours ahead of UTC. timegm reads the local
    // fields as UTC, and taking off 8 hours gives the true time, which must fall between the two
    // readings.
    setenv("TZ", "EAST-8", 1);
    tzset();
    const std::time_t before = std::time(nullptr);
    std::tm local = ActivityConfig::getCurrentTime();
    const std::time_t reading = timegm(&local) - 8 * 3600;
    EXPECT_GE(reading, before);
    EXPECT_LE(reading, std::time(nullptr));
}

}  // namespace
