/*
 * Pins down small helpers with tables of inputs and expected results, many of them at the edges
 * where a rule changes: sector borders, separators at the ends, block sizes and degenerate curves.
 * Other tests cover state that lasts between calls, such as the loading time and a running digest.
 */
#include <fstream>
#include <utility>

#include <gmock/gmock.h>

#include "support/Sandbox.h"
#include "tools/BerzierTool.h"
#include "tools/MD5.h"
#include "tools/ToolsForLua.h"

namespace {

using engine::Point;

TEST(ToolsForLua, DirectionsGoClockwiseAndIncludeTheirLowerBound) {
    // Each direction covers 45 degrees, with 0 starting at (10, 10), up and to the right. Straight
    // up starts 7, and a point a hair to its left counts with it.
    const std::pair<Point, int> cases[] = {
        {{0, 10}, 7},  {{10, 5}, 0}, {{10, -5}, 1}, {{5, -10}, 2}, {{-5, -10}, 3}, {{-10, -5}, 4}, {{-10, 5}, 5},
        {{-5, 10}, 6}, {{0, 0}, 1},  {{10, 0}, 1},  {{0, -10}, 3}, {{-10, 0}, 5},  {{10, 10}, 0},  {{-1e-5F, 10}, 7},
    };
    for (const auto& [to, direction] : cases) {
        EXPECT_EQ(ToolsForLua::getDirection({}, to), direction) << to.x << ", " << to.y;
    }
    EXPECT_EQ(ToolsForLua::getDirection({100, 100}, {95, 90}), 3);
}

TEST(ToolsForLua, SplitSkipsOneSeparatorAtEachEnd) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"a,,b", {"a", "", "b"}},
        {",a", {"a"}},
        {",,a", {"", "a"}},
        {"a,", {"a"}},
        {"a,,", {"a", ""}},
        {",", {}},
        {"", {}},
    };
    for (const auto& [text, expected] : cases) {
        // Old contents must be replaced, not added to.
        std::vector<std::string> fields{"stale"};
        ToolsForLua::StringSplit(text, ',', fields);
        EXPECT_EQ(fields, expected) << text;
    }
}

TEST(ToolsForLua, RoundsUpFromAThousandth) {
    // Near a million, floats lie 1/16 apart: adding 0.999 to 1000001 in float would round to
    // 1000002.
    const std::pair<float, int> cases[] = {{2, 2}, {2.0005F, 2}, {2.3F, 3}, {-2.3F, -2}, {1000001, 1000001}, {NAN, 0}};
    for (const auto& [x, expected] : cases) EXPECT_EQ(ToolsForLua::roundup(x), expected) << x;
}

TEST(ToolsForLua, ReadsFilesBesideAnother) {
    const support::Sandbox sandbox;
    const std::string content("a\0b", 3);
    sandbox.write("config/a.xml", content);
    EXPECT_EQ(ToolsForLua::getData("a.xml", "config/other.xml"), content);
    EXPECT_EQ(ToolsForLua::getDataFromResources("config/a.xml"), content);
    EXPECT_EQ(ToolsForLua::getData("a.xml", ""), std::nullopt);
}

TEST(ToolsForLua, LoadingTimeCountsFromThePreviousCall) {
    const auto elapsed = [] { return std::stoll(ToolsForLua::getTimeStr().substr(sizeof "loading time:" - 1)); };
    const int64_t start = ToolsForLua::getTime();
    // The first call gives at least the whole clock reading, the second no more than the time
    // since `start`.
    EXPECT_GE(elapsed(), start);
    const int64_t second = elapsed();
    EXPECT_LE(second, ToolsForLua::getTime() - start);
}

TEST(MD5, PadsAroundTheEndOfABlock) {
    // Padding takes at least 9 bytes, so 55 just fills a block of 64, 56 spills into a second, and
    // 64 leaves the padding a block of its own.
    const std::pair<size_t, const char*> cases[] = {
        {55, "ef1772b6dff9a122358552954ad0df65"},
        {56, "3b0c8ac703f828b04c6c197006d17218"},
        {64, "014842d480b571495a4a0363793f7367"},
    };
    for (const auto& [length, digest] : cases) EXPECT_EQ(MD5(std::string(length, 'a')).toString(), digest) << length;
}

TEST(MD5, GoesOnAfterADigestAndStartsAnewAfterReset) {
    const support::Sandbox sandbox;
    sandbox.write("rest", std::string(2940, 'a'));
    std::ifstream rest(sandbox.resources() + "rest");

    MD5 md5(std::string(60, 'a'));
    EXPECT_EQ(md5.toString(), "cc7ed669cf88f201c3297c6a91e1d18d");
    // 60 bytes wait in an unfinished block, so the digest taken above must not have closed it.
    md5.update(rest);
    EXPECT_EQ(md5.toString(), "6ca003d00c9bb4569a4a27d751db7a89");
    EXPECT_FALSE(rest.is_open());
    md5.reset();
    EXPECT_EQ(md5.toString(), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(BerzierTool, LengthAgreesWithAWalkAlongTheCurve) {
    constexpr int kSteps = 2000;
    // In the second curve p0 - 2 p1 + p2 is zero, by which the usual closed formula divides. In
    // the fifth the curve runs out to 13.33 and back to 10, a length of 16.67.
    const std::array<Point, 3> curves[] = {
        {{{0, 0}, {50, 100}, {120, 0}}},
        {{{0, 0}, {5, 5}, {10, 10}}},  // From here on the three points lie on a line.
        {{{0, 0}, {2, 0}, {10, 0}}},
        {{{0, 0}, {8, 0}, {10, 0}}},
        {{{0, 0}, {20, 0}, {10, 0}}},
        {{{0, 0}, {0, 0}, {3, 4}}},
        {{{0, 0}, {3, 4}, {3, 4}}},
        {{{1, 1}, {7, 9}, {1, 1}}},
        {{{0.1F, 0.3F}, {7.7F, 23.1F}, {3.3F, 9.9F}}},
    };
    for (const auto& [p0, p1, p2] : curves) {
        double walked = 0;
        Point previous = p0;
        for (int step = 1; step <= kSteps; ++step) {
            Point next;
            BerzierTool::getPoint(next, p0, p1, p2, double(step) / kSteps);
            walked += std::exchange(previous, next).distanceTo(next);
        }
        EXPECT_NEAR(BerzierTool::BerzierLength(p0, p1, p2), walked, 0.01) << p1.x << ", " << p1.y;
    }
}

}  // namespace
