/*
 * Drives soldiers, projectiles and battle sounds frame by frame and checks what stands in the
 * scene afterwards. A typical test adds troops, gives an order or a status, steps a fixed number
 * of frames, and then looks for sprites by the animation or picture they show. Projectiles are
 * watched through the roster of the layer, which lists them from launch until a landing clears
 * them. Frame counts matter throughout: many checks sit just before or just after a moment such as
 * the end of a swing, so a change of timing moves them.
 */
#include <filesystem>
#include <set>
#include <thread>

#include "Battlefield.h"
#include "LuaCustom/LuaCppGlobal.h"
#include "anim/Thrower.h"
#include "anim/ThrowerBezier.h"
#include "battlebase/MusicPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Animation.h"

using engine::Point;
using testing::IsEmpty, testing::SizeIs;

namespace {

class SoldierTest : public Battlefield {
protected:
    /// Starts an attack on team 21 from where the soldiers stand.
    static void engage(Phalanx* troop, int terrain = 1) {
        // The goal is the troop's own position, so the soldiers have a target and a terrain but
        // nowhere to walk.
        troop->setTerrainTargetAndPosition(terrain, 21, troop->getPosition(), 0);
        for (BaseSoldier* soldier : troop->getAllSoldiers()) {
            // Terrain 6 pairs with the Shoot status and the others with Attack. The expected shots
            // per unit in the table further down depend on this pairing.
            soldier->setStatus(terrain == 6 ? SoldierStatus::Shoot : SoldierStatus::Attack);
        }
    }

    // The projectile goes on the ground node before its flight starts and then joins the roster.
    // The returned pointer owns nothing, so a test that looks at a projectile after a landing
    // holds it through a WeakRef instead.
    Thrower* launch(EnumAmmoType type, Point from, Point to, int speed) {
        Thrower* thrower = Thrower::create(type, 1, 0);
        thrower->setPosition(from);
        layer->ground->addChild(thrower);
        thrower->showWithParameter(from, to, speed, 0.5F);
        thrower->join(layer->roster);
        return thrower;
    }

