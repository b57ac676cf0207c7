/*
 * Checks the tables that hold texts: battle messages, loading tips, achievements, random names and
 * guide steps. Each test feeds a small XML text to a table and compares the rows it finds, the
 * cleared row it gets for an unknown key and the lines left in the log. Where a row has many plain
 * members, Fields gives each attribute a value of its own, so that two swapped members cannot go
 * unnoticed. The colour and number-pair parsers are also called directly with odd input.
 */
#include <algorithm>
#include <cstdlib>
#include <set>

#include "TableTest.h"
#include "config/AimAchievementConfig.h"
#include "config/BattleMsgConfig.h"
#include "config/LoadingConfig.h"
#include "config/NameLibraryConfig.h"
#include "config/NewbieGuideConfig.h"

namespace {

using engine::Color3;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

using TextTables = TableTest;

TEST_F(TextTables, BattleMessages) {
    // The type 1 group appears twice and the later one wins, so item 9 must be gone. The row whose
    // message is "settings" gives the group its size and default colour and does not become an
    // item.
    write("battleMsg.xml", R"(
        <g type='1'><s><m id='9'/></s></g>
        <g type='1'>
            <s><m id='1' color='#FFFFFF'/> <m size='24' defcolor='#010203' id='2' message='settings'/></s>
            <s><m id='3' color='#FFFFFF'/> <m id='4' message='lost'/> <m id='4' color='#FF8800' message='胜 &amp; 负'/>
               <m id='5' odd=''/></s>
        </g>
        <g name='x' type='2'/>)");
    const auto table = BattleMsgConfig::create();
    ASSERT_TRUE(table);

    const BattleMsgInfo* group = table->getMessageByType(1);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->size, 24);
    EXPECT_EQ(group->defcolor, (Color3{1, 2, 3}));
    std::map<int, Color3> colors;
    // Collecting the colours in a sorted map gives them a fixed order to compare, whatever order
    // the group keeps its items in.
    for (const auto& [id, item] : group->items) colors[item.id] = item.color;
    const Color3 white{255, 255, 255};
    // Items 1 and 3 carry the same white text, but item 3 comes after the settings row and gets
    // the default 1, 2, 3, while item 1 before it stays white. Item 5 names no colour and is white
    // too. Of the two rows with id 4 the later one counts.
    EXPECT_THAT(colors,
                ElementsAre(Pair(1, white), Pair(3, Color3{1, 2, 3}), Pair(4, Color3{255, 136, 0}), Pair(5, white)));
    EXPECT_EQ(group->items.at(4).message, "胜 & 负");

    // The last group puts another attribute before its type and is not found under 2. The table
    // has an entry under -1, whose size is still -1.
    EXPECT_EQ(table->getMessageByType(2), nullptr);
    EXPECT_EQ(table->getAllBattleMsg().at(-1).size, -1);
    EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(TextTables, ColourTexts) {
    // The first character is dropped whether or not it is a hash, and the rest is read in pairs of
    // hex digits. FF8800 thus becomes F8, 80, 0, which is 248, 128, 0. Pairs that are absent or
    // not hex count as 0, digits after the third pair are ignored, and fewer than two digits give
    // white.
    const std::pair<const char*, Color3> cases[] = {{"#ff8801", {255, 136, 1}}, {"FF8800", {248, 128, 0}},
                                                    {"#F", {255, 255, 255}},    {"", {255, 255, 255}},
                                                    {"#12", {18, 0, 0}},        {"#zz34567", {0, 52, 86}}};
    for (const auto& [text, color] : cases) EXPECT_EQ(BattleMsgConfig::getColorByString(text), color) << text;
}

TEST_F(TextTables, LoadingTips) {
    // The id has to stay first in this list: the first field gets the value 100, and the lookups
    // below ask for that id.
    const Fields<LoadingInfo> fields{FIELD(id, 0), FIELD(str, "")};
    const auto& table = load<LoadingConfig>("loadingTxt.xml", "<t" + fields.attributes() + "/><t id='100' odd=''/>");

    // Two rows share id 100 and the first one answers, yet the count includes both.
    fields.expectFilled(table.getLoadingInfoById(100));
    fields.expectCleared(table.getLoadingInfoById(1));
    EXPECT_EQ(table.getCount(), 2);
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("odd")));
}

