/*
 * Plays a short recorded battle over and over and lets a script interfere at a chosen moment:
 * remove the layer, strip its tree, call its functions or begin another battle. eventful() makes
 * the recording, the Lua function play() opens it and calls mischief() when the moment comes, and
 * atEveryMoment repeats this for the rows of kMoments, checking that the layer and a troop are
 * freed and the time scale is 1 again. The last tests arrange their own moment, for cases the
 * table does not cover.
 */
#include "BattleTest.h"

// Scripts may do anything from inside an event. These tests say most under AddressSanitizer.
namespace {

using namespace support;
using engine::WeakRef;

/// Brings about every event but the map's failure: a hit, a skill of the player, the selected troop's death, the end.
Replay eventful() {
    Replay replay = skirmish();
    // Team 2 loses 10 troops here and 1 in the next frame, which makes the 89 of 100 that two
    // tests below expect.
    replay.addFrame(blow(21, 2, 10) + "2_3_2_-1_5_21_3_10_10;");
    replay.addFrame(blow(1, 21, 30) + blow(1, 2, 1));
    // Set after addFrame, which clears skillID in the copy, so the skill is in this frame alone.
    replay.team(1).skillID = 7;
    replay.addFrame(blow(21, 1, 100));
    // The blow of 100 and the empty team stand in the same frame, and the frames added afterwards
    // inherit the zero.
    replay.team(1).total = 0;
    replay.addFrames(2);
    replay.team(21).total = 0;
    return replay;
}

/// Plays the battle to its result, and calls `mischief` once, at `moment`: an event id, or the word "skill".
constexpr char kPlayer[] = R"(
    function play(moment, fromTheStart)
        local armed = fromTheStart
        local function arrive(here)
            if armed and here == moment then
                armed, done = false, true
                mischief()
            end
        end
        done, gone = false, false
        for id = 0, 20 do on[id] = function() assert(not gone, 'event ' .. id .. ' after the removal'); arrive(id) end end
        on[1] = function()
            layer:startUpdateFight()
            layer:setRunSpeed(6)
            arrive(1)
            armed = not done
        end
        on[20] = function()
            arrive(20)
            if not gone then layer:readyReleaseSkill() end
        end
        SkillBaseAction:registerLoadSkillScriptHandler(function(_, action)
            action:retain()
            action:skillActionStart()
            arrive('skill')
            scene:scheduleOnce('finish', function() action:skillActionFinish(); action:release() end, 0.05)
        end)
        open('replay.xml')
    end
)";

// The event is Lua source pasted into the call of play(), which is why 'skill' carries its own
// quotes. Without fromTheStart the script is armed only after event 1 has been handled, so an
// event that also comes while loading is caught in the battle itself.
struct Moment {
    const char* event;
    bool fromTheStart;
};

/// Some events come both while the troops are built and in the battle.
constexpr Moment kMoments[] = {
    {"15", true},  {"5", true},   {"7", true},   {"11", true},  {"16", true},       {"6", true},   {"14", true},
    {"8", true},   {"1", true},   {"2", false},  {"3", false},  {"4", false},       {"5", false},  {"7", false},
    {"8", false},  {"11", false}, {"12", false}, {"13", false}, {"14", false},      {"17", false}, {"18", false},
    {"19", false}, {"20", false}, {"9", false},  {"10", false}, {"'skill'", false},
};

class BattleMischief : public BattleTest {
protected:
    static constexpr int kWholeBattle = 400;

    BattleMischief() {
        game.write("replay.xml", eventful().text());
        game.run(kPlayer);
    }

    /// Afterwards the layer must be gone, with all its troops, and time must run as usual.
    void atEveryMoment(
        const std::string& mischief, const std::function<void()>& check = [] {}) {
        // The text becomes the body of a global Lua function, which play() looks up when the
        // moment comes.
        game.run("function mischief() " + mischief + " end");
        for (const auto& [event, fromTheStart] : kMoments) {
            SCOPED_TRACE(std::string("at ") + event + (fromTheStart ? " while loading" : ""));
            // Gives for example "play(15, true)" or "play('skill')".
            game.run(std::string("play(") + event + (fromTheStart ? ", true)" : ")"));
            // Held weakly, since the mischief may free the layer at any step from here on.
            const WeakRef<FightingLayer> battle(layer());
            // Mischief while loading ends the wait through done; for the later moments event 1
            // ends it.
            ASSERT_TRUE(game.stepUntil("done or count[1] > 0"));
            const WeakRef<Phalanx> firstTroop(battle ? battle->getPhalanxByTeamId(1) : nullptr);
            // A layer that the script has taken away would never get through its countdown.
            if (battle && game.holds("not gone")) awaitCountdown();
            game.step(kWholeBattle);
            // Without this a moment that never came would pass as survived.
            EXPECT_TRUE(game.holds("done"));
            check();

            // For mischief that leaves the layer in place; the step after it gives the engine a
            // frame to let go.
            if (battle) battle->removeFromParent();
            game.step();
            EXPECT_EQ(worldTimeScale(), 1);
            EXPECT_EQ(battle.get(), nullptr);
            EXPECT_EQ(firstTroop.get(), nullptr);
        }
    }
};

