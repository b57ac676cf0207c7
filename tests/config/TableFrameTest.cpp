
/*
 * Checks the behaviour that the table classes share: how they load, fail, are owned and turn text
 * into keys and numbers. Most tests write a file into the fixture's sandbox, load a table from it
 * and then look at the rows and the captured log, so the write has to come before the load. The
 * fixture is new for each test, but a singleton table outlives it, which is why other tests build
 * tables of their own. The last tests call the conversion, splitting and clearing helpers
 * directly.
 */
#include "TableTest.h"
#include "config/ActivityConfig.h"
#include "config/BaseMonsterConfig.h"
#include "config/BattleMsgConfig.h"
#include "config/ChapterInfoConfig.h"
#include "config/ConfigValues.h"
#include "config/LoadingConfig.h"
#include "config/NameLibraryConfig.h"
#include "config/SceneInfoConfig.h"
#include "config/SkillConfig.h"
#include "config/UnitConfig.h"
#include "engine/files/FileUtils.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using TableFrame = TableTest;

// The one test of the program that reaches a singleton table, which the process reads once.
TEST_F(TableFrame, AMissingFileGivesAnEmptySingletonAndOneError) {
    // This access must come before the write, because it is the one that reads the file. The row
    // with type 1 that is written next must then stay unseen.
    EXPECT_EQ(UnitConfig::getInstance()->getItemUnit(1).type, -1);
    write("unitConfig.xml", "<u type='1'/>");
    EXPECT_EQ(UnitConfig::getInstance()->getItemUnit(1).type, -1) << "a singleton is read once";
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("config/unitConfig.xml")));
}

TEST_F(TableFrame, AMissingFileCreatesNoTable) {
    // These factories answer an absent file with null, so their callers have to check the result.
    // Each of the four calls logs one error.
    EXPECT_EQ(ChapterInfoConfig::createChapterInfo(), nullptr);
    EXPECT_EQ(SceneInfoConfig::create(), nullptr);
    EXPECT_EQ(NameLibraryConfig::create(), nullptr);
    EXPECT_EQ(BattleMsgConfig::create().get(), nullptr);
    EXPECT_EQ(log.errors().size(), 4U);
}

TEST_F(TableFrame, AMalformedFileLeavesNoRowsAndSaysWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {"<root>\n<s><s1 nturn='1'/>\n<s2 nturn='></s></root>", "line 3"},
        {"", "empty"},
        {"<!-- nothing -->", "no root element"},
        {"<root/>", "no sheet"}};
    const auto table = engine::makeRef<SkillConfig>();
    for (const auto& [text, reason] : cases) {
        // A good load first gives the table a row to lose, so that the null name below shows that
        // a failed load keeps nothing from the load before.
        ASSERT_TRUE(table->loadXml("<root><s><s1/></s></root>"));
        log.clear();
        sandbox.write(table->getConfigFileName(), text);
        EXPECT_FALSE(table->initConfig());
        EXPECT_EQ(table->getSkillName(1), nullptr);
        EXPECT_THAT(log.errors(), ElementsAre(AllOf(HasSubstr("config/skill.xml"), HasSubstr(reason))));
    }
}

TEST_F(TableFrame, AnUpdatedFileComesBeforeThePackagedOne) {
    sandbox.write("update/config/loadingTxt.xml",
                  "\xEF\xBB\xBF<root>\r\n<!-- new --><t id='1' str='&#x65B0;'/></root>");
    // The path is set before load() writes the packaged file and reads the table, so both copies
    // exist at that moment and only the order of the paths decides. The updated copy also carries
    // a byte order mark, CRLF and a character reference, none of which may reach the text.
    engine::FileUtils::getInstance()->setSearchPaths({"update"});
    EXPECT_EQ(load<LoadingConfig>("loadingTxt.xml", "<t id='1' str='packaged'/>").getLoadingInfoById(1).str, "新");
}

