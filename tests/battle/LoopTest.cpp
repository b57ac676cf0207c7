/*
 * Plays scripted battles through the fighting layer and checks its clock, pauses, skills, losses
 * and ending. A test builds a Replay, hands it to load or start, moves the game on with game.step,
 * and then looks at troops, at nodes or at the numbered events that the Lua scripts received. At
 * speed 1 a battle frame lasts 30 display frames, so 120 of them show 4, which is the yardstick of
 * the pace checks. Tests that loop over several battles remove the layer after each one, so that
 * the next case starts with a layer of its own.
 */
#include <cmath>

#include "BattleTest.h"
#include "Maps.h"

namespace {

using namespace support;
using engine::Point;

class BattleLoop : public BattleTest {
protected:
    /// Team 1 marches for a hundred frames.
    static Replay march() {
        Replay replay = skirmish();
        for (int i = 0; i < 100; ++i) {
            // team() edits the newest frame, which carries on from the one before it. Each move
            // therefore has to follow its addFrame, and the moves add up: after 100 frames nX is
            // 2000 lower.
            replay.addFrame();
            replay.team(1).nX -= 20;
        }
        return replay;
    }
    /// Team 1 casts its skill on team 21 in frame 2.
    static Replay skillInFrameTwo() {
        Replay replay = skirmish();
        // The blow and the skill belong to the same frame, because the skill number is set before
        // further frames are added.
        replay.addFrame(blow(1, 21, 30));
        replay.team(1).skillID = 7;
        replay.addFrames(20);
        return replay;
    }
    // Measuring moves the game on, so successive calls share one clock. Display frames left over
    // from one call count towards the next battle frame: 29 show nothing, and 91 more complete 120
    // and show 4.
    int framesShownIn(int displayFrames) {
        const int before = shownFrame();
        game.step(displayFrames);
        return shownFrame() - before;
    }
    // Costs one display frame, which also counts towards the next battle frame. It watches troop 1
    // alone, so the replay has to keep that troop marching.
    bool troopsWalk() {
        const Point before = troop(1).getPosition();
        game.step();
        return troop(1).getPosition() != before;
    }
};

TEST_F(BattleLoop, TheRunSpeedScalesTheClock) {
    start(march());
    EXPECT_EQ(framesShownIn(29), 0);
    EXPECT_EQ(framesShownIn(91), 4);
    // The fraction is dropped: 2.9 acts as 2, which gives 8 battle frames in 120 display frames,
    // halves the 0.5 that event 18 reports at speed 1, and sets the troop's time scale to 2.
    game.run("layer:setRunSpeed(2.9)");
    EXPECT_EQ(framesShownIn(120), 8);
    EXPECT_EQ(game.number("last[18][3]"), 0.25);
    EXPECT_EQ(troop(1).getTimeScale(), 2);

    // Zero reaches the troops, which stand still, but not the clock, which goes on at speed 2.
    game.run("layer:setRunSpeed(0)");
    EXPECT_EQ(framesShownIn(120), 8) << "the clock keeps its last speed";
    EXPECT_FALSE(troopsWalk());
}

// The speed is applied once when it is set and once more by the start, so 2 gives 4 x 2 x 2 = 16
// battle frames in 120 display frames.
TEST_F(BattleLoop, ASpeedSetBeforeTheStartCountsTwice) {
    load(march());
    game.run("layer:setRunSpeed(2); layer:startUpdateFight()");
    EXPECT_EQ(framesShownIn(120), 16);
}

// Zero and negative speeds before the start fall back to speed 1, with 4 battle frames in 120
// display frames and 0.5 in event 18.
TEST_F(BattleLoop, AStartWithoutSpeedKeepsTheUsualPace) {
    for (const std::string speed : {"0", "-3"}) {
        load(march());
        game.run("layer:setRunSpeed(" + speed + "); layer:startUpdateFight()");
        EXPECT_EQ(framesShownIn(120), 4);
        EXPECT_EQ(game.number("last[18][3]"), 0.5);
        // A division by a zero speed would show up here as an infinite or undefined position.
        EXPECT_TRUE(std::isfinite(troop(1).getPosition().length()));
        game.run("layer:removeFromParent()");
    }
}

TEST_F(BattleLoop, AScriptsEarlierUpdateRunsAheadOfTheBattleFrame) {
    game.run(R"(ticker, ticks = Node:create(), 0
                scene:addChild(ticker)
                ticker:scheduleUpdate(function() ticks = ticks + 1 end))");
    // The ticker has to be scheduled before the battle starts, since the test is about which of
    // the two updates comes first. Were the battle's first, ticksAtFrame would be one behind ticks
    // by the end of that display frame.
    start(march());
    game.run("on[5] = function() ticksAtFrame = ticks end");
    ASSERT_TRUE(game.stepUntil("ticksAtFrame ~= nil"));
    EXPECT_TRUE(game.holds("ticksAtFrame == ticks")) << "in the display frame of the battle frame";
    EXPECT_TRUE(troopsWalk());
}

// Each step covers a tenth of the remaining way times the run speed. At speed 1 a shift of 100
// gives 10, then 9 of the remaining 90, then 8.1 of 81. At 15 the factor is 1.5, so the panel
// overshoots to 150, comes back to 75 and closes in until it snaps to 100 from 3.125 away. From 20
// on the factor is at least 2 and the swings would never shrink, so the panel jumps straight to
// its troop.
TEST_F(BattleLoop, APanelGlidesByTheRunSpeedUntilItWouldSwingAway) {
    const struct {
        int speed;
        float move;
        bool hasEnemy;               // Which holds a far panel to 20 px x 0.1 x the run speed per step.
        std::vector<float> offsets;  // From where it stood, after each display frame.
    } cases[] = {{1, 100, false, {10, 19, 27.1F}}, {15, 100, false, {150, 75, 112.5F, 93.75F, 103.125F, 100}},
                 {20, 100, false, {100, 100}},     {25, 100, false, {100, 100}},
                 {1, 100, true, {2, 4, 6}},        {25, 1000, true, {50, 100, 150}}};
    for (const auto& [speed, move, hasEnemy, offsets] : cases) {
        SCOPED_TRACE(testing::Message() << speed << (hasEnemy ? " with an enemy" : ""));
        Replay replay;
        replay.addTeam(1, 2200, 2200);
        replay.addFrames(3);
        load(replay);
        // Pausing the troops as well keeps troop 1 in place, and 120 display frames let the panel
        // come to rest. The shift made by hand below is then the only thing that the panel reacts
        // to.
        game.run("layer:setRunSpeed(" + std::to_string(speed) + "); layer:pauseUpdateFight(true)");
        game.step(120);
        const Point from = troop(1).getPhalanxInfo()->getPosition();
        if (hasEnemy) troop(1).getPhalanxInfo()->setEnemyID(2);
        troop(1).setPosition(troop(1).getPosition() + Point{move, 0});
        for (const float offset : offsets) {
            game.step();
            EXPECT_NEAR(troop(1).getPhalanxInfo()->getPosition().x - from.x, offset, 0.01F);
            EXPECT_EQ(troop(1).getPhalanxInfo()->getPosition().y, from.y);
        }
        game.run("layer:removeFromParent()");
    }
}

TEST_F(BattleLoop, ATroopWithANegativeMaximumKeepsHalfItsSoldiers) {
    Replay replay = skirmish();
    // A negative maximum makes the share of living soldiers negative, so the lower limit of half
    // the soldiers decides. Troop 2 gets 6 x 1000 / -100 = -60, which also becomes 3.
    replay.team(1).maxtotal = replay.team(2).maxtotal = replay.team(3).maxtotal = -100;
    replay.team(2).total = 1000;
    replay.team(3).total = -50;
    replay.addFrame(blow(21, 1, 30) + blow(21, 2, 990));
    replay.addFrames(3);
    start(replay);
    game.step();
    EXPECT_EQ(troop(1).getAllSoldiers().size(), 3U) << "6 x 100 / -100 is raised to half of 6";
    EXPECT_EQ(troop(2).getAllSoldiers().size(), 3U);
    EXPECT_TRUE(troop(3).getAllSoldiers().empty() && troop(3).isDead()) << "it has no hit points";

    // The blows leave 100 - 30 = 70 and 1000 - 990 = 10 hit points. Neither loss takes a soldier
    // away, since both troops already stand at the lower limit.
    game.step(kBattleFrame);
    EXPECT_EQ(troop(1).getBlood(), 70);
    EXPECT_EQ(troop(1).getAllSoldiers().size(), 3U);
    EXPECT_EQ(troop(2).getBlood(), 10);
    EXPECT_EQ(troop(2).getAllSoldiers().size(), 3U);
    EXPECT_FALSE(troop(1).isDead() || troop(2).isDead());
}

TEST_F(BattleLoop, PausesNestButTheMenusDoesNot) {
    start(march());
    game.step(kBattleFrame + 1);
    // The argument says whether the troops stop too. With false only the battle clock is held, and
    // the troops walk on towards their last target.
    game.run("layer:pauseUpdateFight(false)");
    EXPECT_TRUE(troopsWalk());
    game.run("layer:pauseFightByMenu(true); layer:pauseFightByMenu(true)");
    EXPECT_FALSE(troopsWalk());
    // The troops walk again, yet the clock stays held: the pause made above with pauseUpdateFight
    // is still in force and needs its own resume.
    game.run("layer:resumeFightByMenu(true); layer:resumeFightByMenu(true)");
    EXPECT_TRUE(troopsWalk());
    EXPECT_EQ(framesShownIn(120), 0);
    game.run("layer:resumeUpdateFight(false)");
    EXPECT_EQ(framesShownIn(120), 4);

    LogCapture log;
    // The first resume lifts the last pause but leaves the troops' count at 1, which is logged and
    // put right, so the troops walk. The second takes the pause count below zero, which is logged
    // too. The count goes back to 0, for at -1 the pause that follows would only reach 0 and the
    // clock would run on.
    game.run("layer:pauseUpdateFight(true); layer:resumeUpdateFight(false); layer:resumeUpdateFight(false)");
    EXPECT_EQ(log.count("!isPhalanxPause && m_phalanxPauseCount != 0"), 1);
    EXPECT_EQ(log.count("m_pauseCount < 0"), 1);
    EXPECT_TRUE(troopsWalk());
    game.run("layer:pauseUpdateFight(true)");
    EXPECT_EQ(framesShownIn(120), 0) << "a resume too many is not saved up";
}

TEST_F(BattleLoop, UnevenResumesAreLoggedAndLeaveBothCountsSound) {
    const char* const complaints[] = {"m_pauseCount < 0", "m_phalanxPauseCount < 0",
                                      "isPhalanxPause && m_phalanxPauseCount != 1",
                                      "!isPhalanxPause && m_phalanxPauseCount != 0"};
    const struct {
        std::string calls;
        std::string complaint;
        bool troopsWalk;
        // Which complaint appears depends on whether the resume lifts the last pause. After one
        // pause it does, so the mismatch with the troops' count is reported. After two a pause
        // remains, so the troops' count falling below zero is reported and the clock stays held.
        int framesIn120;
    } cases[] = {
        {"pauseUpdateFight(false); layer:resumeUpdateFight(true)", complaints[2], true, 4},
        {"pauseUpdateFight(false); layer:pauseUpdateFight(false); layer:resumeUpdateFight(true)", complaints[1], true,
         0},
        {"pauseUpdateFight(true); layer:pauseUpdateFight(true); layer:resumeUpdateFight(true)", "", false, 0},
    };
    for (const auto& [calls, complaint, walk, frames] : cases) {
        SCOPED_TRACE(calls);
        start(march());
        game.step(kBattleFrame + 1);
        const LogCapture log;
        game.run("layer:" + calls);
        // Going through all four complaints also proves that no second one accompanies the
        // expected one. The empty string of the last case matches none of them.
        for (const char* line : complaints) EXPECT_EQ(log.count(line), line == complaint ? 1 : 0) << line;
        EXPECT_EQ(troopsWalk(), walk);
        EXPECT_EQ(framesShownIn(120), frames);
        game.run("layer:removeFromParent()");
    }
}

TEST_F(BattleLoop, APlayersSkillHoldsItsFrameForThePrompt) {
    start(skillInFrameTwo());
    // Four battle frames' worth of steps bring only the prompt, event 20. Events 5 and 7 of the
    // skill's frame are held back until a script calls readyReleaseSkill.
    game.step(4 * kBattleFrame);
    EXPECT_EQ(heard("5, 7, 20"), "20(1)");
    game.step();
    EXPECT_EQ(heard("3, 4"), "3({})");

    // The menu pauses while the prompt is open. The first call plays the held frame at once, and
    // troop 21 drops from 100 to 70. The second has no prompt left to answer and must not take
    // away a pause that it does not own.
    game.run("layer:pauseFightByMenu(false); layer:readyReleaseSkill(); layer:readyReleaseSkill()");
    EXPECT_EQ(heard("5, 7, 13"), "7(21,70,100) 5(998) 13(1,true) 13(2,false) 13(3,false) 13(21,true)");
    EXPECT_EQ(framesShownIn(120), 0) << "the second call has not lifted the menu's pause";
    game.run("layer:resumeFightByMenu(false); heard()");
    game.step();
    EXPECT_EQ(heard("3, 4"), "4()");
    EXPECT_EQ(framesShownIn(120), 4);
}

TEST_F(BattleLoop, EachKindOfEffectReachesItsTroop) {
    Replay replay = skirmish();
    // The first number of a record is its kind and the second a team. Kinds 1 to 3 hit that team,
    // while kind 4 hits the caster in the sixth place: the -8 goes to troop 21 and not to troop 3.
    // Kind 5 changes nothing. The amounts are powers of two, so that a wrongly routed record shows
    // in the hit points: troop 1 would stand at 83 instead of 99 if the last one counted.
    replay.addFrame("1_1_2_-1_55_21_6_0_0;2_2_2_-2_0_21_0_0_0;3_3_2_-4_0_21_0_0_0;4_3_2_-8_0_21_0_0_0;5_1_2_-16_0_21;");
    replay.team(21).btFactionID = 1;
    replay.team(21).length = 9;
    start(replay);
    game.run("on[8] = function(team) if team.teamID == 21 then heard() end end");
    game.step(kBattleFrame);

    EXPECT_EQ(troop(1).getBlood(), 99);
    EXPECT_EQ(troop(2).getBlood(), 98);
    EXPECT_EQ(troop(3).getBlood(), 96);
    EXPECT_EQ(troop(21).getBlood(), 92);
    EXPECT_EQ(troop(21).getTargetTeamId(), 1) << "it turns to the enemy that it hits";
    EXPECT_TRUE(game.holds("last[8][1].length == 9 and last[8][3] == 1 and last[8][4] == 121 and last[8][5] == true"));
    game.run("cast = last[8][2][1]");
    // Of the five records the scripts receive just the one of kind 1, with its fields under these
    // names.
    EXPECT_EQ(game.text("table.concat({#last[8][2], cast.teamID, cast.buffType, cast.buffNum, cast.effectID, "
                        "cast.casterId, cast.effectTimeLeft}, ' ')"),
              "1 1 2 -1 55 21 6");
}

TEST_F(BattleLoop, EveryRecordOfASkillCountsThoughItRepeatsAnother) {
    Replay replay = skirmish();
    const std::string hitOn1 = "1_1_2_-30_55_21_0_0_0;";
    // The first two records are identical and both count, so troop 1 falls to 100 - 30 - 30 = 40.
    // Dropping duplicates would leave it at 70.
    replay.addFrame(hitOn1 + hitOn1 + "1_2_2_-30_55_21_0_0_0;1_3_2_-20_55_21_0_0_0;");
    start(replay);
    game.step(kBattleFrame);

    EXPECT_EQ(troop(1).getBlood(), 40) << "the hit points follow the records alone";
    EXPECT_EQ(troop(2).getBlood(), 70);
    EXPECT_EQ(troop(3).getBlood(), 80);
    EXPECT_EQ(game.number("#last[8][2]"), 4) << "the scripts hear every record";
}

TEST_F(BattleLoop, TheEndIsShownSlowlyOnTheCityThatFell) {
    Replay replay = skirmish();
    replay.addTeam(22, 2600, 2600, kCity);
    replay.addTeam(23, 1800, 2000);
    replay.addFrame();
    // All three enemies fall in the same frame, which ends the battle. Troop 22 is the only city
    // among them and neither the first nor the last to fall, so a picture centred on it can't be a
    // coincidence of order.
    replay.team(21).total = replay.team(22).total = replay.team(23).total = 0;
    replay.addFrames(3);
    start(replay);

    game.step(kBattleFrame);
    EXPECT_EQ(heard("9, 10, 17"), "17(21) 17(22) 17(23) 9()");
    EXPECT_EQ(worldTimeScale(), 0.2F);
    // The slowed ending lasts about 300 display frames: after 298 event 10 has not come, and 3
    // more bring it once and set the time scale back to 1.
    game.step(298);
    EXPECT_EQ(heard("5, 10"), "");
    EXPECT_LT(troop(22).convertToWorldSpace({}).distanceTo({640, 360}), 1);

    game.step(3);
    EXPECT_TRUE(game.holds("count[10] == 1 and #last[10][1] == 2 and #last[10][1][1] == 16 and #last[10][1][2] == 16"));
    EXPECT_EQ(worldTimeScale(), 1);
    game.run("heard()");
    // The replay has frames left, but nothing of them may be shown once the result is out.
    game.step(120);
    EXPECT_EQ(heard("2, 4, 5, 9, 10, 19"), "");
}

TEST_F(BattleLoop, TheEndFollowsTheFirstCityToFallOrElseTheLastTroop) {
    const struct {
        UnitType second;
        UnitType third;
        // Troops fall in the order 21, 22, 23. Without a city the last one is followed, and with
        // two cities the first of them. A stronghold counts as neither, so in the last case the
        // camera takes 22 although 23 falls after it.
        int followed;
    } cases[] = {{kInfantry, kInfantry, 23}, {kCity, kCity, 22}, {kInfantry, kStronghold, 22}};
    for (const auto& [second, third, followed] : cases) {
        SCOPED_TRACE(followed);
        Replay replay = skirmish();
        replay.addTeam(22, 2600, 2600, second);
        replay.addTeam(23, 1800, 2000, third);
        replay.addFrame();
        replay.team(21).total = replay.team(22).total = replay.team(23).total = 0;
        replay.addFrames(3);
        start(replay);
        game.step(kBattleFrame + 120);
        for (const int teamId : {21, 22, 23}) {
            const float offCentre = troop(teamId).convertToWorldSpace({}).distanceTo({640, 360});
            EXPECT_EQ(offCentre < 1, teamId == followed) << teamId;
        }
        game.run("layer:removeFromParent()");
        game.step();
    }
}

TEST_F(BattleLoop, TheSelectionPassesOnWhenItsTroopDies) {
    Replay replay = skirmish();
    replay.addTeam(4, 2500, 2500, kStronghold);
    replay.addFrame(blow(21, 1, 100));
    replay.team(1).total = 0;
    replay.addFrames(5);
    start(replay);
    game.step(2 * kBattleFrame);
    // The selection ends on troop 3. Team 4 is never offered, although it is alive: it is a
    // stronghold.
    EXPECT_EQ(heard("14"), "14(2) 14(3)");
    EXPECT_FALSE(troop(2).isSelected());
    EXPECT_TRUE(troop(3).isSelected());

    // A dead troop, an unknown number and nil are all passed over without an event, so the list
    // below starts with 21.
    game.run("layer:setFocusPhalanxId(1); layer:setFocusPhalanxId(9); layer:setTeamSelected(nil)");
    // The handler selects troop 2 while the selection of 21 is still being announced. The inner
    // choice must win, so the outer call may not mark 21 after its event has returned.
    game.run("on[14] = function(id) if id == 21 then layer:setFocusPhalanxId(2) end end; layer:setFocusPhalanxId(21)");
    EXPECT_EQ(heard("14"), "14(21) 14(2)");
    EXPECT_FALSE(troop(21).isSelected());
    EXPECT_TRUE(troop(2).isSelected());
}

TEST_F(BattleLoop, AScriptSelectsATroopThatItKnowsOnlyAsANode) {
    start(march());
    // The tag lets the script find the troop by walking the node tree. What it finds there has to
    // pass as a 'Phalanx' and equal its own cast.
    troop(21).setTag(4242);
    game.run(R"(
        function find(node)
            for position = 1, node:getChildCount() do
                local child = node:getChild(position)
                local found = child:getTag() == 4242 and child or find(child)
                if found then return found end
            end
        end
        layer:setTeamSelected(find(layer))
        assert(tolua.cast(find(layer), "Phalanx") == find(layer)))");
    EXPECT_TRUE(troop(21).isSelected());
    EXPECT_NE(game.errorOf("layer:setTeamSelected(Node:create())").find("'Phalanx' expected"), std::string::npos);

    game.run("troop = find(layer); layer:removeFromParent()");
    game.step();
    // The script's variable outlives the troop. Once the troop is gone the variable reads as null,
    // and passing it on has to give a Lua error instead of reaching freed memory.
    game.run("open('replay.xml'); collectgarbage()");
    EXPECT_TRUE(game.holds("tolua.isnull(troop)"));
    EXPECT_THAT(
        game.errorOf("layer:setTeamSelected(troop)"),
        testing::EndsWith("error in function 'setTeamSelected'.\n     argument #2 is 'Node'; 'Phalanx' expected.\n"));
}

TEST_F(BattleLoop, GatesAndBuildingsShowWhoHoldsThem) {
    // Told apart by their widths.
    game.writePng("gate/21101.png", 2, 1, {});
    game.writePng("gate/21112.png", 3, 1, {});
    game.writePng("gate/4203.png", 4, 1, {});
    game.writePng("gate/4204.png", 5, 1, {});
    Replay replay = skirmish();
    replay.addTeam(22, 1800, 1800, kGate).Index = kGateCell;
    replay.addTeam(23, 1000, 1000, kStronghold).Index = kStrongholdCell;
    replay.addTeam(24, 900, 900, kStronghold);
    replay.addFrame();
    replay.team(1).nX = replay.team(1).nY = 1810;
    replay.team(23).btFactionID = 1;
    replay.addFrames(2);
    // The gate falls here. Before that team 1 has stood next to it for three frames, and
    // stronghold 23 has changed to faction 1, which turns its picture from 4203 to 4204.
    replay.addFrame(blow(1, 22, 100));
    replay.addFrame();
    start(replay);

    const engine::Node& field = *layer()->phalanxGetPhalanxNode();
    const auto widthOf = [&](int teamId) { return field.getChildByTag(4000 + teamId)->getContentSize().width; };
    EXPECT_EQ(widthOf(22), 2) << "open for a friend";
    EXPECT_EQ(widthOf(23), 4);
    EXPECT_EQ(field.getChildByTag(4024), nullptr) << "the map has no building there";
    // Stops one display frame short of the blow, so the gate is seen shut but still whole. Its
    // width of 1 belongs to none of the four pictures written above.
    game.step(4 * kBattleFrame - 1);
    EXPECT_EQ(widthOf(22), 1) << "shut to an enemy";
    EXPECT_EQ(widthOf(23), 5);
    game.step(2 * kBattleFrame);
    EXPECT_EQ(widthOf(22), 3);
}

TEST_F(BattleLoop, ASpotlightLiftsTheSkillsTroopsAndStopsTheBattle) {
    Replay replay = skillInFrameTwo();
    start(replay);
    // The prompt is answered from within its own event, so the skill starts without a wait. The
    // loader keeps the action in a global, which lets the test start and finish it by hand.
    game.run(R"(on[20] = function() layer:readyReleaseSkill() end
                SkillBaseAction:registerLoadSkillScriptHandler(function(_, action) skill = action end))");
    game.step(kBattleFrame);
    const engine::Node* field = layer()->phalanxGetPhalanxNode();
    const engine::Node* groundEffects = layer()->phalanxGetShowBottomEffectNode()->getParent();
    const engine::Node* soldier = troop(21).getAllSoldiers().back();
    const int depth = soldier->getZOrder();

    game.run("skill:skillActionStart()");
    EXPECT_EQ(framesShownIn(120), 0);
    // Troop 1 and the soldiers of troop 21 move to another parent, while troop 2, which has no
    // part in the skill, stays. The soldiers keep their depth, and with it their order among each
    // other.
    EXPECT_NE(troop(1).getParent(), field);
    EXPECT_EQ(troop(2).getParent(), field);
    EXPECT_EQ(soldier->getParent(), troop(1).getParent());
    EXPECT_EQ(soldier->getZOrder(), depth);
    EXPECT_EQ(groundEffects->getZOrder(), 6);

    layer()->phalanxDead(&troop(21));  // Takes it off the list of those to be lifted.
    // The soldiers of troop 21 have to return to the field even though their troop has left the
    // list, or they would stay above the battle.
    game.run("skill:skillActionFinish()");
    EXPECT_EQ(troop(1).getParent(), field);
    EXPECT_EQ(soldier->getParent(), field);
    EXPECT_EQ(groundEffects->getZOrder(), 2);
    EXPECT_EQ(troop(21).getBlood(), 70);
    EXPECT_EQ(framesShownIn(120), 4);
}

TEST_F(BattleLoop, AFinishWithoutAStartLiftsNoPause) {
    start(skillInFrameTwo());
    game.run(R"(on[20] = function() layer:readyReleaseSkill() end
                SkillBaseAction:registerLoadSkillScriptHandler(function(_, action) skill = action end))");
    game.step(kBattleFrame);
    // The action was never started and so holds no pause. Finishing it must leave the menu's pause
    // alone.
    game.run("layer:pauseFightByMenu(true); skill:skillActionFinish()");
    EXPECT_EQ(framesShownIn(120), 0);
}

}  // namespace
