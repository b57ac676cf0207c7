#include "BattleTest.h"
#include "Maps.h"

namespace {

using namespace support;
using engine::Color4;
using engine::Point;

MATCHER_P3(IsAbout, r, g, b, "") {
    return std::abs(arg.r - r) + std::abs(arg.g - g) + std::abs(arg.b - b) < 12;
}

class BattlePixels : public BattleTest {
protected:
    BattlePixels() : BattleTest({.gl = true, .width = 640, .height = 360}) {}

    /// Gives the troop a red square for a body.
    static void paint(int teamId) {
        auto* square = engine::ColorLayer::create({255, 0, 0}, 80, 80);
        square->setPosition({-40, -40});
        troop(teamId).addChild(square);
    }
    Color4 colorAt(int teamId, Point offset = {}) { return game.pixel(troop(teamId).convertToWorldSpace(offset)); }
};

TEST_F(BattlePixels, TheOverlayCoversTroopsWhereTheMapSaysSo) {
    Replay replay = skirmish();
    replay.team(1).nX = kTreeX;
    replay.team(1).nY = kTreeY;
    load(replay);
    paint(1);
    game.step();

    EXPECT_THAT(colorAt(1, {0, -60}), IsAbout(kGround.r, kGround.g, kGround.b));
    EXPECT_THAT(colorAt(1, {-30, -30}), IsAbout(255, 0, 0));
    EXPECT_THAT(colorAt(1, {5, 0}), IsAbout(103, 85, 28)) << "180 parts of the ground to 75 of the troop";
}

TEST_F(BattlePixels, ASpotlightShowsItsTroopsAboveTheHeadsUpLayer) {
    Replay replay = skirmish();
    replay.addFrame(blow(1, 21, 30));
    replay.team(1).skillID = 7;
    start(replay);
    paint(1);
    paint(2);
    game.run(R"(
        on[20] = function() layer:readyReleaseSkill() end
        SkillBaseAction:registerLoadSkillScriptHandler(function(_, action)
            action:skillActionStart()
            hud:addChild(ColorLayer:create(Color4(0, 0, 0)))
        end)
        layer:setRunSpeed(10))");
    game.step(4);

    EXPECT_THAT(colorAt(1), IsAbout(255, 0, 0));
    EXPECT_THAT(colorAt(2), IsAbout(0, 0, 0));
}

}  // namespace
