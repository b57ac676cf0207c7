/*
 * Tests the readers of fight input, tables and maps with whole, cut and damaged bytes, then fights
 * battles built from extreme values and expects them to end. Builder structures are filled in and
 * turned into bytes; the reader tests pass prefixes of those bytes, while the Hostile tests change
 * values before or after that step. Tables are loaded through static calls, so the records belong
 * to the process and not to one test. The random tests use fixed seeds, so a failing round comes
 * back on the next run.
 */
#include <random>

#include "LiveBattle.h"
#include "fight/base/SupText.h"
#include "fight/base/TextLine.h"

namespace {

using builder::Bytes;
using Tables = CNewFightDataManage;

// The result is a view into bytes, not a copy, so the vector must outlive it and count must not
// exceed its size.
std::span<const uint8_t> firstBytes(const Bytes& bytes, size_t count) {
    return std::span(bytes).first(count);
}

// Replaces the bytes in place without growing the vector, so offset must leave room for the whole
// integer.
void overwrite(Bytes& bytes, size_t offset, int32_t value) {
    builder::ByteWriter out;
    out.put(value);
    std::ranges::copy(out.bytes, bytes.begin() + static_cast<ptrdiff_t>(offset));
}

TEST(Input, ShortBytesKeepWhatWasReadButRegisterNothing) {
    builder::Battle battle = builder::duel();
    battle.input.type = FightType::Replay;
    battle.input.sides[kPlayerSide].camp = {11, 12, 13, 14};
    battle.input.operations = {{OperateKind::UseSkill, 1, 5, 10}, {OperateKind::Charge, 0, 6, 1}};
    const Bytes bytes = battle.input.bytes();
    ASSERT_EQ(bytes.size(), 60U + 2 * 32 + 2 * 10);

    CSupFightManager manager;
    // Success is expected at the full size alone; a shorter read still hands back the fields
    // filled before the cut.
    const auto readUpTo = [&](size_t size) {
        stSendFightDataMsg input;
        EXPECT_EQ(manager.ReadFightDataInit(firstBytes(bytes, size), input), size == bytes.size());
        return input;
    };
    EXPECT_EQ(readUpTo(39).arrSide[0].stCamp.dwCityTroops, 0);
    EXPECT_EQ(readUpTo(40).arrSide[0].stCamp.dwCityTroops, 11);
    // The cut falls inside the first general: its attack has already been read, while skill level
    // and start line keep their zeros.
    const stToFightSvrSup cut = readUpTo(40 + 25).arrSide[0].arrGeneral[0];
    EXPECT_EQ(cut.dwAttack, 300);
    EXPECT_EQ(cut.btSkillLevel[0], 0);
    EXPECT_EQ(cut.btStartLine, 0);
    // One byte short leaves the second 10-byte operation incomplete, so the list holds the first
    // one alone.
    EXPECT_EQ(readUpTo(bytes.size() - 1).listOperate.size(), 1U);
    // The same manager has seen all the cut reads above, so an empty string shows that none of
    // them registered a fight.
    EXPECT_EQ(manager.GetFightOperateData(kPlayer), "");

    readUpTo(bytes.size());
    // The text ends with the two operations in input order, four numbers apiece: 2_1_5_10 and
    // 1_0_6_1.
    EXPECT_EQ(manager.GetFightOperateData(kPlayer), "0_0_0_2_2_1_5_10_1_0_6_1_");
}

TEST(Input, ASeventeenthGeneralIsRefusedAfterTheHeader) {
    builder::Input army;
    army.sides[kEnemySide].generals.assign(16, {.monster = 1});
    stSendFightDataMsg input;
    EXPECT_TRUE(CSupFightManager().ReadFightDataInit(army.bytes(), input));

    army.sides[kEnemySide].generals.push_back({.monster = 1});
    // The accepted read left monster 1 in the first slot. Without clearing, the zero expected
    // below could be hidden by that old record.
    input.clear();
    EXPECT_FALSE(CSupFightManager().ReadFightDataInit(army.bytes(), input));
    EXPECT_EQ(input.dwPlayerID, kPlayer);
    EXPECT_EQ(input.arrSide[kEnemySide].arrGeneral[0].dwMonsterID, 0);
}

TEST(Tables, HaveTheServersRecordSizesAndKeepTheRecordsBeforeACut) {
    // Monster id 1 appears twice with speeds 7 and 8; the lookup below must give 7, so the first
    // record wins.
    const builder::Tables tables{.monsters = {{.id = 1, .speed = 7}, {.id = 1, .speed = 8}, {.id = 2}},
                                 .skills = {{.id = 5}, {.id = 6, .effects = {{.nStateLevel = 9}}}},
                                 .scenes = {{.id = 3, .npcs = {{4, 112, {6, 3}}}}},
                                 .maps = {{.id = 8, .name = std::string(48, '\xb5')}},
                                 .restraints = {{1, {}}, {2, {{3, 15000}}}}};
    // Sizes are a 4-byte count plus the records. For skills that is two records of 56 bytes and
    // one effect of 94, so 4 + 112 + 94 = 210.
    const std::map<std::string_view, size_t> sizes{{Tables::kMonsterTable, 4 + 3 * 80},
                                                   {Tables::kSkillTable, 4 + 2 * 56 + 94},
                                                   {Tables::kFightSceneTable, 4 + 44 + 24 + 8},
                                                   {Tables::kMapTable, 4 + 132},
                                                   {Tables::kRestrainTable, 4 + 8 + 16}};
    const auto files = tables.files();
    for (const auto& [name, size] : sizes) {
        const Bytes& bytes = files.at(std::string(name));
        EXPECT_EQ(bytes.size(), size) << name;
        EXPECT_TRUE(Tables::ReadLoadData(name, bytes)) << name;
    }
    EXPECT_EQ(Tables::MonsterDataFindByID(1)->nMoveSpeed, 7);
    EXPECT_EQ(Tables::MagicDataFindById(6)->listEffect.at(0).nStateLevel, 9);
    EXPECT_THAT(Tables::FightSceneFindByID(3)->mapNpcMsg.at(4).listAIID, testing::ElementsAre(6, 3));
    EXPECT_EQ(Tables::m_ServerMap.at(8).szMapText1.back(), '\xb5');
    EXPECT_EQ(Tables::RestrainDataFindById(2)->listRestrain.at(0).nRestrainRate, 15000);

    for (const auto& [name, size] : sizes) {
        // Losing one byte spoils just the last record. The reload also has to drop what the full
        // load stored, or the lookups for the last ids below would still succeed.
        EXPECT_FALSE(Tables::ReadLoadData(name, firstBytes(files.at(std::string(name)), size - 1))) << name;
    }
    EXPECT_TRUE(Tables::MonsterDataFindByID(1) && Tables::MagicDataFindById(5) && Tables::RestrainDataFindById(1));
    EXPECT_FALSE(Tables::MonsterDataFindByID(2) || Tables::MagicDataFindById(6) || Tables::FightSceneFindByID(3));
    // Unlike the tables above, this one is accepted with no bytes at all.
    EXPECT_TRUE(Tables::ReadLoadData(Tables::kSkillBuffTable, {}));
}

TEST(MapFile, NeedsItsFirstSevenSectionsWholeAndIsReadOnce) {
    builder::MapFile file{.strongholds = {{.list = {1, 2}}},
                          .roads = {{.paths = {{.pointIndexes = {0, 0, 0}}}}},
                          .lines = {{5, std::string(54, 'r'), {92, 93}}},
                          .tiles = {{}, {Terrain::GuardPost, 77, {{{{1, 2}}, {}, {{3, 4}}}}}},
                          .values = {1.5},
                          .points = {{1, 2}}};
    const Bytes bytes = file.bytes();
    // The last 22 bytes may be missing; anything shorter than the remainder must be refused.
    const size_t needed = bytes.size() - (2 + 16 + 4);
    CSupFightManager manager;
    // All these attempts use map id 1. If a failed one were remembered as loaded, a later attempt
    // would succeed and break the loop's expectation.
    for (size_t size = 0; size < needed; ++size) EXPECT_FALSE(manager.ReadLoadFightMapData(1, firstBytes(bytes, size)));
    ASSERT_TRUE(manager.ReadLoadFightMapData(1, firstBytes(bytes, needed)));
    // Empty bytes succeed here because id 1 is already loaded, so they are not parsed again.
    EXPECT_TRUE(manager.ReadLoadFightMapData(1, {}));

    const CSupFightMap& map = *manager.MapHashFindByID(1);
    // Of the 54 characters written, 52 are kept.
    EXPECT_EQ(map.findRoad(5)->szName, std::string(52, 'r'));
    // Cell index 92 becomes {1, 2} because a step in the first coordinate is worth 90 cells: 1 *
    // 90 + 2.
    EXPECT_EQ(map.AnalysisMapIndex(map.findRoad(5)->listCell.at(0)), (Points{1, 2}));
    EXPECT_EQ(map.GetSuperMapCellInfo({0, 1})->nTileValue, 77);
    // The file has two tiles, indexes 0 and 1, so index 2 has no tile and cannot be walked on.
    EXPECT_FALSE(map.GetCanWalk({0, 2}, false));

    // 9000 tiles exceed the 90 by 90 grid. {89, 89} is index 8099, the last cell; {90, 0} would be
    // index 8100, which has a tile in the file but lies off the grid.
    file.tiles.assign(9000, {Terrain::Plain});
    ASSERT_TRUE(manager.ReadLoadFightMapData(2, file.bytes()));
    EXPECT_TRUE(manager.MapHashFindByID(2)->GetCanWalk({89, 89}, false));
    EXPECT_FALSE(manager.MapHashFindByID(2)->GetCanWalk({90, 0}, false));
}

TEST(Text, NumbersAndBoundedCopies) {
    // The list covers changes in digit count, zeros inside a number, and INT32_MIN, whose positive
    // counterpart does not fit in an int32_t.
    for (const int32_t number : {0, 9, 10, 99, 100, 999, 1000, 1005, 9999, 10000, 10203, 99999, 100000, -1, -100,
                                 -99999, INT32_MAX, INT32_MIN}) {
        EXPECT_EQ(std::string(TextLine("<", number, ">")), "<" + std::to_string(number) + ">");
    }
    char text[4] = "xyz";
    // A null source leaves the destination untouched, while a long one is cut to three characters
    // plus the terminator.
    sup_strcpy_s(text, sizeof text, nullptr);
    EXPECT_STREQ(text, "xyz");
    sup_strcpy_s(text, sizeof text, "abcdef");
    EXPECT_STREQ(text, "abc");
}

// The sanitizer build gives these their teeth: there, any overflow or stray access ends the test.

constexpr std::array kExtremes{0, -1, 1, 2, 8100, -8100, 46341, 1 << 30, INT32_MAX, INT32_MIN};

// A fight that never ended would hang here instead of failing. Files too damaged to load must also
// leave the manager reporting the fight as over.
void expectAnEnd(const BattleFiles& files) {
    BattleRunner runner(files);
    runner.fight([](std::string_view /*text*/) {});
    EXPECT_TRUE(runner.manager().CheckFightIsOver());
}

TEST(Hostile, ExtremeValuesInEveryFieldAreFoughtToTheEnd) {
    std::mt19937 dice(1);
    // Visits the fields from left to right and replaces about one in six. A second number is drawn
    // only for a replaced field, so adding or moving a field changes all later battles. Among the
    // extremes, 8100 is one past the last cell index of a 90 by 90 map, and 46341 is the smallest
    // integer whose square overflows int32_t.
    const auto spoil = [&](auto&... fields) {
        ((fields = dice() % 6 == 0 ? kExtremes[dice() % kExtremes.size()] : fields), ...);
    };
    for (uint32_t seed = 0; seed < 60; ++seed) {
        builder::Battle battle = builder::randomBattle(seed, 8);
        // Limits the length of a fight, and is deliberately not among the fields spoiled below.
        battle.tables.scenes.front().maxFrame = 60;
        spoil(battle.tables.scenes.front().guardLevel, battle.tables.scenes.front().gateTroops);
        for (auto& unit : battle.tables.monsters) {
            spoil(unit.troopsGrowth, unit.attackGrowth, unit.defence, unit.attackRange, unit.speed, unit.viewRange,
                  unit.attackFrames);
        }
        for (auto& skill : battle.tables.skills) {
            spoil(skill.coolTime, skill.startCount, skill.range);
            for (auto& effect : skill.effects) {
                spoil(effect.nEffectID, effect.nLevelAdd, effect.nDuration, effect.nFixedValue, effect.nRatingValue,
                      effect.nInterval, effect.nLastTick, effect.nFixedApplied, effect.nRatingApplied,
                      effect.nReleaserID);
            }
        }
        for (auto& restraint : battle.tables.restraints) {
            for (auto& pair : restraint.against) spoil(pair.nRestrainRate);
        }
        for (auto& line : battle.map.lines) spoil(line.cells.front(), line.cells.back());
        for (auto& tile : battle.map.tiles) spoil(tile.value);
        for (auto& army : battle.input.sides) {
            spoil(army.camp.dwCityDefence, army.camp.dwGateTroops);
            for (auto& general : army.generals) {
                spoil(general.troops, general.maxTroops, general.attack, general.defence, general.powerPoints);
                // This field is one byte, too small for most of the extremes, so it gets its own
                // range of 18 to 25.
                if (dice() % 6 == 0) general.armsType = static_cast<uint8_t>(18 + dice() % 8);
            }
        }
        expectAnEnd(battle.files());
    }
}

TEST(Hostile, DamagedFilesAreFoughtToTheEnd) {
    std::mt19937 dice(2);
    builder::Battle battle = builder::randomBattle(4, 4);
    battle.tables.scenes.front().maxFrame = 30;
    const BattleFiles sound = battle.files();
    for (size_t round = 0; round < 240; ++round) {
        BattleFiles files = sound;
        // The pointers refer to this round's copy, so they are collected anew and the sound files
        // stay intact. Rounds take the victims in turn: input, first map, then the tables.
        std::vector<Bytes*> all{&files.input, &files.maps.begin()->second};
        for (auto& [name, bytes] : files.tables) all.push_back(&bytes);
        Bytes& victim = *all[round % all.size()];

        // The counts that size everything else stand near the front.
        const size_t reach = std::min<size_t>(victim.size() - 3, dice() % 2 == 0 ? 32 : SIZE_MAX);
        // Offsets stay below size - 3 so that four bytes fit: in a 100-byte file the last possible
        // start is 96, covering 96 to 99.
        for (int i = 0; i < 3; ++i) overwrite(victim, dice() % reach, kExtremes[dice() % kExtremes.size()]);
        // Cutting comes after the overwrites, whose offsets were chosen for the full size. The new
        // length runs from 0 to one less than the old, so the file may end up empty.
        if (dice() % 4 == 0) victim.resize(dice() % victim.size());
        expectAnEnd(files);
    }
}

TEST(Hostile, SkillsThatKillAndReviveInARingComeToRest) {
    // Whoever dies renews its revival and kills every enemy, who does the same: 16! casts, if nothing stopped them.
    const builder::Skill lastWords{
        .id = 11,
        .effects = {
            {.nFunID = EffectType::Revive, .nFixedValue = 1},
            {.nFunID = EffectType::TroopsOverTime, .nTargetKind = TargetKind::EnemyTroops, .nFixedValue = -5000}}};
    builder::Skill preparation{.id = 10, .useType = SkillUseType::Passive};
    // Twenty equal effects, each naming skill 11 through nParam, give a general many chances to
    // cast it on death.
    preparation.effects.assign(20, {.nFunID = EffectType::CastOnDeath, .nDuration = 99, .nParam = 11});
    builder::Battle battle = builder::openField();
    battle.tables.skills = {preparation, lastWords};
    battle.tables.monsters.front().skills = {0, 10};
    for (int32_t y = 1; y <= kMaxGeneralsPerSide; ++y) {
        post(battle, kPlayerSide, {20, y});
        post(battle, kEnemySide, {22, y});
    }
    LiveBattle live(battle);
    // The cast returning at all shows that the chain stops; the lower bound shows that it really
    // ran and was not cut off at the first death.
    EXPECT_GT(occurrences(live.step().cast(kHero, 11), ";"), 1000);
}

}  // namespace
