/*
 * Runs whole battles on the sample content and searches the transcript for the outcome. fight()
 * loads the files, builds the input with a constant first argument of 7 and takes only the orders
 * and army size from the test, so the runs differ in nothing else.
 */
#include <gtest/gtest.h>

#include "battle-sim/BattleRunner.h"
#include "content/Battle.h"

namespace {

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A search that finds nothing gives npos, which is not below any end, so the loop stops. If end
// itself is npos because its marker was not found, all frames are counted, which then breaks the
// upper limit in the test.
size_t framesBefore(const std::string& text, size_t end) {
    size_t frames = 0;
    for (size_t at = text.find("<battleFrame"); at < end; at = text.find("<battleFrame", at + 1)) ++frames;
    return frames;
}

std::string fight(const std::string& orders, size_t generalsPerSide = sample::kPlayerArmy.size()) {
    BattleFiles files;
    EXPECT_EQ(files.readFrom(SAMPLE_RESOURCES), "");
    files.input = sample::battleInput(7, generalsPerSide);
    files.orders = orders;
    return BattleRunner(files).transcript();
}

TEST(SampleContent, ThePlayerWinsAShortBattleInWhichEverySkillIsCastAndTheGateFalls) {
    const std::string text = fight("1 auto 1");
    EXPECT_TRUE(has(text, "operations:0_2_3_")) << "the enemy routed, with three stars";
    EXPECT_GE(framesBefore(text, text.size()), 60u);
    EXPECT_LE(framesBefore(text, text.size()), 110u);
    EXPECT_LE(framesBefore(text, text.find("effects:3_")), 15u) << "the first blow";
    EXPECT_TRUE(has(text, R"(teamID="28" target="0" kill="0" total="0")")) << "the gate";
    for (const sample::MainSkill& skill : sample::kSkills) {
        // The closing quote is left out, so an id with further digits matches too.
        EXPECT_TRUE(has(text, " skillID=\"" + std::to_string(static_cast<int>(skill.id)))) << skill.name;
    }
}

TEST(SampleContent, APlayerWhoOnlyWatchesWinsWithLosses) {
    EXPECT_TRUE(has(fight(""), "operations:0_2_1_"));
}

TEST(SampleContent, FullArmiesRepeatTheRoster) {
    const std::string text = fight("1 auto 1", kMaxGeneralsPerSide);
    EXPECT_TRUE(has(text, "result:0 16 1001 "));
    EXPECT_TRUE(has(text, "result:1 36 2001 "));
}

}  // namespace