TEST_F(TextTables, Achievements) {
    const Fields<AimAchievementInfo> fields{
        FIELD(id, -1),        FIELD(nextid, -1),     FIELD(onlysign, -1),  FIELD(actobjType, -1),  FIELD(actObj, -1),
        FIELD(awardtype, -1), FIELD(actCycType, -1), FIELD(name, ""),      FIELD(progressbar, ""), FIELD(tip, ""),
        FIELD(sign, ""),      FIELD(award, ""),      FIELD(dSTStartT, ""), FIELD(dSTSEdTime, "")};
    // A group is keyed by its attribute whatever that is called, here "any", and a group without
    // one goes under -1. Within a group the first row with an id answers, so the second row 100
    // must not blank the filled one.
    const auto& table =
        load<AimAchievementConfig>("AimAchievement.xml", "<g><a id='100' name='no group'/></g><g any='2'><a" +
                                                             fields.attributes() + "/><a id='100' odd=''/></g>");

    fields.expectFilled(table.getAimAchievementInfo(2, 100));
    EXPECT_EQ(table.getAimAchievementInfo(-1, 100).name, "no group");
    fields.expectCleared(table.getAimAchievementInfo(3, 100));
    // The last line comes from the lookup in group 3, which does not exist, so the log has to be
    // checked after that lookup.
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("odd"), "没有"));
}

// Draws many names from a small library and collects the distinct results, so a test can list
// exactly which names are possible.
class RandomNames : public TableTest {
protected:
    /// Every name that 200 draws give in a buffer of this size.
    std::set<std::string> draw(const std::string& entries, size_t bufferSize) {
        write("Namelibrary.xml", entries);
        const NameLibraryConfig* table = NameLibraryConfig::create();
        // The same seed each time makes the draws repeat from run to run. With four equally likely
        // names, 200 draws practically cannot leave one out.
        srand48(1);
        std::set<std::string> names;
        for (int i = 0; table && i < 200; ++i) {
            // The filler is not zero, so a terminator found afterwards must have been written by
            // getRandName. If there is none, the search below stops at the end of the buffer.
            std::vector<char> buffer(bufferSize, '?');
            table->getRandName(buffer);
            EXPECT_THAT(buffer, testing::Contains('\0'));
            names.emplace(buffer.begin(), std::ranges::find(buffer, '\0'));
        }
        return names;
    }
};

TEST_F(RandomNames, JoinANameAndASurnameOfTwoDraws) {
    // Name and surname come from separate draws, so aB and bA turn up as well. The entry "lost"
    // never does, because a later one has the same id.
    EXPECT_THAT(draw("<n id='1' name='lost' odd=''/><n name='a' surname='A'/><n id='1' name='b' surname='B'/>", 16),
                ElementsAre("aA", "aB", "bA", "bB"));
    EXPECT_THAT(log.lines(), ElementsAre(" NameLibraryConfig -> odd"));
}

TEST_F(RandomNames, LeaveOutWhatTheLibraryLacks) {
    // The draw goes by id, not by position: with ids 0 and 5 the second entry never comes up, and
    // a draw that hits no entry leaves its part empty.
    EXPECT_THAT(draw("<n id='0' name='a' surname='A'/><n id='5' name='b' surname='B'/>", 16),
                ElementsAre("", "A", "a", "aA"));
    EXPECT_THAT(draw("", 16), ElementsAre(""));
}

