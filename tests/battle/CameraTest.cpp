/*
 * Checks where the battle's camera and the troops' panels end up after touches, script calls and
 * set layouts. The fixture's helpers read positions from the layer's nodes, on a screen whose
 * middle is (640, 360), over a picture 2048 wide and high. The tests of panning and zooming freeze
 * the battle first, so that a change in the readings comes from the camera alone. The last test
 * calls the layout functions without a battle.
 */
#include "BattleTest.h"
#include "battle/PanelLayout.h"

namespace {

using namespace support;
using engine::Point;
using engine::TouchPhase;

// Takes the distance, not each axis: a point that is off by (0.1, 0.1) is 0.14 away and fails.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ")";
    return arg.distanceTo({static_cast<float>(x), static_cast<float>(y)}) < 0.11F;
}

class BattleCamera : public BattleTest {
protected:
    static Point offset() { return layer()->phalanxGetShowEffectNode()->getPosition(); }
    // The scale sits on the parent of the node that offset() reads, so offsets count in unscaled
    // units: a drag of 30 at scale 1.5 shifts the offset by 20.
    static float scale() { return layer()->phalanxGetShowEffectNode()->getParent()->getScaleX(); }
    static Point onScreen(int teamId) { return troop(teamId).convertToWorldSpace({}); }
    static Point panelOffset(int teamId) { return troop(teamId).getPanelPosition() - troop(teamId).getPosition(); }

    // Keeps the middle of the two fingers at the screen's centre, so only the gap changes. The
    // expected scales grow by 0.2 for 100 more of gap, between the limits 0.625 and 1.5: 100 to
    // 200 turns 1 into 1.2.
    void pinch(float fromGap, float toGap) {
        const auto fingers = [](float gap) { return std::vector<Point>{{640 - gap / 2, 360}, {640 + gap / 2, 360}}; };
        game.touchAll(TouchPhase::Began, fingers(fromGap));
        game.touchAll(TouchPhase::Moved, fingers(toGap));
        game.touchAll(TouchPhase::Ended, fingers(toGap));
    }
    /// Pauses at once, so that the troops stay as they are.
    void startStill(const Replay& replay) {
        start(replay);
        game.run("layer:pauseUpdateFight(false)");
        game.step();
    }
};

TEST_F(BattleCamera, JumpsToTheFirstTroopAndGlidesToTheNext) {
    load(skirmish());
    game.step();
    EXPECT_THAT(onScreen(1), IsAt(640, 360));
    EXPECT_THAT((Point{640, 360} - offset()), IsAt(game.number("last[19][1].x"), game.number("last[19][1].y")));
    game.drag({100, 100}, {300, 300});
    game.step();
    EXPECT_THAT(onScreen(1), IsAt(640, 360)) << "touches count from the start of the battle";
    EXPECT_TRUE(game.holds("#last[2][1] == 3 and math.abs(last[2][1][1].x - 640) < 0.1"));

    const float way = onScreen(2).x - 640;
    game.run("layer:setFocusPhalanxId(2)");
    game.step();
    // One step covers three tenths of the way, so seven tenths are left.
    EXPECT_THAT(onScreen(2), IsAt(640 + way * 0.7, 360));

    game.run("layer:setCameraPhalanxId(21)");
    game.step(60);
    EXPECT_THAT(onScreen(21), IsAt(640, 360));
    // 0 gives the camera back to the selected troop, here 2.
    game.run("layer:setCameraPhalanxId(0)");
    game.step(60);
    EXPECT_THAT(onScreen(2), IsAt(640, 360));
}

TEST_F(BattleCamera, OneFingerPansWithinThePicture) {
    startStill(skirmish());
    game.drag({100, 100}, {130, 90});
    game.step(10);
    EXPECT_THAT(onScreen(1), IsAt(670, 350));

    game.drag({0, 0}, {1200, 700});
    EXPECT_THAT(offset(), IsAt(0, 0));
    // The lower limit in y is 1328 away, more than the 700 of one drag, hence two.
    for (int i = 0; i < 2; ++i) game.drag({1200, 700}, {0, 0});
    EXPECT_THAT(offset(), IsAt(1280 - 2048, 720 - 2048));

    game.run("layer:setFocusPhalanxId(1)");
    game.step(60);
    EXPECT_THAT(onScreen(1), IsAt(640, 360)) << "a selection brings the camera back";
}

TEST_F(BattleCamera, TwoFingersZoomAboutTheMiddle) {
    startStill(skirmish());
    pinch(100, 200);
    EXPECT_FLOAT_EQ(scale(), 1.2F);
    EXPECT_THAT(onScreen(1), IsAt(640, 360));

    pinch(100, 900);
    EXPECT_EQ(scale(), 1.5F);
    const Point before = offset();
    game.drag({100, 100}, {130, 85});
    EXPECT_THAT(offset() - before, IsAt(20, -10));

    // Moving both fingers by (-30, 15) undoes the drag above, as 30 / 1.5 = 20. Once one finger is
    // cancelled, the other pans on without a jump: 170 to 185 gives 15 / 1.5 = 10.
    game.touchAll(TouchPhase::Began, {{100, 100}, {200, 100}});
    game.touchAll(TouchPhase::Moved, {{70, 115}, {170, 115}});
    game.touch(TouchPhase::Cancelled, {70, 115}, 0);
    game.touch(TouchPhase::Moved, {185, 115}, 1);
    game.touch(TouchPhase::Ended, {185, 115}, 1);
    EXPECT_THAT(offset() - before, IsAt(10, 0));

    pinch(900, 10);
    EXPECT_EQ(scale(), 1280.0F / 2048);
}

