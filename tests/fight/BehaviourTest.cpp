/*
 * Puts a few units into small built battles and checks how they walk, look, follow, attack and
 * defend. A test describes the battle with builder, takes the first step so that the units stand
 * on the map, and then either steps on or arranges them by hand and calls one method of
 * CGeneralObj directly. The player's ids start at 1 and the enemy's at 21, troops first, then
 * buildings, then the city, so the expected ids shift when a unit is posted or a building set. A
 * cell is 48 pixels wide: the centre of (20, 20) is (984, 984).
 */
#include "LiveBattle.h"

using testing::ElementsAre;

namespace {

constexpr int32_t kAttack = static_cast<int32_t>(AiID::Attack);
constexpr int32_t kFollowUp = static_cast<int32_t>(AiID::FollowUp);
constexpr int32_t kWalk = static_cast<int32_t>(AiID::Walk);

/// Steps until the condition holds; false when it never does.
template <class Condition>
bool stepUntil(LiveBattle& live, Condition condition) {
    // The limit is the battle's own frame number, so steps taken earlier count too. The condition
    // is looked at after each step, but no longer once that step has ended the fight.
    while (live.frame < 100 && !live.step().manager().CheckFightIsOver()) {
        if (condition()) return true;
    }
    return false;
}

/// A city to defend: the gate (20, 20) with its post behind it, and a stronghold on line 2.
builder::Battle siege() {
    builder::Battle battle = builder::openField();
    battle.input.type = FightType::PlayerVersusPlayer;
    battle.map.set({20, 20}, Terrain::EnemyGate);
    // The third argument ties the post to the cell of its gate.
    battle.map.set({21, 21}, Terrain::GuardPost, builder::indexOf({20, 20}));
    // This is the place a guard falls back to when it gives up its post.
    battle.map.set({25, 21}, Terrain::EnemySidePosition);
    battle.map.set({30, 5}, Terrain::EnemyStronghold, 2);
    post(battle, kPlayerSide, {3, 3});
    return battle;
}

// The first unit of the list is the one measured. Type 1 covers 48 pixels alone but 39 with a type
// 6 on the same road, which itself covers 33 when alone.
TEST(Walking, SpeedDependsOnGroundArmsAndCompany) {
    struct Case {
        FightType type;
        std::vector<uint8_t> armsOnTheRoad;
        int32_t pixels;  ///< One less than the speed where the step is rounded down.
    };
    for (const Case& test : {Case{FightType::Commanded, {1}, 48}, Case{FightType::Commanded, {6}, 33},
                             Case{FightType::Commanded, {1, 6}, 39}, Case{FightType::FarWars, {6}, 99}}) {
        builder::Battle battle = builder::openField();
        battle.input.type = test.type;
        battle.map.fill({10, 20}, {15, 20}, Terrain::Forest);
        battle.map.addLine(9, {{10, 20}, {30, 20}});
        for (const uint8_t arms : test.armsOnTheRoad)
            battle.input.sides[kPlayerSide].generals.push_back({.monster = 1, .armsType = arms, .startLine = 9});
        post(battle, kEnemySide, {38, 38});
        // Cell 10 has its centre at 10 * 48 + 24 = 504, so the first case ends at x 552.
        EXPECT_EQ(LiveBattle(battle).step().unit(kHero).stPos, (Points{504 + test.pixels, 984}));
    }
}

// Both troops start on the same cell, and the lower walkOrder goes first. Unit 1 stands still
// until unit 2 is three cells ahead, then starts in the fourth frame.
TEST(Walking, ATroopLetsThoseOfHigherPrecedencePassAndEndsAtTheEnemyCity) {
    builder::Battle battle = builder::openField();
    battle.tables.monsters.push_back({.id = 2, .walkOrder = -1});
    battle.input.sides[kPlayerSide].generals = {{.monster = 1, .startLine = 1}, {.monster = 2, .startLine = 1}};
    post(battle, kEnemySide, {5, 38});
    LiveBattle live(battle);
    EXPECT_EQ(live.step(3).unit(1).cell(), (Points{10, 20}));
    EXPECT_EQ(live.unit(2).cell(), (Points{13, 20}));
    EXPECT_EQ(live.step().unit(1).cell(), (Points{11, 20}));
    // The enemy's one troop is 21, which makes its city 22.
    EXPECT_TRUE(stepUntil(live, [&] { return live.unit(2).nTargetID == 22; }));
}

// Enemy 21 is two cells away, while 22 and 23 are one cell away on either side, so 22 wins the
// tie. The hits of 50 fall in frames 3 and 6, with two frames between them.
TEST(Attacking, TheNearestIsHitAtTheUnitsPaceAndTheLowerIdWinsATie) {
    builder::Battle battle = builder::openField();
    battle.tables.monsters.front().attackFrames = 2;
    post(battle, kPlayerSide, {20, 20}, {0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, kAttack});
    for (const Points cell : {Points{22, 20}, Points{21, 20}, Points{19, 20}}) post(battle, kEnemySide, cell);
    LiveBattle live(battle);
    std::vector<int32_t> troops;
    for (int frame = 0; frame < 6; ++frame) troops.push_back(live.step().troops(22));
    EXPECT_THAT(troops, ElementsAre(1000, 1000, 950, 950, 950, 900));
}

TEST(Following, ADeadEnemyIsReplacedButARemovedOneSendsTheUnitToItsRoad) {
    for (const bool removed : {false, true}) {
        builder::Battle battle = builder::openField();
        // At this speed the units hardly leave their cells in the first step, so the distances
        // stay as posted.
        battle.tables.monsters.front().speed = 1;
        post(battle, kPlayerSide, {20, 20}, {kFollowUp, kWalk});
        post(battle, kEnemySide, {25, 20});
        post(battle, kEnemySide, {20, 27});
        LiveBattle live(battle);
        CGeneralObj& hunter = live.step().unit(kHero);
        ASSERT_EQ(hunter.nFollowUpID, kFoe);

        CGeneralObj& prey = live.unit(kFoe);
        // This empties the prey but leaves it on the roster, where it can still be looked up;
        // discharge takes it off.
        prey.DoDeductHarm(prey, -1000);
        if (removed) live.manager().discharge(prey);
        hunter.GeneralOutViewFollowUp(kFoe);
        // For a dead enemy the other one, 22, takes its place. With the followed unit off the
        // roster, nothing is followed and the path leads to the enemy city at (39, 20).
        EXPECT_EQ(hunter.nFollowUpID, removed ? 0 : 22);
        EXPECT_EQ(hunter.vecPath.back(), (removed ? Points{39, 20} : Points{20, 27}));
    }
}

// Unit 2 stands two cells from the gate and is the one the gate saw; unit 1, from siege, is far
// out of view. The call for help therefore outlives the gate's 5000 troops but ends with unit 2.
TEST(Following, AFallenGateCallsForHelpUntilThoseItSawAreGone) {
    builder::Battle battle = siege();
    post(battle, kPlayerSide, {18, 20});
    post(battle, kEnemySide, {35, 35});
    LiveBattle live(battle);
    live.step().unit(2).DoDeductHarm(live.unit(22), -5000);
    // A step lies between the fall and the question, so the answer still holds in the frame after
    // the gate fell.
    EXPECT_TRUE(live.step().unit(kFoe).CheckGateOrMainCityAttack(kArmsGate));
    EXPECT_FALSE(live.unit(kFoe).CheckGateOrMainCityAttack(kArmsMainCity));
    live.unit(kFoe).DoDeductHarm(live.unit(2), -1000);
    EXPECT_FALSE(live.step().unit(kFoe).CheckGateOrMainCityAttack(kArmsGate));
}

// With 201 of 1000 troops the defender still walks; the loss of a single one makes it turn back.
TEST(Defence, ABeatenDefenderRetreatsRestsAndDrawsTroopsFromTheCity) {
    builder::Battle battle = siege();
    battle.map.fill({38, 19}, {38, 21}, Terrain::Town);
    battle.input.sides[kEnemySide].generals = {{.monster = 1, .troops = 201, .startLine = 2}};
    LiveBattle live(battle);
    CGeneralObj& defender = live.step().unit(kFoe);
    EXPECT_EQ(defender.szLastNodeName, "Walk");
    live.unit(kHero).DoDeductHarm(defender, -1);
    EXPECT_EQ(live.step().unit(kFoe).nActionState, ActionState::RetreatBegins);

    ASSERT_TRUE(stepUntil(live, [&] { return defender.nActionState == ActionState::HoldBegins; }));
    // The rest brings nothing for nine frames and fills the troop up in the tenth.
    EXPECT_EQ(live.step(9).troops(kFoe), 200);
    EXPECT_EQ(live.step().troops(kFoe), 1000);
    // The city pays for exactly what was missing: 10000 - (1000 - 200) = 9200.
    EXPECT_EQ(live.troops(24), 9200);
    EXPECT_FALSE(defender.CheckIsRetracement());
}

TEST(Defence, AnArcherMansItsPostUntilTheGateIsNearlyDown) {
    builder::Battle battle = siege();
    battle.input.sides[kEnemySide].generals = {{.monster = 1, .armsType = 11, .startLine = 112}};
    LiveBattle live(battle);
    CGeneralObj& archer = live.step().unit(kFoe);
    ASSERT_TRUE(stepUntil(live, [&] { return archer.nHelpDefenseState == HelpDefense::Arrived; }));
    EXPECT_EQ(archer.cell(), (Points{21, 21}));

    // The hero is put on (13, 21), eight cells or 384 pixels from the post. That is beyond the
    // usual attack range of 136 but within the view of 400.
    live.unit(kHero).GetSpecialLine(builder::indexOf({13, 21}));
    EXPECT_EQ(live.step().unit(kFoe).nTargetID, kHero) << "from the wall it hits as far as it sees";
    // This leaves the gate 2000 of its 5000 troops, few enough for the archer to give up the post.
    live.unit(kHero).DoDeductHarm(live.unit(22), -3000);
    live.step();
    EXPECT_FALSE(archer.CheckIsHelpDefense());
    EXPECT_EQ(archer.vecPath.back(), (Points{25, 21}));
}

// The gates are 22 at (20, 20) and 23 at (20, 30). The guard has to notice the fall, choose the
// other gate and take a step towards it within one frame, without standing idle in between.
TEST(Defence, AGuardWhoseGateFallsOnTheWayTurnsToAnotherAndWalksOnInTheSameFrame) {
    builder::Battle battle = siege();
    battle.map.set({20, 30}, Terrain::EnemyGate);
    battle.input.sides[kEnemySide].generals = {{.monster = 1, .armsType = 11, .startLine = 112}};
    LiveBattle live(battle);
    CGeneralObj& archer = live.step().unit(kFoe);
    ASSERT_EQ(archer.nHelpDefenseState, HelpDefense::OnTheWay);
    ASSERT_EQ(archer.nHelpDefenseID, 22);

    live.unit(kHero).DoDeductHarm(live.unit(22), -5000);
    // Gate 23 keeps 4000 of 5000 troops, which is just low enough to be given help.
    live.unit(kHero).DoDeductHarm(live.unit(23), -1000);
    live.step();
    EXPECT_EQ(archer.nHelpDefenseID, 23);
    EXPECT_EQ(archer.nHelpDefenseState, HelpDefense::OnTheWay);
    EXPECT_EQ(archer.szLastNodeName, "Walk");
    // No guard post belongs to the second gate, so the path ends on the gate's own cell.
    EXPECT_EQ(archer.vecPath.back(), (Points{20, 30}));
}

// The rescuer waits at (30, 20) while the stronghold, 23, is in enemy hands, and moves on in the
// step after it has changed sides.
TEST(Stronghold, ChangesSidesFullyMannedAndReleasesItsRescuer) {
    builder::Battle battle = siege();
    battle.tables.scenes.front().npcs.push_back({.key = 1, .startLine = 2, .aiIDs = {8, kWalk}});
    battle.input.sides[kEnemySide].generals = {{.monster = 1, .npc = 1}};
    LiveBattle live(battle);
    EXPECT_EQ(live.step(3).unit(kFoe).cell(), (Points{30, 20}));
    EXPECT_EQ(live.hit(kHero, 22), 25);

    live.unit(kHero).DoDeductHarm(live.unit(23), -9999);
    // The harm goes far beyond what the stronghold had, yet it starts on its new side with a full
    // 500 troops and the same id.
    EXPECT_EQ(live.unit(23, kPlayerSide).stCurAttr.nTroops, 500);
    EXPECT_EQ(live.manager().sideData(kEnemySide).nStrongholdCount, 0);
    EXPECT_EQ(live.hit(kHero, 22), 35) << "each stronghold held makes gates softer";
    EXPECT_EQ(live.step().unit(kFoe).cell(), (Points{30, 19}));
}

// The hero is 1, so the twenty strongholds get the ids 2 to 21. The last of them shares its id
// with the foe on the other side, and there can be only one 21 on a side.
TEST(Stronghold, LeavesTheBattleWhenItsIdIsTakenOnItsNewSide) {
    builder::Battle battle = standoff();
    battle.map.fill({1, 1}, {1, 20}, Terrain::PlayerStronghold);
    LiveBattle live(battle);
    // The side has to be given here, because both sides have a unit 21.
    CGeneralObj& foe = live.step().unit(kFoe, kEnemySide);
    foe.DoDeductHarm(live.unit(21, kPlayerSide), -9999);

    EXPECT_EQ(live.manager().FindGeneralByID(21, kPlayerSide), nullptr);
    EXPECT_EQ(live.manager().FindGeneralByID(21, kEnemySide), &foe);
    EXPECT_EQ(occurrences(live.step().record, "teamID=\"21\""), 1);
}

TEST(Formation, AMeleeTroopClosesInAndARangedOneBacksOff) {
    LiveBattle live(standoff());
    CGeneralObj& unit = live.step().unit(kHero);
    const CGeneralObj& enemy = live.unit(kFoe);
    EXPECT_TRUE(unit.PlayerFormationOperaterByCell(unit.stPos, enemy, 152, true, false));
    EXPECT_EQ(unit.cell(), (Points{19, 21}));
    EXPECT_FALSE(unit.PlayerFormationOperaterByCell(unit.stPos, enemy, 152, true, true));

    // The two stand 90 pixels apart, less than the range of 136 that is passed.
    unit.placeAt({1000, 984});
    live.unit(kFoe).placeAt({1090, 984});
    EXPECT_TRUE(unit.PlayerFormationOperaterByCell(unit.stPos, enemy, 136, false, false));
    EXPECT_EQ(unit.cell(), (Points{21, 21}));

    // The enemy is in cell (22, 20). With (22, 19) marked as taken, the two calls offer different
    // neighbours of that cell, depending on the last argument.
    unit.map().SetMapCellObjet({22, 19}, true);
    EXPECT_EQ(unit.FormationOperaterByCell(enemy, 1, false), (Points{21, 19}));
    EXPECT_EQ(unit.FormationOperaterByCell(enemy, 1, true), (Points{21, 20}));
}

// The view reaches 400 pixels and includes that distance; 401 is outside. Both gates are put on
// the same spot, so the choice of 23 comes from the order in which they are looked at.
TEST(Looking, SeesToTheEdgeOfItsViewAndTakesTheLastGateInIt) {
    for (const int32_t distance : {400, 401}) {
        builder::Battle battle = standoff();
        battle.map.set({21, 22}, Terrain::EnemyGate);
        battle.map.set({22, 21}, Terrain::EnemyGate);
        LiveBattle live(battle);
        CGeneralObj& looker = live.step().unit(kHero);
        live.unit(kFoe).placeAt({looker.stPos.x + distance, looker.stPos.y});
        for (const int32_t gate : {22, 23}) live.unit(gate).placeAt({looker.stPos.x, looker.stPos.y + distance});
        looker.SearchGeneralViewRange();
        EXPECT_EQ(looker.CheckViewRangeMonster(Allegiance::Enemy), distance == 400) << distance;
        EXPECT_EQ(looker.nViewGateID, distance == 400 ? 23 : 0) << distance;
    }
}

// The wall encloses the single plain cell (23, 20). Unit 22 stands in it and stays the chosen one
// although the call reports failure; the farther but reachable foe is not taken instead.
TEST(Following, TheNearestIsChosenEvenWhenNoShortWayLeadsThere) {
    for (const bool walledIn : {false, true}) {
        builder::Battle battle = standoff();
        post(battle, kEnemySide, {5, 5});
        if (walledIn) {
            battle.map.fill({22, 19}, {24, 21}, Terrain::Blocked);
            battle.map.set({23, 20}, Terrain::Plain);
        }
        LiveBattle live(battle);
        CGeneralObj& hunter = live.step().unit(kHero);
        live.unit(kFoe).GetSpecialLine(builder::indexOf({20, 24}));  // 192 pixels off.
        live.unit(22).GetSpecialLine(builder::indexOf({23, 20}));    // 144 pixels off.
        hunter.SearchGeneralViewRange();
        EXPECT_EQ(hunter.CheckCanFollowUp(0, FollowRule::Nearest), !walledIn);
        EXPECT_EQ(hunter.nFollowUpID, 22);
    }
}

// A gate has 5000 troops. The first keeps 4005, or 801 per mille, and is passed over; the second
// keeps 4000, or 800 per mille, and is chosen.
TEST(Defence, AGuardGoesToTheFirstGateAtFourFifthsOfItsTroopsOrBelow) {
    builder::Battle battle = standoff();
    battle.map.set({30, 10}, Terrain::EnemyGate);
    battle.map.set({30, 30}, Terrain::EnemyGate);
    LiveBattle live(battle);
    CGeneralObj& guard = live.step().unit(kFoe);
    guard.DoDeductHarm(live.unit(22), -995);
    guard.DoDeductHarm(live.unit(23), -1000);
    ASSERT_TRUE(guard.CheckHelpDefenseOtherGeneral());
    EXPECT_EQ(guard.nHelpDefenseID, 23) << "at 801 per mille the first gate needs no help";
    EXPECT_EQ(guard.nHelpDefenseState, HelpDefense::OnTheWay);
    EXPECT_EQ(guard.vecPath.back(), (Points{30, 30}));
}

TEST(Walking, TheRoadIsTakenLegByLegAndEndsAtTheEnemyCity) {
    builder::Battle battle = builder::openField();
    battle.map.addLine(9, {{10, 20}, {15, 20}, {25, 20}});
    battle.input.sides[kPlayerSide].generals = {{.monster = 1, .startLine = 9}};
    post(battle, kEnemySide, {38, 38});
    LiveBattle live(battle);
    CGeneralObj& walker = live.step().unit(kHero);
    // This puts the unit on the last point of its road. The first search uses that point up, and
    // the second plans the rest of the way to the city.
    walker.GetSpecialLine(builder::indexOf({25, 20}));
    EXPECT_FALSE(walker.SearchNewLine()) << "standing on the next waypoint drops it";
    EXPECT_TRUE(walker.SearchNewLine());
    EXPECT_EQ(walker.vecPath.back(), (Points{39, 20}));
    walker.GetSpecialLine(builder::indexOf({39, 20}));
    // On the city's own cell there is nowhere left to go.
    EXPECT_FALSE(walker.SearchNewLine());
}

// From x 1000 the way back to the path is 16 pixels and is made in full, even for a distance of 0
// or 10. Of 30 pixels, 13 are then still gained along the path. The border between the first two
// cells is at y 1008, so a step of 24 ends short of it, at 1005.
TEST(Walking, AlongThePathAsFarAsTheFrameGoesAndBackOntoItFirst) {
    struct Case {
        Points start;
        int32_t distance;
        Points end;
    };
    // The path runs from the centre (984, 984) in steps of 48 pixels along y.
    const Case cases[] = {
        {{984, 984}, 30, {984, 1014}}, {{984, 984}, 24, {984, 1005}},   // Not to stop right on the border.
        {{984, 984}, 50, {984, 1032}}, {{984, 984}, 100, {984, 1080}},  // The last few pixels are dropped.
        {{1000, 984}, 0, {984, 984}},  {{1000, 984}, 10, {984, 984}},   // Off the path it goes back first.
        {{1000, 984}, 30, {984, 997}}, {{984, 984}, 0, {984, 984}},
    };
    for (const Case& test : cases) {
        builder::Battle battle = standoff();
        LiveBattle live(battle);
        // The foe is sent far away, or meeting it would end the step early.
        live.step().unit(kFoe).GetSpecialLine(builder::indexOf({35, 35}));
        CGeneralObj& walker = live.unit(kHero);
        walker.placeAt(test.start);
        walker.vecPath = {{20, 20}, {20, 21}, {20, 22}};
        walker.MoveCallBackFun(test.distance);
        EXPECT_EQ(walker.stPos, test.end) << "case " << &test - cases;
    }
}

// In the first case the gate stands exactly where the step ends but is not met, because it is not
// noted as in view. At 200 pixels a gate in view only shortens the reach to 102, so the foe at 120
// is missed; at 90 the gate itself is met.
TEST(Following, AGateInViewShortensTheReachInWhichTheFollowedEnemyStopsTheStep) {
    struct Case {
        bool gateInView;
        int32_t gateDistance;
        int32_t met;
    };
    // The step ends on (984, 1032); the followed enemy stands 120 pixels from there, within the attack range of 136
    // but beyond the 102 of a melee unit against a gate.
    for (const Case& test : {Case{false, 0, kFoe}, Case{true, 200, 0}, Case{true, 90, 22}}) {
        builder::Battle battle = standoff();
        battle.map.set({30, 5}, Terrain::EnemyGate);
        LiveBattle live(battle);
        live.step().unit(kFoe).placeAt({1104, 1032});
        live.unit(22).placeAt({984 + test.gateDistance, 1032});
        CGeneralObj& walker = live.unit(kHero);
        walker.nFollowUpID = kFoe;
        walker.nViewGateID = test.gateInView ? 22 : 0;
        walker.vecPath = {{20, 20}, {20, 21}};
        walker.MoveCallBackFun(48);
        EXPECT_EQ(walker.nMeetEnemyID, test.met) << test.gateDistance;
        EXPECT_EQ(walker.nGateTargetID, test.met == 22 ? 22 : 0) << test.gateDistance;
    }
}

// The first case has everything that makes the unit wait. Each of the others changes one thing and
// lets it pass: the ally has a target, is dizzy, is on another road or has no precedence, or the
// ground is a town.
TEST(Walking, AnAllyNearTheNextCellHoldsTheUnitOnlyWhenItGoesFirstOnTheSameRoadAndIsFree) {
    struct Case {
        int32_t allyPrecedence;
        int32_t allyTarget;
        bool allyDizzy;
        bool sameRoad;
        Terrain ground;
        bool held;
    };
    const Case cases[] = {
        {-1, 0, false, true, Terrain::Plain, true}, {-1, kFoe, false, true, Terrain::Plain, false},
        {-1, 0, true, true, Terrain::Plain, false}, {-1, 0, false, false, Terrain::Plain, false},
        {0, 0, false, true, Terrain::Plain, false}, {-1, 0, false, true, Terrain::Town, false},
    };
    for (const Case& test : cases) {
        builder::Battle battle = standoff();
        // This is the cell the walker itself stands on, not the one it wants to enter.
        battle.map.set({20, 20}, test.ground);
        post(battle, kPlayerSide, {20, 22});
        LiveBattle live(battle);
        live.step().unit(kFoe).GetSpecialLine(builder::indexOf({35, 35}));
        CGeneralObj& walker = live.unit(kHero);
        CGeneralObj& ally = live.unit(2);
        ally.nWalkPriority = test.allyPrecedence;
        ally.nTargetID = test.allyTarget;
        ally.flag(Flag::Dizziness) = test.allyDizzy ? 1 : 0;
        // Two units count as being on the same road when their line ids are equal.
        if (test.sameRoad) ally.nLineID = walker.nLineID;
        walker.vecPath = {{20, 20}, {20, 21}};
        walker.MoveCallBackFun(48);
        EXPECT_EQ(walker.cell(), (test.held ? Points{20, 20} : Points{20, 21})) << "case " << &test - cases;
    }
}

// Without anyone to follow, the unit walks into the taken cell and its path stays as it was. A
// follower stays where it is and gets a new path to the foe at (20, 26) that leaves (20, 21) out.
TEST(Walking, ATakenCellStopsOnlyAFollowerWhichThenPlansAroundIt) {
    for (const bool following : {false, true}) {
        LiveBattle live(standoff());
        live.step().unit(kFoe).GetSpecialLine(builder::indexOf({20, 26}));
        CGeneralObj& walker = live.unit(kHero);
        walker.map().SetMapCellObjet({20, 21}, true);
        walker.nFollowUpID = following ? kFoe : 0;
        walker.vecPath = {{20, 20}, {20, 21}};
        walker.MoveCallBackFun(48);
        EXPECT_EQ(walker.cell(), (following ? Points{20, 20} : Points{20, 21}));
        EXPECT_EQ(walker.vecPath.back(), (following ? Points{20, 26} : Points{20, 21}));
        EXPECT_EQ(std::ranges::count(walker.vecPath, Points{20, 21}), following ? 0 : 1);
    }
}

// From the start the foe is about 152 pixels away, outside the attack range of 136, so it is met
// only from the next cell. The 200 pixels would reach the path's end, but the step stops at (21,
// 21).
TEST(Formation, AnEnemyMetOnTheWayStopsTheUnitInTheNextCellUnlessThatIsTaken) {
    for (const bool taken : {false, true}) {
        LiveBattle live(standoff());
        live.step().unit(kFoe).GetSpecialLine(builder::indexOf({23, 21}));  // 96 pixels from the next cell.
        CGeneralObj& walker = live.unit(kHero);
        if (taken) walker.map().SetMapCellObjet({21, 21}, true);
        walker.vecPath = {{20, 20}, {21, 21}, {22, 22}};
        walker.MoveCallBackFun(200);
        EXPECT_EQ(walker.nMeetEnemyID, kFoe);
        EXPECT_EQ(walker.cell(), (taken ? Points{20, 20} : Points{21, 21}));
        EXPECT_EQ(walker.vecPath.size(), taken ? 2U : 3U) << "a taken cell is planned for again";
    }
}

}  // namespace