TEST_F(RandomNames, AreCutToTheBufferOnAWholeCharacter) {
    const std::string entry = "<n name='云' surname='赵'/>";
    // Each of the two characters takes three bytes. Seven bytes hold both and the terminator; six
    // would split the second character, so it is dropped whole; one byte has room for the
    // terminator alone.
    EXPECT_THAT(draw(entry, 7), ElementsAre("云赵"));
    EXPECT_THAT(draw(entry, 6), ElementsAre("云"));
    EXPECT_THAT(draw(entry, 1), ElementsAre(""));
    // An empty span has no room even for a terminator. The call only has to return.
    NameLibraryConfig::create()->getRandName({});
}

TEST_F(TextTables, GuideSteps) {
    const Fields<Guide> fields{FIELD(id, 0),          FIELD(panelName, 0),  FIELD(isClickStage, 0),
                               FIELD(explainerID, 0), FIELD(explainer, ""), FIELD(dialogueStr, "")};
    // Stages are numbered from 0 in file order, and the empty one counts, so the filled step is in
    // stage 2. Its second step 100 must not replace the first.
    const auto& table = load<NewbieGuideConfig>(
        "guide.xml", "<stage><s id='100' size='300'/></stage><stage/><stage><s" + fields.attributes() +
                         "position='120;300' size='40;50'/><s id='100' odd=''/></stage>");

    EXPECT_EQ(table.GetGuideStageNum(), 3);
    fields.expectFilled(table.getGuideByStageAndStep(2, 100));
    EXPECT_EQ(table.getGuideByStageAndStep(2, 100).rect, (engine::Rect{120, 300, 40, 50}));
    // A single number goes to the second value of a pair, so size 300 sets the height and leaves
    // the width at 0.
    EXPECT_EQ(table.getGuideByStageAndStep(0, 100).rect, (engine::Rect{0, 0, 0, 300}));
    fields.expectCleared(table.getGuideByStageAndStep(1, 100));
    EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(TextTables, EachGuideFlagSetsItsOwnMember) {
    const std::pair<std::string, bool Guide::*> flags[] = {
        {"ismask", &Guide::ismask},     {"isHighRect", &Guide::isHighRect},
        {"isfinger", &Guide::isfinger}, {"isDialogue", &Guide::isDialogue},
        {"isOPen", &Guide::isOPen},     {"isAutoRunNext", &Guide::isAutoRunNext}};
    const auto table = engine::makeRef<NewbieGuideConfig>();
    // Each round sets one flag and compares all six members, which catches a flag that lands in
    // another's member. The step is fetched anew after each load, because loading replaces the
    // rows.
    for (const auto& set : flags) {
        ASSERT_TRUE(table->loadXml("<root><stage><s id='1' " + set.first + "='2'/></stage></root>"));
        const Guide& step = table->getGuideByStageAndStep(0, 1);
        for (const auto& [name, member] : flags) EXPECT_EQ(step.*member, name == set.first) << name;
    }
}

TEST_F(TextTables, NumberPairs) {
    constexpr int kUntouched = -7;
    // Each character counts as its code less that of '0', so a minus is -3 and "-5" gives -3 * 10
    // + 5 = -25, while 'a' gives 49. A separator stores the number so far in the first value and
    // the end of the text stores the second, so with three numbers the last two remain. Sums stop
    // at the int limits, and null changes neither value.
    const std::pair<const char*, std::pair<int, int>> cases[] = {{"1;2;3", {2, 3}},
                                                                 {"300", {kUntouched, 300}},
                                                                 {";", {0, 0}},
                                                                 {"-5;a", {-25, 49}},
                                                                 {"99999999999;-99999999999", {INT32_MAX, INT32_MIN}},
                                                                 {nullptr, {kUntouched, kUntouched}}};
    for (const auto& [text, expected] : cases) {
        std::pair numbers{kUntouched, kUntouched};
        NewbieGuideConfig::getTwoValueByString(text, &numbers.first, &numbers.second);
        EXPECT_EQ(numbers, expected);
    }
}

}  // namespace
