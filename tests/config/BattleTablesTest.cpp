
/*
 * Loads small XML samples into the battle tables and checks how each maps attributes to fields,
 * picks its key, treats repeated rows and answers a failed lookup. A Fields list names a struct's
 * members with their defaults; it writes them as attributes numbered from 100 in list order, then
 * checks that a record holds those numbers or the defaults. The captured log shows which unknown
 * attributes were reported. The tables differ on these points, so an expectation from one test
 * does not carry over to another.
 */
#include "TableTest.h"
#include "config/BaseMonsterConfig.h"
#include "config/EffectNumConfig.h"
#include "config/FormationConfig.h"
#include "config/PrelogueConfig.h"
#include "config/SkillConfig.h"
#include "config/UnitConfig.h"
#include "config/VideoConfig.h"
#include "config/WallConfig.h"

namespace {

using engine::Point;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

using BattleTables = TableTest;

TEST_F(BattleTables, Units) {
    // The second argument is the value the field has when its attribute is absent. rangedTroop and
    // the underscore lists are not numbered this way and are checked by hand.
    const Fields<CorpsUnit> fields{
        FIELD(name, ""),       FIELD(isBuilding, 0),   FIELD(ammotype, 0),   FIELD(formation, -1),
        FIELD(zformation, -1), FIELD(sformation, -1),  FIELD(memberNum, -1), FIELD(space, -1),
        FIELD(chartletID, -1), FIELD(attactSpeed, -1), FIELD(fireTime, -1),  FIELD(fireHeight, -1),
        FIELD(ammoSpeed, -1),  FIELD(coefficient, -1), FIELD(icon, -1),      FIELD(Magnification, 1)};
    const auto& table =
        load<UnitConfig>("unitConfig.xml", "<u type='1'" + fields.attributes() +
                                               R"(rangedTroop='0' VDie='3_7_12' VAttact='_4__x_' VMove='5'/>
        <u type='2' Icon='9'/>
        <u type='2' icon='9'/>
        <u type='3' name='一二三四五六七' coefficient='none' Magnification='none' rangedTroop='-2'/>
        <u coefficient='0.25x' Magnification='1.5'/>)");

    const CorpsUnit& full = table.getItemUnit(1);
    fields.expectFilled(full);
    EXPECT_FALSE(full.rangedTroop);
    EXPECT_THAT(full.VDie, ElementsAre(3, 7, 12));
    // The leading underscore adds no entry, and pieces without a number count as 0.
    EXPECT_THAT(full.VAttact, ElementsAre(4, 0, 0));
    EXPECT_THAT(full.VMove, ElementsAre(5));

    // Names are case-sensitive, so 'Icon' is only logged. The second row of type 2 is ignored: had
    // it won or been merged, icon would be 9 and not -1.
    fields.expectCleared(table.getItemUnit(2));
    EXPECT_TRUE(table.getItemUnit(2).rangedTroop);
    EXPECT_THAT(log.lines(), ElementsAre(" ->Name = Icon"));

    const CorpsUnit& odd = table.getItemUnit(3);
    // Each character takes three UTF-8 bytes. The name is cut from 21 bytes to 18, at a character
    // boundary, so no broken character is left at the end.
    EXPECT_EQ(odd.name, "一二三四五六");
    // Text that is no number leaves coefficient at its default, -1, but turns Magnification into 0
    // instead of its default, 1. A rangedTroop of -2 still means true, as it is not 0.
    EXPECT_EQ(odd.coefficient, -1);
    EXPECT_EQ(odd.Magnification, 0);
    EXPECT_TRUE(odd.rangedTroop);

    // The row without a type is stored under -1. A number is read up to the first character that
    // does not fit, so '0.25x' gives 0.25.
    EXPECT_EQ(table.getItemUnit(-1).coefficient, 0.25F);
    EXPECT_EQ(table.getItemUnit(-1).Magnification, 1.5F);
    EXPECT_EQ(table.getItemUnit(99).type, 1) << "an unknown type gets the first row";
}

TEST_F(BattleTables, Formations) {
    // Formation 4 comes in two elements and its slot 2 appears twice, which tells the two lookups
    // below apart. The last slot of the first element has no usable value at all.
    const auto& table = load<FormationConfig>("formation.xml", R"(
        <f id='4' name='a name of over nineteen bytes' max='9' outer=''>
            <s index='2' x='9' y='9'/> <s index='0' x='0.5' y='-1.5' inner=''/> <s index='2' x='1' y='2'/> <s x='?'/>
        </f>
        <f id='4'><s index='7' x='3' y='4'/></f>)");

    // Reads only the first element with this id, keyed by slot index: the later slot 2 replaces
    // (9, 9), and slot 7 of the second element is absent. Missing index, x and y are -1, hence
    // (-10, -10) at scale 10.
    EXPECT_THAT(table.getItemPostionAndIndex(4, 10),
                ElementsAre(Pair(-1, Point{-10, -10}), Pair(0, Point{5, -15}), Pair(2, Point{10, 20})));
    // Walks both elements and keeps each slot in file order, repeated indexes included. At scale
    // 2, (9, 9) becomes (18, 18) and (3, 4) becomes (6, 8).
    EXPECT_THAT(table.getItemPostion(4, 2),
                ElementsAre(Point{18, 18}, Point{1, -3}, Point{2, 4}, Point{-2, -2}, Point{6, 8}));
    EXPECT_THAT(table.getItemPostionAndIndex(5, 10), IsEmpty());
    EXPECT_THAT(table.getItemPostion(5, 10), IsEmpty());
    EXPECT_EQ(table.getFormations().at(0).name, "a name of over nine");
    EXPECT_EQ(table.getFormations().at(0).max, 9);
    EXPECT_THAT(log.lines(), ElementsAre("formation name -> outer", "formation name -> inner"));
}

TEST_F(BattleTables, TheGridFormationIgnoresTheFile) {
    // The file offers one slot for id 21, yet the result is a built-in grid of three rows of
    // seven.
    const auto& table = load<FormationConfig>("formation.xml", "<f id='21'><s index='0' x='1' y='1'/></f>");
    const FormationSlots grid = table.getItemPostionAndIndex(21, 10);
    ASSERT_EQ(grid.size(), 21U);
    const float rowY[] = {0, -5, 5};
    for (int slot = 0; slot < 21; ++slot) {
        const int column = slot % 7;
        // Integer division pairs the columns around the centre: column 5 gives 5 / 2 * 5 = 10,
        // column 6 gives 3 * -5 = -15, and columns 0 and 1 both give 0. Slot 17 is column 3 of the
        // third row, so (5, 5).
        const auto x = static_cast<float>(column / 2 * (column % 2 ? 5 : -5));
        EXPECT_EQ(grid.at(slot), (Point{x, rowY[slot / 7]})) << slot;
    }
}

TEST_F(BattleTables, EffectNumbers) {
    const Fields<EffectNumInfo> fields{FIELD(ID, 0),    FIELD(TypeNum, 0), FIELD(action, 0), FIELD(nSkillEffectType, 0),
                                       FIELD(nturn, 0), FIELD(voice, 0),   FIELD(speed, 8),  FIELD(ahead, 0)};
    const auto& table =
        load<EffectNumConfig>("EffectNum.xml", "<sheet><r7 ID='100' speed='1' odd=''/></sheet><sheet><r8" +
                                                   fields.attributes() + "/></sheet>");

    fields.expectFilled(table.getEffectNumInfo(100));
    // The key is the ID attribute, not the number in the tag: r7 does not make a record 7.
    fields.expectCleared(table.getEffectNumInfo(7));
    EXPECT_THAT(log.lines(), ElementsAre("EffectNumConfig attribute->Name() = odd"));

    std::vector<std::pair<std::string, int>> forScripts;
    table.getEffectNumInfo(100).getLuaDic(forScripts);
    // Scripts receive the fields as name and value pairs in this order, so the order is checked
    // along with the values.
    EXPECT_THAT(forScripts,
                ElementsAre(Pair("ID", 100), Pair("TypeNum", 101), Pair("action", 102), Pair("nSkillEffectType", 103),
                            Pair("nturn", 104), Pair("voice", 105), Pair("speed", 106), Pair("ahead", 107)));
}

TEST_F(BattleTables, Monsters) {
    // The first two entries must keep their places: the lookups below expect 100 for the head and
    // 101 for the commander.
    const Fields<MonsterInfo> fields{FIELD(nHeadId, 0),
                                     FIELD(nCommander, 0),
                                     FIELD(nBodyId, 0),
                                     FIELD(nArmsGrowthValue, 0),
                                     FIELD(nAttackGrowthValue, 0),
                                     FIELD(nDefendGrowthValue, 0),
                                     FIELD(nFrequency, 0),
                                     FIELD(nAttackDistance, 0),
                                     FIELD(nViewDistance, 0),
                                     FIELD(nSellPrice, 0),
                                     FIELD(nActiveSkillID, 0),
                                     FIELD(nExpRate, 0),
                                     FIELD(nProvideExp, 0),
                                     FIELD(nMonsterType, 0),
                                     FIELD(nPassiveSkillID, 0),
                                     FIELD(nActiveSkillLvl, 0),
                                     FIELD(deleted, 0),
                                     FIELD(nSoundId, 0),
                                     FIELD(nMaxlevel, 0),
                                     FIELD(nUpStarTargetID, 0),
                                     FIELD(nUpStarNeedGold, 0),
                                     FIELD(nGeneralSign, 0),
                                     FIELD(nPictureID, 0),
                                     FIELD(nItemClass, 0),
                                     FIELD(nItemType, 0),
                                     FIELD(nSpecialSkillID1, 0),
                                     FIELD(nSpecialSkillID2, 0),
                                     FIELD(nSpecialSkillID3, 0),
                                     FIELD(nPath, 0),
                                     FIELD(nQuality, 0),
                                     FIELD(nNeedLevel, 0),
                                     FIELD(nCompositionNum, 0),
                                     FIELD(nItemChange, 0),
                                     FIELD(nStarLvl, 2),
                                     FIELD(nMaxArmsCount, 1),
                                     FIELD(nAttack, 1),
                                     FIELD(nDefend, 1),
                                     FIELD(nSpeed, 1),
                                     FIELD(nArmType, 1),
                                     FIELD(nUpStarTargetLvl, 1),
                                     FIELD(nInitlevel, 1),
                                     FIELD(szName, ""),
                                     FIELD(szUpStarItemID, ""),
                                     FIELD(ItemIntro, "")};
    const std::string longName = "a" + repeated("将", 30);
    // Here the key comes from the tag, so m10023 is monster 10023. Its repeat in the second sheet
    // has no known attribute: the first values stay, and the unknown name is not logged in this
    // table.
    const auto& table = load<BaseMonsterConfig>(
        "BaseMonster.xml", "<s><m10023" + fields.attributes() + "/></s><s><m10023 odd=''/><m2 szName='" + longName +
                               "' ItemIntro='" + repeated("兵", 200) + "'/></s>");

    fields.expectFilled(table.getMonsterInfo(10023));
    EXPECT_EQ(table.getMonsterInfo(10023).nMonsterID, 10023);
    EXPECT_EQ(table.getMonsterHeadID(10023), 100);
    EXPECT_EQ(table.getCommander(10023), 101);

    EXPECT_EQ(table.getMonsterInfo(2).szName, longName);
    // The "a" shifts the three-byte characters: 20 of them end at byte 61, and a 21st would reach
    // byte 64. The buffer is cut between characters, while szName keeps all 91 bytes.
    EXPECT_EQ(table.getMonsterInfo(2).szNameBuf, "a" + repeated("将", 20));
    // 600 bytes are cut to 498, which is 166 whole characters; one more would make 501.
    EXPECT_EQ(table.getMonsterInfo(2).ItemIntro, repeated("兵", 166));

    fields.expectCleared(table.getMonsterInfo(3));
    EXPECT_EQ(table.getMonsterHeadID(3), 0);
    EXPECT_EQ(table.getCommander(3), 0);
    EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(BattleTables, TheMilitaryClassFollowsTheArmsType) {
    // The class is derived, and an nMilitaryClass attribute has no effect. Arms types up to 5,
    // negative ones included, give 1; 6 to 10 give 3; 11 to 15 give 2; 16 and 17 give 4; from 18
    // on it is 5. The cases sit on both sides of each step.
    const std::pair<const char*, int> cases[] = {{"", 1},
                                                 {"nMilitaryClass='4'", 1},
                                                 {"nArmType='-3'", 1},
                                                 {"nArmType='5'", 1},
                                                 {"nArmType='6'", 3},
                                                 {"nArmType='10'", 3},
                                                 {"nArmType='11'", 2},
                                                 {"nArmType='15'", 2},
                                                 {"nArmType='16'", 4},
                                                 {"nArmType='17'", 4},
                                                 {"nArmType='18'", 5},
                                                 {"nArmType='99999999999'", 5}};
    const auto table = engine::makeRef<BaseMonsterConfig>();
    for (const auto& [attribute, militaryClass] : cases) {
        // One table is loaded again for each case, so a load has to supersede the m1 left by the
        // load before.
        ASSERT_TRUE(table->loadXml(std::string("<root><s><m1 ") + attribute + "/></s></root>"));
        EXPECT_EQ(table->getMonsterInfo(1).nMilitaryClass, militaryClass) << attribute;
    }
}

TEST_F(BattleTables, Skills) {
    const Fields<Skill> fields{FIELD(szSkillName, ""),
                               FIELD(szDescribe, ""),
                               FIELD(szBuffID, ""),
                               FIELD(nSkillType, 0),
                               FIELD(nSkillTarget, 0),
                               FIELD(nSkillFirstID, 0),
                               FIELD(nSkillSecondID, 0),
                               FIELD(nSkillThirdID, 0),
                               FIELD(nSkillEffectType, 0),
                               FIELD(nReducePoint, 0),
                               FIELD(nSkillRadius, 0),
                               FIELD(nIconId, 0),
                               FIELD(nPassiveProbability, 0),
                               FIELD(nPassiveCondition, 0),
                               FIELD(nSpecialID, 0),
                               FIELD(nUsePoint, 0),
                               FIELD(nturn, 0)};
    // The digits of the tag are joined into the key, so skill_12a3 and s123 are both skill 123.
    // The repeat brings only an unknown attribute and leaves the first values alone.
    const auto& table = load<SkillConfig>(
        "skill.xml", "<s><skill_12a3" + fields.attributes() + "/><s123 odd=''/></s><second><s9 nturn='1'/></second>");

    fields.expectFilled(table.getSkillInfo(123));
    EXPECT_STREQ(table.getSkillName(123), "100");
    EXPECT_STREQ(table.getSkillDes(123), "101");

    // s9 stands in a second sheet, and its nturn='1' must not be loaded. Both text lookups then
    // return null, so callers have to check before using the pointer.
    fields.expectCleared(table.getSkillInfo(9));
    EXPECT_EQ(table.getSkillName(9), nullptr);
    EXPECT_EQ(table.getSkillDes(9), nullptr);
    EXPECT_THAT(log.lines(), ElementsAre(" attr->Name() = odd"));
}

TEST_F(BattleTables, Sounds) {
    const Fields<VideoInfo> fields{FIELD(id, 0),       FIELD(type, 0),    FIELD(url, ""),
                                   FIELD(spacing, -1), FIELD(random, -1), FIELD(vol, 1)};
    const auto& table = load<VideoConfig>(
        "voiceConfig.xml", "<v" + fields.attributes() + "/><v id='100' odd=''/><v id='2' random='0.3' vol=''/>");

    fields.expectFilled(table.getVideoInfo(100));
    EXPECT_EQ(table.getVideoInfo(2).random, 0.3F);
    // An empty vol is read as 0; only an absent one gives the default, 1.
    EXPECT_EQ(table.getVideoInfo(2).vol, 0);
    // This failed lookup logs the second line expected below, so it has to stay before
    // showVideoInfo.
    fields.expectCleared(table.getVideoInfo(3));
    table.showVideoInfo(100);
    EXPECT_THAT(log.lines(), ElementsAre("VideoConfig attribute->Name() = odd", "没有",
                                         "Video info:id=100,type=101,url=102,spacing=103,random=104"));
}

TEST_F(BattleTables, Walls) {
    // deviationY is left out because the table flips its sign: a numbered attribute would come
    // back negative and fail the check.
    const Fields<WallInfo> fields{FIELD(id, 0), FIELD(deviationX, 0), FIELD(face, 0)};
    // A wall's key is its first attribute, whatever its name: map='7' and any='7' both mean 7, and
    // the id='8' behind it is not used. A wall without attributes is stored under 0.
    const auto& table = load<WallConfig>("wall.xml", R"(
        <w map='7'><p id='1' odd=''/></w>
        <w><p id='3' deviationX='-8.9' deviationY='30'/><p id='4' deviationY='-2147483648'/></w>
        <w any='7' id='8'><p id='100' face='1'/><p)" + fields.attributes() +
                                                         "/></w>");

    // Point 100 appears twice in the last wall, and the later one counts: face is 102, not 1.
    fields.expectFilled(table.getWallInfo(7, 100));
    EXPECT_EQ(table.getWallInfoMap(7).size(), 1U) << "the later wall replaces the earlier";
    // -8.9 is cut to -8, and the 30 comes back as -30.
    EXPECT_EQ(table.getWallInfo(0, 3).deviation(), (Point{-8, -30}));
    // The smallest int has no positive int counterpart, so the flipped value is expected as the
    // float 2^31.
    EXPECT_EQ(table.getWallInfo(0, 4).deviationY, 0x1p31F);

    // Point 1 belonged to the earlier wall 7 and went with it; its unknown attribute was still
    // logged while loading.
    fields.expectCleared(table.getWallInfo(7, 1));
    EXPECT_EQ(table.getWallInfo(8, 100).deviation(), Point{});
    EXPECT_THAT(table.getWallInfoMap(8), IsEmpty());

    table.showWallInfoMap(7);
    EXPECT_THAT(log.lines(), ElementsAre("WallConfig attribute->Name() = odd", HasSubstr("wallId=7")));
}

TEST_F(BattleTables, Prologues) {
    const Fields<PrelogueInfo> fields{FIELD(baseid, 0), FIELD(start, 0),     FIELD(skill, 0),       FIELD(die, 0),
                                      FIELD(win, 0),    FIELD(desTitle, ""), FIELD(description, "")};
    // The first row with baseid 100 has nothing else usable, so the numbered values show that the
    // second one takes effect.
    const auto& table = load<PrelogueConfig>("prelogue.xml", "<p baseid='100' odd=''/><p" + fields.attributes() + "/>");

    fields.expectFilled(table.getPrelogueInfo(100));
    fields.expectCleared(table.getPrelogueInfo(1));
    EXPECT_THAT(log.lines(), ElementsAre("PrelogueConfig attribute->Name() = odd"));
}

}  // namespace
