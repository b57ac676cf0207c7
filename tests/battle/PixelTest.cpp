/*
 * Draws battles with OpenGL and reads single pixels back, to check what covers what: the overlay
 * above troops, the aids for map makers above the ground, and a skill's troops above the heads-up
 * layer. Troops get a plain red square as a body, so that the expected colours can be worked out
 * by hand.
 */
#include "BattleTest.h"
#include "Maps.h"
#include "engine/scene/Director.h"

namespace {

using namespace support;
using engine::Color4;
using engine::Point;

// Adds up the differences of the three channels, so small rounding errors pass while a missing or
// an extra layer does not.
MATCHER_P3(IsAbout, r, g, b, "") {
    return std::abs(arg.r - r) + std::abs(arg.g - g) + std::abs(arg.b - b) < 12;
}

class BattlePixels : public BattleTest {
protected:
    // Half the usual 1280 x 720 is enough where no single pixel width matters.
    BattlePixels() : BattleTest({.gl = true, .width = 640, .height = 360}) {}

    /// Gives the troop a red square for a body.
    static void paint(int teamId) {
        auto* square = engine::ColorLayer::create({255, 0, 0}, 80, 80);
        // Half its size to the left and down, so that the square is centred on the troop's
        // position.
        square->setPosition({-40, -40});
        troop(teamId).addChild(square);
    }
    // The offset is in the troop's own coordinates, so it stays on the same part of the body
    // wherever the troop stands on the screen.
    Color4 colorAt(int teamId, Point offset = {}) { return game.pixel(troop(teamId).convertToWorldSpace(offset)); }
};

TEST_F(BattlePixels, TheOverlayCoversTroopsWhereTheMapSaysSo) {
    Replay replay = skirmish();
    replay.team(1).nX = kTreeX;
    replay.team(1).nY = kTreeY;
    load(replay);
    paint(1);
    game.step();

    // The three places are bare ground below the square, the square outside the tree, and the
    // middle of the tree, whose mark lies 5 pixels to the right of the troop.
    EXPECT_THAT(colorAt(1, {0, -60}), IsAbout(kGround.r, kGround.g, kGround.b));
    EXPECT_THAT(colorAt(1, {-30, -30}), IsAbout(255, 0, 0));
    // With a ground of about (40, 120, 40), red is (180 x 40 + 75 x 255) / 255 = 103 and green 180
    // x 120 / 255 = 85.
    EXPECT_THAT(colorAt(1, {5, 0}), IsAbout(103, 85, 28)) << "180 parts of the ground to 75 of the troop";
}

/// Draws the aids for map makers over the battle.
class MapAids : public engine::Node {
public:
    explicit MapAids(FightingLayer* battle) : battle_(battle) {}

private:
    void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override {
        battle_->drawPointAndLine(renderer, toWorld);
        battle_->drawRoad(renderer, toWorld);
    }

    // Keeps the battle alive for as long as this node can still be drawn.
    engine::Ref<FightingLayer> battle_;
};

/// At full size, where a road is a whole pixel wide.
class DebugPixels : public BattleTest {
protected:
    DebugPixels() : BattleTest({.gl = true}) {}
};

TEST_F(DebugPixels, TheMapMakersAidsShowPointsAndRoads) {
    builder::MapFile map = testMap();
    // Turned over, this gives 50.5, the middle of pixel row 50, so that a line one pixel wide
    // fills exactly that row.
    const double y = kBattlePictureSide - 50.5;
    map.points = {{20, y}, {60, y}, {100, y}, {140, y}, {180, y}};
    // An empty road and a road to point 99, where there are only five points, must do no harm. The
    // long road passes through all five and returns to the first.
    map.roads = {{}, {0, 0, {{0, 0, 0, {0, 1, 99}}, {0, 0, 0, {0, 1, 2, 3, 4, 0}}}}};
    game.write("map/12.svrmap", mapFile(map));
    load(skirmish());
    engine::Director::getInstance()->getRunningScene()->addChild(engine::makeRef<MapAids>(layer()));
    game.step();

    EXPECT_THAT(game.pixel({60, 52}), IsAbout(20, 60, 147)) << "half blue, half ground";
    // Halfway between two points, where a road shows without the marks of the points. Two rows
    // higher there is plain ground, so the line is no wider than it should be.
    for (const float x : {40.0F, 160.0F}) EXPECT_EQ(game.pixel({x, 50}), (Color4{20, 10, 20})) << x;
    EXPECT_THAT(game.pixel({40, 52}), IsAbout(kGround.r, kGround.g, kGround.b));
}

TEST_F(BattlePixels, ASpotlightShowsItsTroopsAboveTheHeadsUpLayer) {
    Replay replay = skirmish();
    replay.addFrame(blow(1, 21, 30));
    replay.team(1).skillID = 7;
    start(replay);
    paint(1);
    paint(2);
    // The black layer joins the heads-up display after the skill has started and hides whatever
    // lies below it. At speed 10 a battle frame takes 3 display frames, so 4 steps reach the skill
    // and draw it.
    game.run(R"(
        on[20] = function() layer:readyReleaseSkill() end
        SkillBaseAction:registerLoadSkillScriptHandler(function(_, action)
            action:skillActionStart()
            hud:addChild(ColorLayer:create(Color4(0, 0, 0)))
        end)
        layer:setRunSpeed(10))");
    game.step(4);

    EXPECT_THAT(colorAt(1), IsAbout(255, 0, 0));
    // Troop 2 has no part in the skill, so it stays below the black layer although it is painted
    // red as well.
    EXPECT_THAT(colorAt(2), IsAbout(0, 0, 0));
}

}  // namespace
