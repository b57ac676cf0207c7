
/*
 * Checks the campaign tables: levels, chapters, fights with their drops, and military offices.
 * Some tables are loaded through the shared load helper, others by their own create function,
 * which finds its file by itself, so the test must write that file first. Besides plain field
 * mapping, the tests fix what a failed lookup returns and how the packed "a/b;c/d" strings of a
 * fight are read.
 */
#include "TableTest.h"
#include "config/ArmyOfficeConfig.h"
#include "config/ChapterInfoConfig.h"
#include "config/ExpConfig.h"
#include "config/SceneInfoConfig.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using CampaignTables = TableTest;

TEST_F(CampaignTables, Levels) {
    const Fields<nLevelExp> fields{
        FIELD(i64NeedExp, -1), FIELD(i64GeneralNeedExp, -1), FIELD(nSpirit, -1),  FIELD(nCommand, -1),
        FIELD(nFriendNum, -1), FIELD(nProvideExp, -1),       FIELD(nRevenue, -1), FIELD(deleted, -1)};
    const auto& table =
        load<ExpConfig>("exp.xml", "<s><level15" + fields.attributes() + "/></s><s><level15 odd=''/></s>");

    fields.expectFilled(table.getNLevelExp(15));
    // A miss returns a record with -1 in these fields, but its nLevel is 0.
    fields.expectCleared(table.getNLevelExp(16));
    EXPECT_EQ(table.getNLevelExp(16).nLevel, 0);
    // The list keeps both level15 rows, although the lookup answers with the first one's values.
    EXPECT_EQ(table.getLvlExp().size(), 2U);
    EXPECT_THAT(log.lines(), ElementsAre("ExpConfig attribute->Name() = odd"));
}

TEST_F(CampaignTables, Chapters) {
    const Fields<ChapterInfo> fields{FIELD(nChapterType, -1), FIELD(nChapterPictureID, -1), FIELD(nHavePassCount, -1),
                                     FIELD(szChapterName, ""), FIELD(szChapterIntroduce, "")};
    write("Chapter_Info.xml", "<s><c3" + fields.attributes() + "/><c3 odd=''/></s>");
    const ChapterInfoConfig* table = ChapterInfoConfig::createChapterInfo();
    ASSERT_NE(table, nullptr);

    fields.expectFilled(table->getChapterInfo(3));
    EXPECT_EQ(table->getChapterInfo(3).nChapterID, 3);
    EXPECT_EQ(table->getChapterTypeByID(3), 100);
    EXPECT_EQ(table->getChapter().size(), 2U);

    fields.expectCleared(table->getChapterInfo(4));
    // The blank record is marked by INT32_MIN as its id, and its type is -1, while
    // getChapterTypeByID reports 0 for the same miss.
    EXPECT_EQ(table->getChapterInfo(4).nChapterID, INT32_MIN);
    EXPECT_EQ(table->getChapterTypeByID(4), 0);
    EXPECT_THAT(log.lines(), ElementsAre("ChapterInfoConfig attribute->Name() = odd"));
}

TEST_F(CampaignTables, Fights) {
    const Fields<SceneInfoItem> fields{
        FIELD(szFightName, ""),        FIELD(nChapterID, -1),    FIELD(nOpenPreFightID, -1), FIELD(nFightMapID, -1),
        FIELD(nOpenLevl, -1),          FIELD(nCanAttackNum, -1), FIELD(nNeedPhysical, -1),   FIELD(nFightTime, -1),
        FIELD(nWallDefense, -1),       FIELD(nCampTroops, -1),   FIELD(nFightAwardExp, -1),  FIELD(nFightAwardGold, -1),
        FIELD(nFightAwardRmbGold, -1), FIELD(deleted, -1),       FIELD(szNpcID, ""),         FIELD(szWalkLine, ""),
        FIELD(szDieDropFactor, ""),    FIELD(szMonsterAI, ""),   FIELD(szFightAwardItem, "")};
    // f4 shares chapter 101 but has no preceding fight, so the lookup by 101 and 102 must match
    // both values and pass over it.
    write("Scene_Info.xml", "<s><f4 nChapterID='101'/><f5" + fields.attributes() + "/><f5 odd=''/></s>");
    const SceneInfoConfig* table = SceneInfoConfig::create();
    ASSERT_NE(table, nullptr);

    fields.expectFilled(table->getSceneInfoItemByFightID(5));
    EXPECT_STREQ(table->getFightName(5), "100");
    EXPECT_EQ(table->getSceneInfoByChapterIDandPreFightID(101, 102).nFightID, 5);

    fields.expectCleared(table->getSceneInfoItemByFightID(6));
    // An unknown fight has an empty name, not a null one.
    EXPECT_STREQ(table->getFightName(6), "");
    // This miss carries INT32_MIN as its chapter, unlike the miss by fight id above, which gives
    // -1.
    EXPECT_EQ(table->getSceneInfoByChapterIDandPreFightID(1, 102).nChapterID, INT32_MIN);
    EXPECT_THAT(log.lines(), ElementsAre(" ScenetInfoConfig::attribute -> odd"));
}

