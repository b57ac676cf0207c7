/*
 * Renders one known scene, without a window or in a window on a virtual X server, and compares
 * single pixels of the screenshot with the expected colours. The first script of each run holds
 * the scene, and for a window also the driver functions and the steps of the test. A screenshot is
 * read back in this process, where the View gets the picture's size so that points of the 1280 x
 * 720 design can be looked up in it. In a window the test itself works the mouse, the keyboard and
 * the window through xdotool.
 */
#include <gmock/gmock.h>

#include "engine/base/Text.h"
#include "engine/render/View.h"
#include "support/Colors.h"
#include "support/Game.h"
#include "support/HostProcess.h"

namespace {

using namespace support::colors;
using engine::Color4;
using engine::Image;
using support::Game;

// Must equal the colour of the ColorLayer in the scene below, since the probes beside each figure
// compare with it.
constexpr Color4 kField{40, 60, 40};

/// A red camp; a green scout who rides east for a second and turns blue at the end; the character for "middle".
constexpr const char* kScene = R"(
    local frames = SpriteFrameCache:getInstance()
    assert(frames:addSheet('sheet.plist'))
    scene = Scene:create()
    scene:addChild(ColorLayer:create(Color4(40, 60, 40)))
    local function place(node, x, y)
        node:setPosition(x, y)
        scene:addChild(node)
        return node
    end
    place(Sprite:createWithFrame(frames:getFrame('red')), 200, 100)
    place(Label:create('中', '', 200), 640, 300)

    local change = Animation:create(0.05)
    change:addFrame(frames:getFrame('blue'))
    place(Sprite:createWithFrame(frames:getFrame('green')), 100, 600):runAction(Sequence:create{
        MoveTo:create(1, Point(1100, 600)), Animate:create(change), Call:create(function() arrived = true end)})
    Director:getInstance():runScene(scene)
)";

/// Lets a script work the X server that it runs in. `drive` runs a function that may `await` a condition, then exits.
constexpr const char* kDriver = R"(
    local window = io.popen('xdotool search --sync --name ^warcore$'):read()
    function xdotool(words) os.execute('xdotool ' .. words:gsub('WINDOW', window)) end
    function await(condition) repeat coroutine.yield() until condition() end
    function drive(steps)
        scene:scheduleUpdate(coroutine.wrap(function() steps(); os.exit(0) end))
    end
    function onScriptError(message) io.stderr:write(message); os.exit(1) end
)";

class Screen : public testing::Test {
protected:
    // Builds a sheet of three squares, one below the other. The picture's height before each
    // square is also the top of its frame, so the frames begin at 0, 64 and 128 and the sheet ends
    // up 64 x 192. The list names no picture, which is why the two files share the name sheet.
    Screen() {
        constexpr int kSide = 64;
        const std::pair<const char*, Color4> frames[] = {{"red", kRed}, {"green", kGreen}, {"blue", kBlue}};
        Image picture{.width = kSide, .height = 0, .pixels = {}};
        std::string list = "<plist><dict><key>frames</key><dict>";
        for (const auto& [name, color] : frames) {
            list += engine::format("<key>%s</key><dict><key>frame</key><string>{{0,%d},{%d,%d}}</string></dict>", name,
                                   picture.height, kSide, kSide);
            picture.height += kSide;
            for (int i = 0; i < kSide * kSide; ++i) {
                picture.pixels.insert(picture.pixels.end(), {color.r, color.g, color.b, color.a});
            }
        }
        sandbox.write("sheet.plist", list + "</dict></dict></plist>");
        EXPECT_TRUE(picture.savePng(sandbox.resources() + "sheet.png"));
    }

    // Sets no number of frames, so the run ends only when the script leaves through drive or
    // onScriptError. Clearing SDL_VIDEODRIVER lets the program choose the X server, -a picks a
    // free display number, and the virtual screen is larger than the windows the tests use.
    support::ProcessResult runInWindow(const std::string& script) {
        sandbox.write("luaEnter/main.lua", std::string(kScene) + kDriver + script);
        return support::runCommand(sandbox, "env -u SDL_VIDEODRIVER xvfb-run -a -s '-screen 0 1600x1200x24' " +
                                                support::hostCommand(sandbox, "--screenshot shot.png"));
    }

    /// Afterwards `Game::pixel` finds design points in it.
    Image screenshot() {
        // The program runs in the data folder, so its relative path for the picture leads there. A
        // file that is absent or unreadable gives an empty Image.
        Image shot = Image::load(sandbox.data() + "shot.png").value_or(Image());
        engine::View::getInstance()->setFrameSize({static_cast<float>(shot.width), static_cast<float>(shot.height)});
        engine::View::getInstance()->setDesignResolution({1280, 720});
        return shot;
    }

