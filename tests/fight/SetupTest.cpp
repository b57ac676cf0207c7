/*
 * Builds battles and checks what their first frames make of them: where generals start, which
 * posts guards take, how strong buildings are, and in what order units act. The start-line tests
 * share paradeGround, where a unit's x names the line it was given; the others mostly begin with
 * standoff. A battle must be complete before LiveBattle takes it, because the input is turned into
 * bytes in its constructor. Ids follow from the setup: a side's generals come first, from 1 or 21,
 * and its buildings after them.
 */
#include "LiveBattle.h"

using builder::indexOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr uint8_t kInfantry = 1;
constexpr uint8_t kArchers = 11;
constexpr uint8_t kIdle = 9;  ///< The NPC key of a general without behaviours.

/// Line n starts on (n, 5), and the gate guards' line on (33, 5).
builder::Battle paradeGround(FightType type) {
    builder::Battle battle = builder::openField();
    battle.input.type = type;
    // Drops the lines that the open field brings, so that the keys below are the ones in use.
    battle.map.lines.clear();
    for (int32_t line = 1; line <= 18; ++line) battle.map.addLine(line, {{line, 5}, {line, 9}});
    battle.map.addLine(112, {{33, 5}, {33, 7}, {33, 9}});
    // An NPC entry also names a defender's line, except under key 0.
    battle.tables.scenes.front().npcs = {{.key = 0, .startLine = 10}, {.key = kIdle, .startLine = 6}};
    battle.input.sides[kPlayerSide].generals = {{.monster = 1, .startLine = 1}};
    return battle;
}

TEST(StartLine, OfTheEnemyDependsOnTheFightType) {
    struct Case {
        FightType type;
        uint8_t sent;
        uint8_t npc;
        Points start;
    };
    const Case cases[] = {
        {FightType::PlayerVersusPlayer, 4, 0, {4, 5}},  {FightType::PlayerVersusPlayer, 5, 0, {2, 5}},
        {FightType::PlayerVersusPlayer, 0, 0, {2, 5}},  {FightType::PlayerVersusPlayer, 4, kIdle, {6, 5}},
        {FightType::PlayerVersusPlayer, 14, 0, {0, 0}},  // No garrison is placed on a map without guard posts.
        {FightType::Automatic, 1, kIdle, {2, 5}},       {FightType::Replay, 3, 0, {4, 5}},
        {FightType::Commanded, 7, 0, {7, 5}},           {FightType::Commanded, 14, 0, {14, 5}},
        {FightType::Commanded, 99, 0, {0, 0}},          {FightType::None, 3, 0, {3, 5}},
    };
    for (const Case& test : cases) {
        builder::Battle battle = paradeGround(test.type);
        battle.input.sides[kEnemySide].generals = {{.monster = 1, .startLine = test.sent, .npc = test.npc}};
        EXPECT_EQ(LiveBattle(battle).step().unit(kFoe).cell(), test.start) << "case " << &test - cases;
    }
}

TEST(StartLine, InTheFarWarsGoesByPrecedenceAndTheSixthGetsNone) {
    builder::Battle battle = paradeGround(FightType::FarWars);
    battle.tables.monsters.push_back({.id = 2, .walkOrder = -1});
    for (builder::Army& army : battle.input.sides) {
        army.generals.assign(6, {.monster = 1, .startLine = 1});
        army.generals[2].monster = 2;
    }
    LiveBattle live(battle);
    live.step();
    const auto rowsFrom = [&](int32_t firstID) {
        std::vector<int32_t> rows;
        for (int32_t id = firstID; id < firstID + 6; ++id) rows.push_back(live.unit(id).cell().x);
        return rows;
    };
    EXPECT_THAT(rowsFrom(kHero), ElementsAre(7, 5, 9, 3, 1, 0));
    EXPECT_THAT(rowsFrom(kFoe), ElementsAre(8, 6, 10, 4, 2, 0));
}

TEST(Guards, ArchersShareThePostsInTurnWhileOthersHoldTheirLines) {
    builder::Battle battle = paradeGround(FightType::PlayerVersusPlayer);
    battle.map.set({20, 20}, Terrain::EnemyGate);
    battle.map.set({21, 21}, Terrain::GuardPost, indexOf({20, 20}));
    // This post names (20, 30) as its gate, where none is set.
    battle.map.set({21, 31}, Terrain::GuardPost, indexOf({20, 30}));
    battle.map.set({25, 25}, Terrain::EnemySidePosition);
    const builder::General archer{.monster = 1, .armsType = kArchers, .startLine = 112};
    const builder::General footman{.monster = 1, .armsType = kInfantry, .startLine = 112};
    battle.input.sides[kEnemySide].generals = {archer, footman, archer, archer, {.monster = 1, .startLine = 16}};
    LiveBattle live(battle);
    live.step();

    // Archers enter at the side position rather than on their line, and walk to the posts by
    // turns: the third archer shares the first one's post.
    EXPECT_EQ(live.unit(21).cell(), (Points{25, 25}));
    EXPECT_EQ(live.unit(21).vecPath.back(), (Points{21, 21}));
    EXPECT_EQ(live.unit(23).vecPath.back(), (Points{21, 31}));
    EXPECT_EQ(live.unit(24).vecPath.back(), (Points{21, 21}));
    // Five generals hold 21 to 25, so 26 is the first building, the gate on (20, 20).
    EXPECT_EQ(live.unit(21).nHelpDefenseID, 26);
    EXPECT_EQ(live.unit(23).nHelpDefenseID, 0) << "no gate stands where its post says";

    EXPECT_EQ(live.unit(22).cell(), (Points{33, 5}));
    EXPECT_EQ(live.unit(22).vecPath.back(), (Points{33, 9}));
    EXPECT_EQ(live.unit(22).nHelpDefenseState, HelpDefense::GuardingLine);
    EXPECT_EQ(live.unit(25).cell(), (Points{16, 5}));
    EXPECT_TRUE(live.unit(25).CheckIsGarrisonStronghold());
}