TEST_F(CampaignTables, AFightYieldsItsDroppedGeneralsThenItsItems) {
    write("Scene_Info.xml", R"(<s>
        <f1 szNpcID='1/101;2/102;3/103' szDieDropFactor='1/1;2/0;3/5' szFightAwardItem='1/900;1/101'/>
        <f2 szNpcID='7;;2/102;3/102;4/104' szDieDropFactor='1/1;2/1;3/1' szFightAwardItem='/9'/>
        <f3 szFightAwardItem='1/9'/></s>)");
    const SceneInfoConfig* table = SceneInfoConfig::create();
    ASSERT_NE(table, nullptr);

    // Drop factors are matched by the number before the slash: 2/0 rules out 102, while 1/1 and
    // 3/5 let 101 and 103 through. Item 101 is already in the list and is not added twice.
    EXPECT_THAT(table->getTeamIDandSthID(1), ElementsAre(101, 103, 900));
    // "7" and the empty entry have no slash and are passed over, 102 is listed once, 104 has no
    // factor, and '/9' yields no item.
    EXPECT_THAT(table->getTeamIDandSthID(2), ElementsAre(102));
    EXPECT_THAT(table->getTeamIDandSthID(3), ElementsAre(9));
    EXPECT_THAT(table->getTeamIDandSthID(4), IsEmpty());
    // The first id of each result, 101, 102 and 9, leaves no line in the log.
    EXPECT_THAT(log.lines(), ElementsAre("人_getsthID.push_back(103);", "getsthID.size() == 2,vec_cout == 2",
                                         "物_getsthID.push_back(900);"));
}

TEST_F(CampaignTables, AnItemIsFoundInEveryClosedAwardEntry) {
    // Only entries closed by ";" count, so f2 is not found, and f3 has 900 on the wrong side of
    // the slash. 4294968196 is 2^32 + 900 and must not wrap round to 900. In f5 the digits of '9
    // 0x0' join to 900.
    write("Scene_Info.xml", R"(<s>
        <f1 szFightAwardItem='1/900;2/900;'/> <f2 szFightAwardItem='1/900'/> <f3 szFightAwardItem='900/1;'/>
        <f4 szFightAwardItem='1/4294968196;'/> <f5 szFightAwardItem='9 0x0;'/></s>)");
    const SceneInfoConfig* table = SceneInfoConfig::create();
    ASSERT_NE(table, nullptr);

    std::vector<int> fights;
    for (const SceneInfoItem* fight : table->getCheckpointListByBaseID(900)) fights.push_back(fight->nFightID);
    // Fight 1 is listed once for each matching entry, hence twice.
    EXPECT_THAT(fights, ElementsAre(1, 1, 5));
}

TEST_F(CampaignTables, MilitaryOffices) {
    const Fields<Military> fields{FIELD(MilitaryAttract, 0), FIELD(MilitaryDefense, 0), FIELD(MilitaryNumber, 0),
                                  FIELD(MilitaryCost, 0), FIELD(deleted, -1)};
    const auto& table = load<ArmyOfficeConfig>(
        "Military.xml", "<s><m MilitaryType='5' MilitaryLevel='101'" + fields.attributes() + R"(/>
        <m MilitaryType='5' MilitaryLevel='101' odd=''/> <m MilitaryType='6' MilitaryLevel='1' MilitaryCost='7'/></s>)");

    fields.expectFilled(table.getMilitaryInfo(5, 101));
    // Type 5 and level 1 are accepted values without a row: the result is blank and nothing is
    // logged.
    fields.expectCleared(table.getMilitaryInfo(5, 1));
    EXPECT_THAT(log.lines(), IsEmpty());

    // Type 6 is reported as a wrong parameter, in two error entries, but its row is still
    // returned.
    EXPECT_EQ(table.getMilitaryInfo(6, 1).MilitaryCost, 7);
    EXPECT_THAT(log.errors(),
                ElementsAre("Assert failed: getMilitaryInfo:parameter wrong",
                            AllOf(HasSubstr("Classes/config/ArmyOfficeConfig"), HasSubstr("getMilitaryInfo"))));
    // Level 102 is reported too, while 101 passed silently above; this raises the count to 2.
    fields.expectCleared(table.getMilitaryInfo(5, 102));
    EXPECT_EQ(log.count("Assert failed"), 2);
}

}  // namespace