TEST_F(TableFrame, CreatedTablesAreIndependentAndLiveWhileHeld) {
    write("Scene_Info.xml", "<s><f1 szFightName='old'/></s>");
    const engine::Ref<SceneInfoConfig> held = SceneInfoConfig::create();
    write("Scene_Info.xml", "<s><f1 szFightName='new'/></s>");
    const engine::WeakRef<SceneInfoConfig> loose = SceneInfoConfig::create();
    ASSERT_TRUE(held && loose);
    EXPECT_STREQ(loose->getFightName(1), "new");

    // Until here the autorelease pool kept the second table alive. Draining it ends that table,
    // while the Ref keeps the first one with the rows it read before the file was rewritten.
    engine::drainAutoreleasePool();
    EXPECT_EQ(loose.get(), nullptr);
    EXPECT_STREQ(held->getFightName(1), "old");

    write("battleMsg.xml", "");
    // A count of 1 means that the returned handle is the sole owner. A root without rows is enough
    // to get a table here.
    EXPECT_EQ(BattleMsgConfig::create()->referenceCount(), 1);
}

TEST_F(TableFrame, KeysAreTheDigitsOfAName) {
    // All digits are joined and everything between them is skipped, even a minus sign: a1b-2 gives
    // 12. No digits give 0, and 4294967297, which would wrap to 1 in 32 bits, stops at INT32_MAX.
    const std::pair<const char*, int> cases[] = {
        {"r0012", 12}, {"a1b-2", 12}, {"row", 0}, {"行7", 7}, {"r2147483646", 2147483646}, {"r4294967297", INT32_MAX}};
    for (const auto& [name, key] : cases) EXPECT_EQ(getIntFromString(name), key) << name;
}

TEST_F(TableFrame, IntegersAreTheLeadingNumber) {
    // Reading stops at the first character that cannot continue a decimal integer, so a leading
    // zero does not mean octal: -010x is -10, not -8. Values out of range stop at the nearest
    // limit.
    const std::pair<const char*, int> cases[] = {{" +12.9", 12},
                                                 {"-010x", -10},
                                                 {"x1", 0},
                                                 {"", 0},
                                                 {"4294967297", INT32_MAX},
                                                 {"-99999999999999999999", INT32_MIN}};
    for (const auto& [text, number] : cases) EXPECT_EQ(config::toInt(text), number) << text;
}

TEST_F(TableFrame, FloatsAreScannedAsScanfReadsThem) {
    // The fallback is a value that no case spells out, so getting it back proves that nothing was
    // scanned. A bare 0x counts as no number, as in scanf, where strtof would give 0; 0x1p3 is 1
    // times 2 to the power 3, so 8.
    constexpr float kKept = -7;
    const std::pair<const char*, float> cases[] = {{" -1.5e1x", -15}, {"0.25,5", 0.25F}, {"0x1p3", 8}, {"0x", kKept},
                                                   {"0Xg", kKept},    {".", kKept},      {"", kKept}};
    for (const auto& [text, number] : cases) EXPECT_EQ(config::toFloat(text, kKept), number) << text;
}

TEST_F(TableFrame, SplittingAppendsTheNonEmptyPieces) {
    // One vector serves all four calls, which shows that Split appends and does not clear. In the
    // last call each character of the separator text splits by itself, since "/;" does not occur
    // in "a;/b" as a whole.
    std::vector<std::string> pieces;
    ActivityConfig::Split("/1/2//3/", "/", pieces);
    ActivityConfig::Split(nullptr, "/", pieces);
    SceneInfoConfig::Split("", "/", pieces);
    SceneInfoConfig::Split("a;/b", "/;", pieces);
    EXPECT_THAT(pieces, ElementsAre("1", "2", "3", "a", "b"));
}

TEST_F(TableFrame, ClearingSparesSomeFields) {
    CorpsUnit unit;
    unit.name = "gate";
    unit.isBuilding = unit.type = 2;
    // Only type goes back to -1. Whoever reuses a unit has to set name and isBuilding again, or
    // the old values stay.
    unit.clear();
    EXPECT_EQ(std::tie(unit.name, unit.isBuilding, unit.type), std::make_tuple("gate", 2, -1));

    MonsterInfo monster;
    monster.deleted = monster.nStarLvl = 5;
    // The star level returns to 2, not to -1, and deleted keeps its 5.
    monster.clear();
    EXPECT_EQ(std::tie(monster.deleted, monster.nStarLvl), std::make_tuple(5, 2));
}

}  // namespace