TEST(Buildings, TakeTheirStrengthFromTheCampTheSceneAndTheGuardsLevel) {
    builder::Battle battle = standoff();
    battle.map.set({30, 1}, Terrain::EnemySideGate);
    battle.map.set({30, 2}, Terrain::EnemyStronghold);
    battle.tables.monsters.back().troopsGrowth = 25'000;
    battle.tables.scenes.front().guardLevel = 3;
    // Only the low byte of the arms type arrives: 0x100 + 23 gives 23.
    battle.input.sides[kEnemySide].camp = {.dwCityTroops = 70, .dwGateTroops = 80, .dwCityArmsType = 0x100 + 23};
    LiveBattle live(battle);

    EXPECT_EQ(live.step().troops(2), 10000);
    EXPECT_EQ(live.troops(22), 80);
    // The stronghold is not in the camp's data. It has 500 troops plus 2.5 for each of three guard
    // levels, 507.5, cut to 507.
    EXPECT_EQ(live.troops(23), 507);
    EXPECT_EQ(live.troops(24), 70);
    EXPECT_EQ(live.unit(24).btArmsType, 23);
}

TEST(Buildings, OfSeveralCellsOfAKindTheLastSetsTheSidesCell) {
    builder::Battle battle = standoff();
    battle.map.set({5, 30}, Terrain::PlayerCity);
    battle.map.set({4, 10}, Terrain::PlayerSidePosition);
    // Set last, but earlier in the map's order than (4, 10). The position in the map decides, not
    // the order of these calls.
    battle.map.set({3, 10}, Terrain::PlayerSidePosition);
    LiveBattle live(battle);
    const CGeneralObj& hero = live.step().unit(kHero);
    EXPECT_EQ(hero.nMyCityIndex, indexOf({5, 30}));
    EXPECT_EQ(hero.nBackDefendIndex, indexOf({4, 10}));
    EXPECT_EQ(live.unit(kFoe).nEnemyCityIndex, indexOf({5, 30}));
    const auto& roster = live.manager().generals(kPlayerSide);
    // The city on (2, 20) is no longer the side's cell, yet both cities stand as units.
    EXPECT_EQ(std::ranges::count_if(roster, [](const CGeneralObj* unit) { return unit->CheckIsMainCity(); }), 2);
}

TEST(Buildings, GrowByTheGuardsLevelTruncatedTowardZeroAndSaturated) {
    struct Case {
        int32_t base;
        int32_t growth;
        int32_t level;
        int32_t troops;
    };
    // Each level adds a ten-thousandth of the growth to the base, and the sum is cut toward zero,
    // not the growth: INT32_MAX less 0.5 becomes INT32_MAX - 1. Sums beyond the range stop at its
    // ends.
    const Case cases[] = {
        {500, 25'000, 3, 507},
        {-500, 25'000, -3, -507},
        {INT32_MIN + 1, 0, 3, INT32_MIN + 1},
        {INT32_MIN + 1, -5'000, 1, INT32_MIN + 1},
        {INT32_MIN + 1, -10'000, 1, INT32_MIN},
        {INT32_MIN, -10'000, 1, INT32_MIN},
        {INT32_MAX, 9'000, 1, INT32_MAX},
        {INT32_MAX, -5'000, 1, INT32_MAX - 1},
    };
    for (const Case& test : cases) {
        builder::Battle battle = standoff();
        battle.map.set({30, 2}, Terrain::EnemyStronghold);
        // The stronghold takes its base and growth from the last monster of the table.
        battle.tables.monsters.back().troops = test.base;
        battle.tables.monsters.back().troopsGrowth = test.growth;
        battle.tables.scenes.front().guardLevel = test.level;
        LiveBattle live(battle);
        EXPECT_EQ(live.step().troops(22), test.troops) << "case " << &test - cases;
    }
}

TEST(Turns, ATakenStrongholdActsAtOnceUnlessItsTakerWasToBeTheLast) {
    for (const bool heroIsLast : {false, true}) {
        builder::Battle battle = builder::openField();
        // Leaves the hero as the only unit of its side, so no turn of that side follows its own.
        if (heroIsLast) battle.map.set({2, 20}, Terrain::Plain);  // Without its city.
        battle.map.set({21, 21}, Terrain::EnemyStronghold);
        // Strong enough to take the stronghold on the next cell within the first frame.
        post(battle, kPlayerSide, {20, 20}, {static_cast<int32_t>(AiID::Attack)}).attack = 100'000;
        post(battle, kEnemySide, {22, 20});
        // Unit 22 is the stronghold. With a turn left on its new side it already aims at foe 21,
        // its former ally; otherwise it has no target in this frame.
        EXPECT_THAT(LiveBattle(battle).step().record,
                    HasSubstr(heroIsLast ? "teamID=\"22\" target=\"0\"" : "teamID=\"22\" target=\"21\""));
    }
}

TEST(Turns, AStepAfterTheEndWithoutAResetIsABattleOfOneFrame) {
    builder::Battle battle = standoff();
    battle.tables.scenes.front().maxFrame = 3;
    LiveBattle live(battle);
    EXPECT_EQ(live.finish(), "0_5_0_0_");
    // finish steps before it asks, and only the very first step of a LiveBattle requests a reset.
    // So this call adds a single frame, whose index starts again at 1.
    EXPECT_EQ(live.finish(), "0_-1_0_0_");
    EXPECT_THAT(live.record, testing::StartsWith("<battleFrame frameIndex=\"1\">\n<battleTeam "));
}

}  // namespace