TEST_F(BattleCamera, ReckonsThePinchInDouble) {
    // Distances in float would give the neighbouring float scale in both cases.
    const struct {
        std::vector<Point> from, to;
        float scale;
    } cases[] = {
        {{{33, 481}, {769, 5}}, {{199, 37}, {1277, 350}}, 1.49201906F},
        {{{634, 487}, {1261, 508}}, {{165, 277}, {622, 164}}, 0.686823249F},
    };
    startStill(skirmish());
    for (const auto& [from, to, expected] : cases) {
        game.touchAll(TouchPhase::Began, from);
        game.touchAll(TouchPhase::Moved, to);
        game.touchAll(TouchPhase::Ended, to);
        EXPECT_EQ(scale(), expected);
        // Brings the scale back to exactly 1 for the next case: the first pinch ends at the limit
        // of 0.625, the second adds 187.5 / 500 = 0.375.
        pinch(900, 10);
        pinch(100, 287.5F);
        ASSERT_EQ(scale(), 1);
    }
}

TEST_F(BattleCamera, PanelsMakeRoomForEachOther) {
    Replay replay;
    replay.addTeam(1, 2200, 2200).target = 21;
    replay.addTeam(2, 2400, 2000).target = 21;
    replay.addTeam(21, 2000, 2400);
    replay.addTeam(3, 2500, 2500).target = 21;
    replay.addTeam(4, 1000, 1000);
    replay.addTeam(5, 1000, 1000);
    replay.addTeam(6, 1000, 1000, kStronghold);
    load(replay);
    game.step(2);

    // Troops in one half share 180 degrees evenly on a circle of radius 100, from right to left.
    // Three get 60, 120 and 180 degrees, so troop 2 at 60 has (50, 86.6).
    EXPECT_THAT(panelOffset(2), IsAt(50, 86.6));
    EXPECT_THAT(panelOffset(1), IsAt(-50, 86.6));
    EXPECT_THAT(panelOffset(21), IsAt(-100, 0));
    EXPECT_THAT(panelOffset(3), IsAt(-100, 0)) << "alone in the lower half";
    EXPECT_THAT(panelOffset(4), IsAt(0, 100));
    EXPECT_THAT(panelOffset(5), IsAt(0, 140));
    EXPECT_THAT(panelOffset(6), IsAt(0, 100));
}

TEST_F(BattleCamera, FansThePanelsOutAtAnglesInDouble) {
    // Troop 4's panel stands exactly one box width from troop 1's, which in float it would be taken to cover.
    struct Case {
        const char* half;
        std::vector<std::pair<int, Point>> troops;
        Point panelOffset;
    };
    const Case cases[] = {
        {"lower",
         {{1, {554, 512}}, {2, {690, 426}}, {3, {600, 480}}, {4, {504, 504}}, {5, {400, 450}}, {21, {600, 800}}},
         {423.10F - 504, 445.22F - 504}},
        {"upper",
         {{1, {554, 488}}, {2, {690, 574}}, {3, {600, 520}}, {4, {504, 496}}, {5, {400, 550}}, {21, {600, 200}}},
         {423.10F - 504, 554.78F - 496}},
    };
    for (const Case& one : cases) {
        Replay replay;
        for (int id : {1, 2, 3, 4, 5}) replay.addTeam(id, 2200, 2200).target = 21;
        replay.addTeam(21, 2000, 2400);
        load(replay);
        // The pause keeps the replay from moving the troops off the places set below.
        game.run("layer:pauseUpdateFight(true)");
        for (const auto& [id, position] : one.troops) troop(id).setPosition(position);
        game.step(60);
        EXPECT_THAT(panelOffset(4), IsAt(one.panelOffset.x, one.panelOffset.y)) << one.half;
        // The third of five from the right, at 3 * 36 = 108 degrees.
        EXPECT_THAT(panelOffset(1), IsAt(-30.90, one.panelOffset.y > 0 ? 95.11 : -95.11)) << one.half;
        game.run("layer:removeFromParent()");
    }
}

TEST(PanelLayout, StepsOutwardUntilClearAndAlwaysEnds) {
    // Between 100 and 260 there is no room for a box 100 wide, so the first clear place is 260 +
    // 100 = 360.
    const std::vector<Point> placed{{100, 0}, {260, 0}};
    EXPECT_THAT(planCirclePos({}, 100, 0, placed), IsAt(360, 0));

    // Floats near 2e9 lie 128 apart, so a small step is lost in rounding and the panel never gets
    // clear. The search must end all the same, and returns its start.
    const std::vector<Point> farOff{{0, 2e9F}};
    EXPECT_EQ(planLinePos(farOff[0], {}, farOff), farOff[0]);
}

}  // namespace
