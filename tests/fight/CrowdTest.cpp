/*
 * Checks the quick searches of GeneralRoster against a plain walk over the whole side, then a few
 * rules that matter when a map holds many units. The long test fights a battle on crowded maps and
 * asks the roster the same questions in each frame, since units move, fall and change sides in
 * between. The shorter ones fix ties, calls for help, the number of troops and the lookup of
 * restraints.
 */
#include <set>
#include <vector>

#include "LiveBattle.h"

// The short cuts that keep a map full of buildings from costing units squared must not change who is found.

namespace {

// The strongholds run down two columns, with 10 on each side at a spacing of 4 and 40 at a spacing
// of 1.
TEST(Crowd, TheSearchNearbyMissesNobodyWhereverUnitsHaveGone) {
    // Strongholds four cells apart leave sides small enough to be measured whole; one apart they are searched by
    // districts.
    for (const int32_t spacing : {4, 1}) {
        builder::Battle battle = builder::randomBattle(16, kMaxGeneralsPerSide);
        for (int32_t y = 1; y <= 40; y += spacing) {
            battle.map.set({20, y}, Terrain::PlayerStronghold);
            battle.map.set({23, y}, Terrain::EnemyStronghold);
        }
        LiveBattle live(battle);
        // These are the extreme cell indexes. Wherever they put units 1 and 2, the searches below
        // still have to find them.
        live.step().unit(1).GetSpecialLine(INT32_MAX);
        live.unit(2).GetSpecialLine(INT32_MIN);

        for (; !live.manager().CheckFightIsOver(); live.step()) {
            // The sides take turns by frame number, so a frame costs the checks of one side.
            const GeneralRoster& side = live.manager().generals(live.frame % kSideCount);
            for (const CGeneralObj* centre : side) {
                for (const CGeneralObj* other : side) {
                    // The range is exactly the distance to the other unit, so a bound that
                    // excludes its edge, or rounds the wrong way, misses it.
                    ASSERT_TRUE(side.anyNear(centre->stPos, centre->distanceTo(*other),
                                             [&](const CGeneralObj& unit) { return &unit == other; }))
                        << "frame " << live.frame << ": " << centre->nGeneralID << " misses " << other->nGeneralID;
                }
                // Ranges up to 4095 pixels have their bound squared in integers; longer ones go the long way.
                for (const int32_t range : {centre->stCurAttr.nViewRange, 170, 4095, 4096, 100000}) {
                    std::vector<const CGeneralObj*> within;
                    for (const CGeneralObj* other : side) {
                        // This slow test of every unit is the measure for both searches below.
                        if (CSupFightMap::isWithinPixels(centre->stPos, other->stPos, range)) within.push_back(other);
                    }
                    std::vector<const CGeneralObj*> inOrder;
                    side.forEachWithin(centre->stPos, range,
                                       [&](const CGeneralObj& unit) { inOrder.push_back(&unit); });
                    // Comparing lists also checks the order: forEachWithin has to visit units in
                    // the order of the roster.
                    ASSERT_EQ(inOrder, within) << "frame " << live.frame << " around " << centre->nGeneralID;
                    std::multiset<const CGeneralObj*> anyOrder;
                    side.forEachWithinAnyOrder(centre->stPos, range,
                                               [&](const CGeneralObj& unit) { anyOrder.insert(&unit); });
                    // A multiset ignores the order but still shows a unit that was visited twice.
                    ASSERT_EQ(anyOrder, std::multiset<const CGeneralObj*>(within.begin(), within.end()));
                }
            }
            // The walk of the turns steps from unit to unit, however far apart their ids lie.
            const int32_t beyondLast = side.size() == 0 ? 1 : (*(side.end() - 1))->nGeneralID + 2;
            // The ids run from before the first unit to two past the last, so gaps, both ends and
            // an empty side are covered.
            for (int32_t id = -1; id <= beyondLast; ++id) {
                ASSERT_EQ(side.firstAfter(id), side.firstFrom(id + 1)) << "frame " << live.frame << " after " << id;
            }
            std::multiset<const CGeneralObj*> visited;
            side.forEachWithinAnyOrder({}, INT32_MAX, [&](const CGeneralObj& unit) { visited.insert(&unit); });
            ASSERT_EQ(visited, std::multiset<const CGeneralObj*>(side.begin(), side.end()));
        }
    }
}

TEST(Crowd, OfTwoEnemiesEquallyNearTheLowerIDIsAttacked) {
    // Both enemies are two cells away. Swapping their places shows that the id decides and not the
    // direction.
    for (const int32_t offset : {-2, 2}) {
        builder::Battle battle = builder::openField();
        post(battle, kPlayerSide, {18, 20}, {static_cast<int32_t>(AiID::Attack)});
        post(battle, kEnemySide, {18 + offset, 20});
        post(battle, kEnemySide, {18 - offset, 20});
        EXPECT_EQ(LiveBattle(battle).step().unit(kHero).nTargetID, kFoe);
    }
}

// The hit alone brings no call, as no opponent is near the gate. The stronghold three cells away
// then loses its 500 troops and becomes one, and the gate has to count it without another step.
TEST(Crowd, AGateCallsForHelpAgainstAStrongholdThatWentOverSinceItLooked) {
    constexpr int32_t kGate = 22;
    constexpr int32_t kStronghold = 23;
    builder::Battle battle = standoff();
    battle.map.set({35, 5}, Terrain::EnemyGate);
    battle.map.set({35, 8}, Terrain::EnemyStronghold);
    LiveBattle live(battle);
    live.step().hit(kHero, kGate);
    EXPECT_FALSE(live.unit(kFoe).CheckGateOrMainCityAttack(kArmsGate));
    live.unit(kHero).DoDeductHarm(live.unit(kStronghold), -500);
    EXPECT_TRUE(live.unit(kFoe).CheckGateOrMainCityAttack(kArmsGate));
}

// The cities have the arms type of the enemy's own general, so each of the 2700 could make a
// troop. Troop ids end at 255, which leaves room for 21 to 255, or 235 troops.
TEST(Crowd, ACampCannotMakeTroopsOfThousandsOfCities) {
    builder::Battle battle = standoff();
    for (int32_t x = 60; x < 90; ++x) {
        for (int32_t y = 0; y < 90; ++y) battle.map.set({x, y}, Terrain::EnemyCity);
    }
    builder::Army& defenders = battle.input.sides[kEnemySide];
    defenders.camp.dwCityArmsType = defenders.generals.front().armsType;
    LiveBattle live(battle);
    EXPECT_EQ(live.step().manager().generals(kEnemySide).troops().size(), size_t{UINT8_MAX - kFoe + 1});
}

TEST(Crowd, OnlyTheFirstRestraintOfAnArmsTypeCounts) {
    builder::Battle battle = standoff();
    // Cut to a byte, 257 would turn into 1 and its 5 would be found first. Of the two real entries
    // for type 1, the earlier one gives 20000.
    battle.tables.restraints = {{1, {{257, 5}, {-1, 6}, {1, 20000}, {1, 30000}}}};
    LiveBattle live(battle);
    live.step();
    EXPECT_EQ(live.unit(kHero).CheckArmsReStrain(live.unit(kFoe)), 20000);
}

}  // namespace
