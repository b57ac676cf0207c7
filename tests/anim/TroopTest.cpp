/*
 * Follows whole troops through creation, marching, formation, losses, buffs, selection and death,
 * mostly by comparing the reports that the layer collects and the sprites on its nodes. Troops of
 * a full 1000 hit points stand on the field, receive orders or effect records, and are stepped
 * until the result shows. The last two tests concern lifetime: one removes the layer in the middle
 * of a report, the other carries a troop over into a new battle. Both need references that show or
 * extend the life of an object beyond that of the layer.
 */
#include <climits>

#include "Battlefield.h"
#include "anim/BlendSprite.h"
#include "anim/Soldier.h"

using engine::Point;
using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

namespace {

class TroopTest : public Battlefield {
protected:
    /// Where the soldier that is sent farthest from the point is sent, relative to it.
    static Point outerSlot(const Phalanx* troop, Point centre) {
        // Stays at zero if every soldier is sent to the centre itself. Of slots equally far out
        // the first one is kept.
        Point outer;
        for (const BaseSoldier* soldier : troop->getAllSoldiers()) {
            const Point slot = soldier->getEndMovePos() - centre;
            if (slot.length() > outer.length()) outer = slot;
        }
        return outer;
    }
};

TEST_F(TroopTest, StartsWithSoldiersForItsHitPointsButNoMoreThanItHasSlots) {
    // A troop gets one soldier for each tenth of its maximum that it has begun, so 71 of 100 gives
    // 8. It never gets fewer than 5, though 30 of 100 would give 3, nor more than its 12 slots. A
    // maximum of 0 gives the full ten.
    const struct {
        Unit unit;
        int blood, maxBlood;
        size_t soldiers;
    } cases[] = {{kInfantry, 80, 100, 8},    {kInfantry, 71, 100, 8}, {kInfantry, 30, 100, 5},
                 {kInfantry, 5, 0, 10},      {kInfantry, 0, 0, 10},   {kInfantry, INT_MAX, 1, 12},
                 {kInfantry, INT_MIN, 1, 5}, {kAbsurd, 100, 100, 12}};
    for (const auto& c : cases) {
        EXPECT_THAT(addTroop(1, c.unit, {100, 100}, c.blood, c.maxBlood)->getAllSoldiers(), SizeIs(c.soldiers))
            << c.blood << " of " << c.maxBlood;
    }
    // Runs two frames with all these troops on the field, including those with extreme hit points.
    step(2);
}

TEST_F(TroopTest, WalksEveryLegInOneBattleFrameAndNeverPastItsEnd) {
    // At speed 1 a tenth of a second covers 20 units. The huge speed is cut to the leg of 100, and
    // zero or a negative speed leaves the troop where it is.
    for (const auto& [speed, firstStep] : {std::pair{1.0F, 20}, {2.0F, 40}, {0.0F, 0}, {-3.0F, 0}, {2e9F, 100}}) {
        Phalanx* troop = addTroop(1, kInfantry, {100, 100});
        troop->setTimeScale(speed);
        order(troop, {200, 100});
        troop->adjustPhalanxPos(0.1F);
        EXPECT_THAT(troop->getPosition(), IsAt(100 + firstStep, 100)) << speed;
        step(40);
        // The comparison is exact because the troop must end on its goal, not merely near it.
        EXPECT_EQ(troop->getPosition(), (Point{speed > 0 ? 200.0F : 100.0F, 100})) << speed;
        for (const BaseSoldier* soldier : troop->getAllSoldiers()) {
            EXPECT_LT(soldier->getPosition().distanceTo(troop->getPosition()), 111) << speed;
        }
    }
}

TEST_F(TroopTest, TakesTheFormationAndTheAngleOfItsTerrain) {
    constexpr float kDiagonal = 0.70711F;
    // The length of the expected slot tells the formation and its direction tells the angle.
    // Lengths are multiples of 110: 1 for terrains 1 and 13 without a target, 2 for terrain 1 with
    // a target, 3 for terrain 6 and 4 for terrain 19. The third case walks down but faces left,
    // towards its target at x = 100.
    const struct {
        int terrain, facing, target;
        Point heading;
        Point outerSlot;  ///< Before the foreshortening.
    } cases[] = {
        {1, 0, 0, {50, 0}, {110, 0}},
        {1, 0, 0, {0, -50}, {0, -110}},
        {1, 0, 21, {0, -50}, {-220, 0}},
        {6, 2, 0, {50, 0}, {330, 0}},
        {13, 2, 0, {0, 50}, Point{kDiagonal, -kDiagonal} * 110},
        {19, 1, 0, {0, 50}, Point{-kDiagonal, -kDiagonal} * 440},
        {19, 2, 0, {-50, 0}, Point{-kDiagonal, kDiagonal} * 440},
        {19, 1, 0, {-50, 0}, Point{kDiagonal, kDiagonal} * 440},
        {19, 0, 0, {-50, 0}, {-440, 0}},
    };
    const Point centre{600, 400};
    addTroop(21, kInfantry, {900, 400});
    addTroop(21, kInfantry, {100, 400});  // Of two with one id the later is the target.
    for (const auto& c : cases) {
        // Starting one heading short of the centre makes the march run in exactly that direction.
        Phalanx* troop = addTroop(1, kAbsurd, centre - c.heading);
        order(troop, centre, c.target, c.terrain, c.facing);
        // Vertical distances shrink to 0.63 of their length, so a slot 110 below the centre lies
        // at -69.3.
        EXPECT_THAT(outerSlot(troop, centre), IsAt(c.outerSlot.x, c.outerSlot.y * 0.63F))
            << c.terrain << ' ' << c.facing;
    }
}

TEST_F(TroopTest, FillsTheForemostSlotsWithTheNearestSoldiers) {
    Phalanx* troop = addTroop(1, kPair, {100, 100});
    order(troop, {100, 200});
    // The two slots lie 110 and 100 ahead, which the foreshortening turns into 69.3 and 63. The
    // front one goes to soldier 1, so slots are not dealt in the order of the list.
    EXPECT_THAT(troop->getAllSoldiers()[1]->getEndMovePos(), IsAt(100, 200 + 110 * 0.63));
    EXPECT_THAT(troop->getAllSoldiers()[0]->getEndMovePos(), IsAt(100, 200 + 100 * 0.63));
}

TEST_F(TroopTest, LosesSoldiersWithItsHitPointsAndDiesOnce) {
    Phalanx* troop = addTroop(1, kInfantry, {100, 100});
    Phalanx* tower = addTroop(21, kTower, {400, 100});
    // Leaves 10 of 1000 hit points, which is one soldier by tenths but five by the minimum.
    troop->changeBlood(0, -990);
    step(1);
    EXPECT_THAT(troop->getAllSoldiers(), SizeIs(5));
    // The fallen leave the troop's list at once but stay on the ground until their death has
    // played, so ten figures are still there.
    EXPECT_THAT(childrenOf<Soldier>(layer->ground), SizeIs(10));
    step(95);
    EXPECT_THAT(childrenOf<Soldier>(layer->ground), SizeIs(5));
    EXPECT_EQ(log.count("panel/cry"), 1);
    EXPECT_EQ(log.count("panel/never") + log.count("panel/later"), 0);

    troop->changeBlood(0, -10);
    tower->changeBlood(0, -kFullBlood);
    // Drops the reports of the lost hit points, so that what is heard from here on concerns the
    // deaths.
    layer->heard.clear();
    step(14);
    EXPECT_TRUE(troop->isDead() && tower->isDead());
    // Both are dead already, but the report waits until the troop has finished dying. The tower
    // sends none and keeps its soldiers.
    EXPECT_THAT(layer->heard, IsEmpty());
    step(120);
    EXPECT_THAT(layer->heard, ElementsAre("dead 1 0"));
    EXPECT_EQ(log.count("music/generals/53.mp3"), 1);
    EXPECT_FALSE(troop->isVisible() || troop->getPhalanxInfo()->isVisible());
    EXPECT_THAT(childrenOf<Soldier>(layer->ground), IsEmpty());
    EXPECT_THAT(tower->getAllSoldiers(), SizeIs(10));
}

TEST_F(TroopTest, StillDiesAtARunSpeedOfZero) {
    Phalanx* troop = addTroop(1, kInfantry, {100, 100});
    // Speed 0 freezes walking and running loops. Dying must not depend on it, or the troop would
    // stay on the field for good.
    troop->setTimeScale(0);
    troop->changeBlood(0, -kFullBlood);
    step(100);
    EXPECT_FALSE(troop->isVisible());
    EXPECT_THAT(childrenOf<Soldier>(layer->ground), IsEmpty());
}

TEST_F(TroopTest, AppliesRecordsToItselfAndTheCasterWithoutOverflow) {
    Phalanx* caster = addTroop(1, kInfantry, {100, 100});
    Phalanx* troop = addTroop(21, kInfantry, {400, 100});
    troop->addEffectAndChangeNumber({.buffType = ChangedAttribute::kMaxTroops, .buffNum = 50});
    troop->addEffectAndChangeNumber(
        {.buffType = 2, .buffNum = -50, .casterId = 1, .teamEnergy = 17, .casterEnergy = 100});
    // No troop has the id 9, so this energy goes nowhere and is not reported.
    troop->addEffectAndChangeNumber({.casterId = 9, .casterEnergy = 100});
    // Raising the maximum reports the hit points unchanged at 1000, and the loss of 50 then leads
    // to 950. The 17 go to the troop hit and the 100 to the caster.
    EXPECT_THAT(layer->heard, ElementsAre("blood 21 1000", "blood 21 950", "energy 21 17", "energy 1 100"));
    EXPECT_EQ(troop->getMaxBlood(), 1050);

    // The second round adds to values already at their limits, so the sums have to stop there
    // instead of wrapping round.
    for (int i = 0; i < 2; ++i) {
        caster->addEffectAndChangeNumber(hit(INT_MAX));
        troop->addEffectAndChangeNumber(hit(INT_MIN));
        step(2);
    }
    EXPECT_EQ(caster->getBlood(), INT_MAX);
    EXPECT_EQ(troop->getBlood(), INT_MIN);
}

TEST_F(TroopTest, ShowsEveryKillAndCheersOnlyThatOfOneGeneral) {
    writePicture("fightlayer/Info/ssz118.png");
    Phalanx* troop = addTroop(1, kInfantry, {100, 100});
    addTroop(21, kInfantry, {400, 100});
    Phalanx* famous = Phalanx::create(layer->roster);
    // The leader is what sets this troop apart: its fall is the one that brings the cheer.
    famous->initArmyInfo({.id = 22, .playerID = 2, .leader = 999}, 1, 1, 0, 0);
    layer->roster->phalanxManager.emplace_back(famous);

    // Troop 23 does not exist, yet its fall still shows the picture. The famous one comes last
    // because the log keeps counting across the cases.
    for (const auto& [fallen, cheers] : {std::pair{21, 0}, {23, 0}, {22, 1}}) {
        troop->addEffectAndChangeNumber({.skillType = EffectKind::kOnCaster, .teamID = fallen});
        EXPECT_EQ(log.count("music/generals/54.mp3"), cheers) << fallen;
    }
    EXPECT_THAT(showing(layer->panels, "fightlayer/Info/ssz118.png"), SizeIs(3));
}

TEST_F(TroopTest, LoopsTheEffectOfABuffForAsLongAsItIsListed) {
    writeEffect("40_0");
    writeEffect("41_0");
    Phalanx* troop = addTroop(1, kInfantry, {100, 100});
    const auto buff = [](int id) { return SkillBuffInfo{.skillType = 2, .buffType = 2, .buffNum = -1, .skillId = id}; };

    // Effect 40 lies on the ground below and 41 on the troop, once for each time it is listed. No
    // effect was written for 42, which must do no harm.
    troop->setOverTimeSkillID(std::vector{buff(40), buff(41), buff(41), buff(42)});
    step(30);
    const auto onGround = showing(layer->below, "40_0");
    ASSERT_THAT(onGround, SizeIs(1));
    EXPECT_EQ(onGround[0]->getBlendFunc(), BlendForFight);
    EXPECT_THAT(showing(troop, "41_0"), SizeIs(2));

    troop->setOverTimeSkillID(std::vector{buff(40)});
    order(troop, {200, 100});
    step(2);
    // The sprite has to be the same one: a buff that stays on the list keeps its loop and does not
    // start again.
    EXPECT_EQ(showing(layer->below, "40_0"), onGround);
    EXPECT_THAT(showing(troop, "41_0"), IsEmpty());
    EXPECT_THAT(showing(layer->ground, "b12_1_03"), SizeIs(10)) << "the buff holds the soldiers still";
    // Each record listed costs 1 hit point: four in the first list and one in the second.
    EXPECT_EQ(troop->getBlood(), kFullBlood - 5);

    troop->setOverTimeSkillID({});
    EXPECT_THAT(showing(layer->below, "40_0"), IsEmpty());
}

TEST_F(TroopTest, LeavesNoBuffEffectOnTheGroundWhenItDies) {
    writeEffect("40_0");
    Phalanx* troop = addTroop(1, kInfantry, {100, 100});
    troop->setOverTimeSkillID(std::vector{SkillBuffInfo{.skillType = 2, .skillId = 40}});
    // The list of buffs is never emptied here. The effect is no child of the troop, so the death
    // itself has to take it away.
    troop->setBlood(kFullBlood, 0);
    step(5);
    ASSERT_THAT(showing(layer->below, "40_0"), SizeIs(1));
    step(30);
    EXPECT_THAT(showing(layer->below, "40_0"), IsEmpty());
}

TEST_F(TroopTest, MarksTheTargetOfTheSelectedTroopAndShowsItsRange) {
    for (const char* name : {"a", "c", "eff_en"}) writePicture(std::string("fightlayer/marker/") + name + ".png");
    Phalanx* troop = addTroop(1, kInfantry, {100, 100});
    Phalanx* first = addTroop(21, kInfantry, {400, 100});
    Phalanx* second = addTroop(22, kInfantry, {400, 300});
    order(troop, {100, 100}, 21);
    // An order alone marks nobody. The mark comes with the selection and moves along when the
    // selected troop gets a new target.
    EXPECT_FALSE(first->isHitBySelected());
    troop->setSelected(true);
    EXPECT_TRUE(first->isHitBySelected());
    order(troop, {100, 100}, 22);
    EXPECT_TRUE(second->isHitBySelected() && !first->isHitBySelected());

    troop->setRange(true, 300);
    EXPECT_EQ(showing(troop, "fightlayer/marker/eff_en.png").at(0)->getScaleX(), 2);
    troop->setRange(false, 300);
    EXPECT_THAT(showing(troop, "fightlayer/marker/eff_en.png"), IsEmpty()) << "though the other ring is missing";

    // There is no picture for b, and c stays hidden although its picture exists.
    first->setEffectVector({"a", "b", "c"});
    EXPECT_THAT(showing(first, "fightlayer/marker/a.png"), SizeIs(1));
    EXPECT_THAT(showing(first, "fightlayer/marker/c.png"), IsEmpty());
    first->setEffectShow(kBlankPicture);
    EXPECT_THAT(showing(first, "fightlayer/marker/a.png"), IsEmpty());
}

TEST_F(TroopTest, SurvivesTheLayersRemovalFromInsideAnyReport) {
    const std::vector<SkillBuffInfo> records(2, {.buffType = 2, .buffNum = -300, .casterId = 1, .casterEnergy = 5});
    // Each pass removes the layer one report later than the last. The loop ends with the first
    // pass that has too few reports to reach the fatal one, so every report has had its turn.
    for (size_t fatal = 1;; ++fatal) {
        const engine::WeakRef<Phalanx> caster = addTroop(1, kArchers, {100, 100});
        const engine::WeakRef<Phalanx> victim = addTroop(21, kInfantry, {400, 100});
        const engine::WeakRef<BaseSoldier> soldier = caster->getAllSoldiers()[0].get();
        order(caster, {100, 100}, 21);
        step(1);
        layer->onReport = [&] {
            if (layer->heard.size() == fatal) layer->removeFromParent();
        };

        victim->setOverTimeSkillID(records);
        // The victim is named twice and takes both records each time, after taking them once as
        // buffs: 1000 - 600 - 600 = -200. The caster may already be gone with the layer.
        if (caster) caster->setSkillID(30, {victim.get(), victim.get()}, records, true);
        step(30);
        if (layer) {
            EXPECT_EQ(layer->heard.back(), "dead 21 -200");
            break;
        }
        EXPECT_FALSE(caster || victim || soldier) << "something outlived the layer after report " << fatal;
        openBattle();
    }
}

TEST_F(TroopTest, ThatAScriptKeepsCannotTouchTheNextBattle) {
    // These references keep the troop and its archer alive after their layer has gone.
    const engine::Ref<Phalanx> kept = addTroop(1, kArchers, {100, 100});
    addTroop(21, kInfantry, {400, 100});
    order(kept, {100, 100}, 21);
    const engine::Ref<BaseSoldier> archer = kept->getAllSoldiers()[0];
    step(1);
    layer->removeFromParent();
    ASSERT_FALSE(layer);

    openBattle();
    // The new enemy has the id of the old target, so a lookup by id in the wrong roster would find
    // it and show up below.
    addTroop(21, kInfantry, {400, 100});
    // They join the scene and not the new layer, so they go on being stepped without belonging to
    // the battle.
    scene->addChild(kept);
    scene->addChild(archer);
    order(kept, {150, 100}, 21);
    kept->setSelected(true);
    kept->setSkillID(30, {kept}, std::vector<SkillBuffInfo>{{.casterId = 21, .casterEnergy = 5}}, true);
    kept->changeBlood(0, -kFullBlood);
    kept->adjustPhalanxPos(1);
    step(120);
    EXPECT_THAT(layer->heard, IsEmpty());
    EXPECT_FALSE(layer->roster->findTroop(21)->isHitBySelected());
}

}  // namespace