    // The squares are 64 wide and centred on their position, so they reach 32 to each side. Probes
    // at 28 must have the square's colour and probes at 36 the field's, which catches a shift or a
    // change of scale by more than four points. scoutX is the centre of the moving square.
    static void expectScene(const Image& shot, float scoutX, Color4 scout) {
        const std::pair<engine::Point, Color4> probes[] = {
            {{172, 72}, kRed},
            {{228, 128}, kRed},
            {{164, 100}, kField},
            {{200, 136}, kField},
            {{scoutX - 28, 600}, scout},
            {{scoutX + 28, 600}, scout},
            {{scoutX - 36, 600}, kField},
            {{2, 2}, kField},
            {{1277, 717}, kField},
            // The character's upright stroke, which the box of a missing glyph lacks, and the hollows beside it.
            {{640, 300}, kWhite},
            {{640, 230}, kWhite},
            {{605, 305}, kField},
            {{675, 305}, kField},
        };
        for (const auto& [point, color] : probes) {
            EXPECT_EQ(Game::pixel(shot, point), color) << point.x << ", " << point.y;
        }
    }

    support::Sandbox sandbox;
};

TEST_F(Screen, HeadlessFramesShowTheSceneAtItsTime) {
    // 30 frames of 1/60 second are half of the one-second ride from 100 to 1100, which puts the
    // scout at 600.
    EXPECT_EQ(support::runHeadless(sandbox, kScene, "--frames 30 --screenshot shot.png").err, "");
    expectScene(screenshot(), 600, kGreen);
    // The ride takes 60 frames and the change of picture 0.05 seconds, or 3 more, so after 70
    // frames the scout stands still at 1100 in blue.
    EXPECT_EQ(support::runHeadless(sandbox, kScene, "--frames 70 --screenshot shot.png").err, "");
    expectScene(screenshot(), 1100, kBlue);
}

TEST_F(Screen, AWindowShowsTheSameScene) {
    // The frames of a window follow no fixed count, so the script waits for the flag that the
    // scene sets at its end.
    ASSERT_EQ(runInWindow("drive(function() await(function() return arrived end) end)").status, 0);
    expectScene(screenshot(), 1100, kBlue);
}

TEST_F(Screen, ASquareWindowHasBarsAndTakesClicksAndTyping) {
    // At 960 x 960 the design is scaled by 960 / 1280 = 0.75 to 960 x 540, with 210 rows left over
    // above and below. The item at (320, 540) is therefore at x = 240 and y = 210 + (720 - 540) *
    // 0.75 = 345, where the click goes. The wheel is turned 100 pixels to the right of it. The
    // keys type "wax", delete the x and add an r, which leaves "war".
    const auto result = runInWindow(R"(
        local item = MenuItem:create()
        item:setCallback(function() field:attachWithIME(); pressed = true end)
        item:setContentSize(Size(20, 20))
        item:setPosition(320, 540)
        local menu = CustomMenu:createWithItem(item)
        menu:setPosition(0, 0)
        menu:registerCustomEvent(function() touched = true end, function() end, function() end)
        scene:addChild(menu)
        field = TextField:create('', '', 20)
        scene:addChild(field, -1)
        drive(function()
            xdotool('windowsize --sync WINDOW 960 960 windowfocus --sync WINDOW')
            await(function() return arrived end)
            -- A turn of the wheel puts one of its two fingers on the item, but must not press it.
            xdotool('mousemove --window WINDOW 340 345 click 4')
            await(function() return touched end)
            assert(not pressed)
            xdotool('mousemove --window WINDOW 240 345 click 1')
            await(function() return pressed end)
            coroutine.yield()  -- The host turns text input on between frames.
            xdotool('key w a x BackSpace r')
            await(function() return field:getString() == 'war' end)
        end))");
    ASSERT_EQ(result.status, 0) << result.err;
    const Image shot = screenshot();
    EXPECT_EQ(shot.height, 960);
    expectScene(shot, 1100, kBlue);
    // The upper bar covers rows 0 to 209 and the lower one 750 to 959, so these are the first and
    // last rows of both.
    for (const int row : {0, 209, 750, 959}) EXPECT_EQ(shot.pixelAt(480, row), kBlack) << row;
}

TEST_F(Screen, MinimisingAndRestoringReachTheScript) {
    // The handler itself maps the window again. The steps given to drive run from the scene's
    // update, which stands still in the background, so they could not do it.
    const auto result = runInWindow(R"(
        LuaCppGlobal:getInstance():registerLuaScriptHandler(function(event)
            print(event)
            if event == 'applicationDidEnterBackground' then xdotool('windowmap WINDOW') else restored = true end
        end)
        drive(function()
            xdotool('windowunmap WINDOW')
            await(function() return restored end)
        end))");
    EXPECT_EQ(result.out, "applicationDidEnterBackground\napplicationWillEnterForeground\n") << result.err;
}

}  // namespace