    const auto& inFlight() const { return layer->roster->throwerManager; }
};

TEST_F(SoldierTest, FacesTheWayThatItWalksWithMirroredPicturesToTheLeft) {
    // Eight directions share five sets of pictures: 0, 1 and 2 serve both sides, with a scale of
    // -1 on the left, while 7 and 3 each serve one direction without mirroring.
    const struct {
        Point way;
        const char* animation;
        float scaleX;
    } cases[] = {{{10, 100}, "b12_7_01", 1},   {{100, 50}, "b12_0_01", 1},   {{100, -50}, "b12_1_01", 1},
                 {{50, -100}, "b12_2_01", 1},  {{-50, -100}, "b12_3_01", 1}, {{-100, -50}, "b12_2_01", -1},
                 {{-100, 50}, "b12_1_01", -1}, {{-50, 100}, "b12_0_01", -1}};
    BaseSoldier* soldier = addTroop(1, kPair, {500, 400})->getAllSoldiers()[0];
    for (const auto& c : cases) {
        // Goals are relative, so each case starts where the one before ended and the soldier has
        // to turn from its last direction.
        const Point goal = soldier->getPosition() + c.way;
        soldier->setSoliderMoveTo(goal, true);
        step(35);
        EXPECT_THAT(showing(soldier, c.animation), SizeIs(1)) << c.animation;
        EXPECT_EQ(soldier->getScaleX(), c.scaleX) << c.animation;
        EXPECT_EQ(soldier->getPosition(), goal);
        // The drawing order falls by 10 for each unit of height, so soldiers lower on the field
        // get the higher order. The first goal has y = 400 + 100 = 500, which gives 20484 - 5000 =
        // 15484.
        EXPECT_EQ(soldier->getZOrder(), 20484 - 10 * goal.y);
    }
}

TEST_F(SoldierTest, AnimatesAtTheRunSpeedOnceForTheRunningLoopAndOnceForTheNext) {
    Phalanx& troop = *addTroop(1, kPair, {500, 400});
    BaseSoldier* soldier = troop.getAllSoldiers()[0];
    // Gives the index of the picture on show by comparing frame pointers, or -1 if the animation
    // is not loaded or not exactly one sprite shows it.
    const auto frameOf = [&](const char* key) {
        const auto* animation = engine::AnimationCache::getInstance()->getAnimation(key);
        const auto shown = showing(soldier, key);
        if (!animation || shown.size() != 1) return -1;
        const auto& frames = animation->getFrames();
        const auto isShown = [&](const auto& frame) { return frame.get() == shown[0]->getDisplayFrame(); };
        return static_cast<int>(std::ranges::find_if(frames, isShown) - frames.begin());
    };
    // Four pictures a loop. An animation shows its first picture at its first step.
    const auto changesInASecond = [&](const char* key) {
        step(1);
        int changes = 0;
        for (int frame = 0, last = frameOf(key); frame < kFramesPerSecond; ++frame) {
            step(1);
            const int now = frameOf(key);
            // Counts changes rather than loops: with four pictures, 8 changes in a second are two
            // loops. The tolerance of 1 at the callers covers a change that falls on the edge of
            // the second.
            if (now != last) ++changes;
            last = now;
        }
        return changes;
    };

    EXPECT_NEAR(changesInASecond("b12_0_03"), 8, 1) << "made at speed 1";
    troop.setTimeScale(2);
    EXPECT_NEAR(changesInASecond("b12_0_03"), 16, 1) << "the running loop speeds up";
    soldier->setStatus(SoldierStatus::Attack);
    EXPECT_NEAR(changesInASecond("b12_0_02"), 16, 1) << "the next is made for the speed, and runs at 1";

    soldier->runOnceAttack();
    step(7);
    EXPECT_EQ(frameOf("b12_0_02"), 3) << "at twice the pace of the loop";
    // Index 3 is the last picture. A repeating animation would have moved on during these frames,
    // while a single run stays there.
    step(30);
    EXPECT_EQ(frameOf("b12_0_02"), 3) << "and only once";

    soldier->setStatus(SoldierStatus::Stand);
    // Stand comes before the speed of 0, so that a loop is already running when the speed drops
    // and it is that loop which must freeze.
    troop.setTimeScale(0);
    EXPECT_EQ(changesInASecond("b12_0_03"), 0) << "at speed 0 the running loop holds still";
}

TEST_F(SoldierTest, StandsAfterAnUntimedMoveAndIgnoresSmallShiftsInAFight) {
    writeEffect("fight_yan");
    BaseSoldier* soldier = addTroop(21, kPair, {500, 400})->getAllSoldiers()[0];
    // The walk covers 2 units a frame: 20 steps lead from 500 to 540, and the 15 after them are
    // more than the last 20 units need.
    soldier->setSoliderMoveTo({560, 400}, false);
    step(20);
    EXPECT_THAT(soldier->getPosition(), IsAt(540, 400));
    EXPECT_TRUE(engine::AnimationCache::getInstance()->getAnimation("fight_yan")) << "the steps raise dust";
    step(15);
    EXPECT_THAT(showing(soldier, "r12_0_03"), SizeIs(1));

    soldier->setStatus(SoldierStatus::Attack);
    // A shift of 24 units is ignored during a fight, whereas the one of 50 units below is
    // followed.
    soldier->setSoliderMoveTo({584, 400}, false);
    step(5);
    EXPECT_THAT(soldier->getPosition(), IsAt(560, 400));
    EXPECT_THAT(showing(soldier, "r12_0_02"), SizeIs(1));

    soldier->setSoliderMoveTo({610, 400}, false);
    // The five paused frames must not count towards the move. After the resume, five frames at 2
    // units each lead from 560 to 570, not to 580.
    soldier->pauseSoldierAction();
    step(5);
    EXPECT_THAT(soldier->getPosition(), IsAt(560, 400));
    soldier->resumeSoldierAction();
    step(5);
    EXPECT_THAT(soldier->getPosition(), IsAt(570, 400));
}

TEST_F(SoldierTest, ShootsOnlyAsItsKindAndStatusSay) {
    // Infantry shoots on terrain 6 only and the tower on terrain 1 only. The ten shots match the
    // ten soldiers of a full troop, and height is how far above the troop a shot starts, so the
    // tower's begins at y = 170.
    const struct {
        Unit unit;
        int terrain;
        size_t shots;
        float height;
    } cases[] = {
        {kInfantry, 1, 0, 0}, {kInfantry, 6, 10, 50}, {kArchers, 1, 10, 0}, {kTower, 1, 10, 70}, {kTower, 6, 0, 0}};
    for (const auto& c : cases) {
        addTroop(21, kInfantry, {500, 100});
        engage(addTroop(1, c.unit, {100, 100}), c.terrain);
        // One frame is enough to launch, and few enough that the projectile is still at its
        // starting point.
        step(1);
        ASSERT_THAT(inFlight(), SizeIs(c.shots)) << c.unit << " on " << c.terrain;
        if (c.shots > 0) {
            EXPECT_THAT(inFlight()[0]->getPosition(), IsAt(100, 100 + c.height)) << c.unit;
        }
        // The next case uses the same troop ids and counts projectiles from none, so it needs a
        // new battle.
        layer->removeFromParent();
        openBattle();
    }
}

TEST_F(SoldierTest, ABlowShowsOnTheEnemyWhenTheSwingEnds) {
    for (const char* effect : {"beattack", "beattack1", "beattack2"}) writeEffect(effect);
    addTroop(21, kInfantry, {500, 100});
    engage(addTroop(1, kInfantry, {100, 100}));
    engage(addTroop(2, kHeavy, {100, 300}));
    step(29);
    // The soldiers stand on this node too but are not counted here, so a sprite found on it is the
    // mark of a blow.
    EXPECT_THAT(childrenOf<engine::Sprite>(layer->ground), IsEmpty());
    step(3);
    const auto heavy = showing(layer->ground, "beattack2");
    ASSERT_THAT(heavy, SizeIs(10));
    EXPECT_THAT(heavy[0]->getPosition(), IsAt(500, 100));
    const auto blows = childrenOf<engine::Sprite>(layer->ground);
    // Ten marks belong to the heavy troop and the other ten to the infantry. The limit of 7.1 just
    // admits an offset of 5 in both directions, whose length is about 7.07.
    EXPECT_THAT(blows, SizeIs(20));
    for (const auto* blow : blows) EXPECT_LT(blow->getPosition().distanceTo({500, 100}), 7.1F);
}

TEST_F(SoldierTest, ArrowsShowAtTheReleaseAndLandAroundTheEnemy) {
    writeEffect("beattack");
    writeEffect("beattack1");
    // With the ground shifted and scaled, its coordinates differ from those of the screen, so
    // mixing up the two would move the impacts away from the enemy.
    layer->ground->setPosition({-30, 70});
    layer->ground->setScale(0.5F);
    addTroop(21, kInfantry, {500, 100});
    engage(addTroop(1, kArchers, {100, 100}));
    step(14);
    // The arrows are in the roster from the start of the attack but stay transparent until the bow
    // is released, some time between frames 14 and 19.
    EXPECT_EQ(inFlight().at(0)->getOpacity(), 0);
    step(5);
    EXPECT_EQ(inFlight().at(0)->getOpacity(), 255);

    // A mark stays for several frames at one place, and the set merges those sightings. Ten
    // distinct places therefore mean ten impacts.
    std::set<std::pair<float, float>> impacts;
    for (int frame = 0; frame < 100; ++frame) {
        step(1);
        for (const char* effect : {"beattack", "beattack1"}) {
            for (const auto* sprite : showing(layer->ground, effect)) {
                impacts.emplace(sprite->getPosition().x, sprite->getPosition().y);
            }
        }
    }
    EXPECT_THAT(impacts, SizeIs(10));
    for (const auto& [x, y] : impacts) EXPECT_TRUE(std::abs(x - 500) <= 50 && std::abs(y - 100) <= 50) << x << ' ' << y;
    EXPECT_THAT(inFlight(), IsEmpty());
    EXPECT_THAT(childrenOf<engine::Sprite>(layer->ground), IsEmpty());
}

TEST_F(SoldierTest, AStoneFliesAnArcAndLandsAtOnceWithoutASpeed) {
    writeEffect("stoneblow");
    const Thrower* stone = launch(EnumAmmoType::Stone, {100, 100}, {500, 100}, 400);
    step(10);
    EXPECT_LT(stone->getRotationX(), 0) << "it points upward";
    step(20);
    EXPECT_THAT(stone->getPosition(), IsAt(225, 175));
    step(25);
    EXPECT_GT(stone->getRotationX(), 0);
    // Lets the stone land, because the loop below expects an empty roster. The pointer to it is
    // not used after this.
    step(30);

    // A flight time cannot be had from distance over speed here, so the projectile lands at its
    // goal within two frames.
    for (const int speed : {0, -5}) {
        launch(EnumAmmoType{7}, {100, 100}, {500, 100}, speed);
        step(2);
        EXPECT_THAT(inFlight(), IsEmpty());
        EXPECT_THAT(showing(layer->ground, "stoneblow").at(0)->getPosition(), IsAt(500, 100));
        step(20);
    }
}

TEST_F(SoldierTest, ALandingDropsTheNewestProjectilesBeyondAHundred) {
    // Start and goal are the same, so this one lands in the first step and sets off the trimming.
    // The others need 400 seconds for their 400 units and are still flying then.
    launch(EnumAmmoType::Stone, {100, 100}, {100, 100}, 400);
    std::vector<engine::WeakRef<Thrower>> slow;
    while (slow.size() < 101) slow.emplace_back(launch(EnumAmmoType::Stone, {100, 100}, {500, 100}, 1));
    step(1);
    // Of 102 projectiles one lands, which leaves 101. The limit of 100 then costs the last one
    // launched, at index 100, and spares index 99.
    EXPECT_THAT(inFlight(), SizeIs(100));
    EXPECT_TRUE(slow[99] && !slow[100]);
}

TEST_F(SoldierTest, AProjectileTakenOutOfTheSceneGivesUpItsPlaceAtTheNextLanding) {
    launch(EnumAmmoType::Stone, {100, 100}, {100, 100}, 400);
    std::vector<engine::WeakRef<Thrower>> slow;
    while (slow.size() < 101) slow.emplace_back(launch(EnumAmmoType::Stone, {100, 100}, {500, 100}, 1));
    slow[0].get()->removeFromParent();  // As a script may: it will never land.
    step(1);
    // The landed one and the removed one both leave the list, 102 - 2 = 100, so nothing exceeds
    // the limit and the newest is not dropped.
    EXPECT_THAT(inFlight(), SizeIs(100));
    EXPECT_TRUE(slow[100]) << "the newest keeps its flight";
}

TEST_F(SoldierTest, ACurveLeadsBackInReverseAndForeshortensASteepShot) {
    auto* node = engine::Node::create();
    scene->addChild(node);
    const engine::Ref<ThrowerBezierBy> curve = ThrowerBezierBy::create(0.5F, {{0, 100}, {0, 0}, {60, 50}}, true);
    // A copy runs, which leaves the curve itself free to supply the reverse later.
    node->runAction(curve->copy());
    step(2);
    EXPECT_LT(node->getScaleX(), 0.5F);
    step(13);
    // Half of the curve's 30 frames have passed, 2 + 13 = 15. The same number of frames in reverse
    // must lead back to this point.
    const Point halfway = node->getPosition();
    step(20);
    EXPECT_THAT(node->getPosition(), IsAt(0, 100));
    node->runAction(curve->reverse());
    step(15);
    EXPECT_THAT(node->getPosition(), IsAt(halfway.x, halfway.y));
}

TEST_F(SoldierTest, FightsOnWithoutAnyPicture) {
    std::filesystem::remove(sandbox.resources() + kBlankPicture);
    Phalanx* troops[] = {addTroop(1, kUnpictured, {100, 100}), addTroop(2, kCatapults, {100, 300}),
                         addTroop(21, kTower, {400, 100})};
    // Twelve hits of 100 exceed the 1000 hit points of a troop, so the last rounds also give
    // orders to the dead. The remainders take every troop through both factions and all four
    // states.
    for (int frame = 0; frame < 12; ++frame) {
        for (Phalanx* troop : troops) {
            troop->addEffectAndChangeNumber(hit(-100));
            troop->setFactionID(1 + frame % 2);
            troop->setActionState(frame % 4);
            troop->setSelected(frame % 2 == 0);
            troop->setEffectShow(kBlankPicture);
            order(troop, troop->getPosition(), troop == troops[2] ? 1 : 21);
        }
        step(30);
    }
    for (const Phalanx* troop : troops) EXPECT_TRUE(troop->isDead());
}

TEST_F(SoldierTest, SoundsKeepToTheirSpacingTheScreenAndTheSwitch) {
    // Every sound that starts sets the volume of the effects to its own.
    const auto plays = [](const VideoInfo& sound, Point source = {}) {
        // The volume starts at 0, so a refused sound leaves it there and cannot be taken for one
        // with a volume of 0.5.
        engine::Audio::getInstance()->setEffectsVolume(0);
        MusicPlayer::sharedEngine()->playingActionMusic(sound, source);
        return engine::Audio::getInstance()->getEffectsVolume() == sound.vol;
    };
    const VideoInfo spaced{.id = 1, .url = "a.mp3", .spacing = 2, .vol = 0.5F};
    const VideoInfo free{.id = 2, .url = "b.mp3", .spacing = 0};

    EXPECT_FALSE(plays(spaced, {-1, 0}) || plays(spaced, {0, 721}));
    LuaCppGlobal::getInstance()->setSoundSwitch(false);
    EXPECT_FALSE(plays(spaced));
    LuaCppGlobal::getInstance()->setSoundSwitch(true);
    // A spacing of 2 lets two calls through. The muted call was the first and this is the second,
    // so the next is refused. The two from outside the screen did not count, or this one would be
    // refused already.
    EXPECT_TRUE(plays(spaced));
    EXPECT_FALSE(plays(spaced)) << "the silent one counts";
    EXPECT_TRUE(plays(free) && plays(free) && plays(free));
    // The spacing runs on real time, so stepping frames would not end it.
    std::this_thread::sleep_for(std::chrono::milliseconds(1010));
    EXPECT_TRUE(plays(spaced));
    EXPECT_EQ(log.count("music/backgroundMusic/panel/a.mp3"), 1);
}

}  // namespace