TEST_F(BattleMischief, RemovingTheLayer) {
    // This check runs before the helper's own clean-up, so the script's removal alone must have
    // restored the time scale.
    atEveryMoment("layer:removeFromParent(); gone = true", [] { EXPECT_EQ(worldTimeScale(), 1); });
}

TEST_F(BattleMischief, RemovingTheLayerWithoutCleanUp) {
    atEveryMoment(R"(for id = 0, 20 do hud:unregisterFightScriptHandler(id) end
                     layer:removeFromParent(false)
                     gone = true)");
}

// Goes down to the leaves first and takes child 1 each time, because the rest move up after a
// removal. The flag gone stays false, so events may still arrive from the stripped layer.
TEST_F(BattleMischief, TakingItsTreeApart) {
    atEveryMoment(R"(
        local function strip(node)
            while node:getChildCount() > 0 do
                strip(node:getChild(1))
                node:getChild(1):removeFromParent()
            end
        end
        strip(layer))");
}

TEST_F(BattleMischief, CallingAllItsFunctions) {
    // The calls pause and stop the battle in between; the last two set it going again, or it would
    // not reach its result within kWholeBattle.
    atEveryMoment(R"(
        layer:pauseFightByMenu(true); layer:setRunSpeed(0); layer:useSkill(1); layer:allFighting()
        layer:setAutoUseSkill(true); layer:setFocusPhalanxId(2); layer:setCameraPhalanxId(3)
        layer:readyReleaseSkill(); layer:initBattleMap('field.jpg'); layer:startUpdateFight()
        layer:resumeFightByMenu(true); layer:setRunSpeed(6))",
                  [this] {
                      // Event 10 must come once although startUpdateFight was called again; 89 is
                      // 100 - 10 - 1.
                      EXPECT_EQ(count(10), 1);
                      EXPECT_EQ(troop(2).getBlood(), 89) << "each blow counts once";
                  });
}

TEST_F(BattleMischief, RemovalWhileThePictureIsDecodedSendsNothingMore) {
    game.run("open('replay.xml')");
    const WeakRef<FightingLayer> battle(layer());
    ASSERT_TRUE(game.stepUntil("count[15] == 1"));
    // The script changes the time scale itself, so the 1 expected below shows that the removal
    // resets it.
    game.run("Director:getInstance():getScheduler():setTimeScale(3); layer:removeFromParent()");
    game.step();
    EXPECT_EQ(battle.get(), nullptr);
    EXPECT_EQ(worldTimeScale(), 1);

    game.run("open('replay.xml')");
    awaitCountdown();
    // Of events 0 and 1 a single 1 is expected: no map failure, and no second countdown from the
    // removed layer.
    EXPECT_EQ(heard("0, 1"), "1()");
}

TEST_F(BattleMischief, ALayerThatIsKeptStopsWithItsScene) {
    // The extra reference keeps the layer alive outside the scene after event 9; it must not go on
    // to event 10 there.
    game.run("function mischief() layer:retain(); layer:removeFromParent(false) end; play(9)");
    ASSERT_TRUE(game.stepUntil("done"));
    game.step(kWholeBattle);
    EXPECT_EQ(worldTimeScale(), 1);
    EXPECT_EQ(count(10), 0);

    game.run("scene:addChild(layer)");
    // Back in the scene the layer slows time again, and a change of scene must undo that as
    // removal did.
    EXPECT_EQ(worldTimeScale(), 0.2F);
    game.run("Director:getInstance():runScene(Scene:create())");
    game.step(kWholeBattle);
    EXPECT_EQ(worldTimeScale(), 1);
    EXPECT_EQ(count(10), 0);
}

TEST_F(BattleMischief, TheNextBattleMayBeginInsideAnEventOfTheLast) {
    // The inner play() names no moment, and no event equals nil, so the mischief does not repeat
    // itself in the second battle.
    game.run("function mischief() layer:removeFromParent(); play() end; play(9)");
    ASSERT_TRUE(game.stepUntil("count[10] == 1"));
    // One event 16 for each of the four teams of skirmish(), as in a single battle.
    EXPECT_EQ(count(16), 4);
    EXPECT_EQ(troop(2).getBlood(), 89);
}

TEST_F(BattleMischief, RemovalFromAPinch) {
    start(skirmish());
    game.touchAll(engine::TouchPhase::Began, {{100, 100}, {200, 100}});
    game.run("on[19] = function() layer:removeFromParent() end");
    // The fingers part from 100 to 200, which brings event 19 and removes the layer during the
    // touch. The Ended touches then arrive for a layer that is no longer there.
    game.touchAll(engine::TouchPhase::Moved, {{100, 100}, {300, 100}});
    game.touchAll(engine::TouchPhase::Ended, {{100, 100}, {300, 100}});
    EXPECT_EQ(layer(), nullptr);
}

}  // namespace
