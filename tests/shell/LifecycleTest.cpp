/*
 * Drives the library through its warcore_ functions, as a shell would, and watches the effects
 * from Lua, from the engine's singletons and from the log. Most tests run a Game inside this
 * process, where the verbose setting is shared with later tests and must be put back. The test of
 * stored values starts separate processes instead, because it needs a real restart with the same
 * writable folder.
 */
#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/files/FileUtils.h"
#include "engine/render/View.h"
#include "support/Game.h"
#include "support/HostProcess.h"
#include "support/Tone.h"
#include "warcore.h"

namespace {

using support::Game;
using support::Sandbox;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(Launch, RunsTheFirstScriptOnceWithItsModulesAndTheResourceRootAlone) {
    EXPECT_EQ(warcore_load(nullptr), 0x10004);
    // The second argument prepares the sandbox before the first script runs. It leaves a stale
    // search path with a script of its own that fails, so the launch must replace the search paths
    // before it looks for luaEnter/main.lua.
    Game game({}, [](const Sandbox& sandbox) {
        sandbox.write("luaEnter/main.lua", R"(
            launches = (launches or 0) + 1
            assert(LuaCppGlobal and require('cjson').encode and xml.eval and PlatformBridge))");
        sandbox.write("stale/luaEnter/main.lua", "error('found along a stale search path')");
        engine::FileUtils::getInstance()->setSearchPaths({"stale"});
    });
    // A second start with another size must neither run the script again nor change the frame
    // size, as the checks on launches and on 1280 x 720 show.
    warcore_surface_start(640, 480);

    EXPECT_EQ(game.number("launches"), 1);
    EXPECT_THAT(engine::FileUtils::getInstance()->getSearchPaths(), ElementsAre(game.resources()));
    EXPECT_EQ(engine::View::getInstance()->getFrameSize(), (engine::Size{1280, 720}));
    EXPECT_EQ(warcore_frame_interval(), 1.0 / 60);
}

TEST(Lifecycle, TheBackgroundStopsTimeAndTheLatestHandlerHearsOfIt) {
    Game game;
    // The first round trip happens with no handler registered and must pass without one.
    warcore_enter_background();
    warcore_enter_foreground();
    game.show("Node:create()");
    game.run(R"(
        ticks, heard = 0, {}
        scene:scheduleUpdate(function() ticks = ticks + 1 end)
        local login = LuaCppGlobal:getInstance()
        login:registerLuaScriptHandler(function() error('the replaced handler was called') end)
        login:registerLuaScriptHandler(function(event)
            table.insert(heard, event .. (Director:getInstance():isPaused() and ' paused' or ' running'))
        end))");

    warcore_enter_background();
    game.step(5);
    // Five frames in the background add no tick, and the five after the return add exactly five,
    // so the lost time is not made up for.
    EXPECT_EQ(game.number("ticks"), 0);
    warcore_enter_foreground();
    game.step(5);
    EXPECT_EQ(game.number("ticks"), 5);

    // This third change goes unheard: the list below still has two entries. They also show the
    // order, with the director already paused when the first event arrives and already running
    // again at the second.
    game.run("LuaCppGlobal:getInstance():unregisterLuaScriptHandler()");
    warcore_enter_background();
    EXPECT_EQ(game.text("table.concat(heard, ', ')"),
              "applicationDidEnterBackground paused, applicationWillEnterForeground running");
}

TEST(Lifecycle, SoundResumesOnlyWhileItsSwitchIsOn) {
    Game game;
    game.write("tone.mp3", support::mp3Tone(10));
    game.run("Audio:getInstance():playBackgroundMusic('tone.mp3', true); Audio:getInstance():playEffect('tone.mp3')");
    // Counts the looping music as one sound and adds the effects that are playing, so 2 means that
    // both are heard.
    const auto sounds = [audio = engine::Audio::getInstance()] {
        return audio->playingEffectCount() + (audio->isBackgroundMusicPlaying() ? 1 : 0);
    };
    game.run(R"(LuaCppGlobal:getInstance():registerLuaScriptHandler(function(event)
        if event == 'applicationWillEnterForeground' then returns = (returns or 0) + 1 end
    end))");
    // The switch must be on in the first round, where both sounds return: 0 in the background,
    // then 2. In the second round the count stays at 0 after the return as well.
    for (const bool on : {true, false}) {
        game.run(std::string("LuaCppGlobal:getInstance():setSoundSwitch(") + (on ? "true)" : "false)"));
        warcore_enter_background();
        EXPECT_EQ(sounds(), 0);
        warcore_enter_foreground();
        EXPECT_EQ(sounds(), on ? 2 : 0);
    }
    EXPECT_EQ(game.number("returns"), 2) << "the script hears of the return with the sound off too";
}

TEST(Log, EveryLineReachesTheLogWithoutVerbose) {
    const support::LogCapture log;
    warcore_set_verbose(0);
    Game game({}, [](const Sandbox& sandbox) {
        sandbox.write("luaEnter/main.lua", "LuaCppGlobal:getInstance():setServerId(7)");
    });
    // The handler sets the id to 8 for every event, and the two calls below send one each, hence
    // the count of 2.
    game.run(R"(LuaCppGlobal:getInstance():registerLuaScriptHandler(function()
        LuaCppGlobal:getInstance():setServerId(8)
    end))");
    warcore_enter_background();
    warcore_enter_foreground();
    EXPECT_EQ(log.count("setServerId: 7"), 1);
    EXPECT_EQ(log.count("setServerId: 8"), 2);
    // The setting belongs to the process and not to the game, so it is turned on again for the
    // tests that follow.
    warcore_set_verbose(1);
}

TEST(Log, StderrHasEveryLineUntilTheShellQuietsIt) {
    testing::internal::CaptureStderr();
    {
        Game game({}, [](const Sandbox& sandbox) {
            sandbox.write("luaEnter/main.lua", "LuaCppGlobal:getInstance():setServerId(7)");
        });
        warcore_set_verbose(0);
        game.run("LuaCppGlobal:getInstance():setServerId(8)");
        warcore_set_verbose(1);
        game.run("LuaCppGlobal:getInstance():setServerId(9)");
    }
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_THAT(written, HasSubstr("setServerId: 7\n"));
    EXPECT_THAT(written, Not(HasSubstr("setServerId: 8")));
    EXPECT_THAT(written, HasSubstr("setServerId: 9\n"));
}

TEST(LoginValues, OnlyTheSoundSwitchSurvivesARestart) {
    const Sandbox sandbox;
    // Prints the values found at the start, changes them all and prints them again. The id
    // 4000000000 lies above 2147483647, so it would not survive being held as a signed 32-bit
    // number.
    const std::string script = R"(
        local login = LuaCppGlobal:getInstance()
        print(login:getSoundSwitch(), login:getHashKey(), login:getOnlyId(), login:getServerId(), login:getAccount())
        login:setSoundSwitch(false)
        login:setHashKey(123456789)
        login:setOnlyId(4000000000)
        login:setServerId(1001)
        login:setAccount('zhao')
        print(login:getHashKey(), login:getOnlyId(), login:getServerId(), login:getAccount()))";
    const std::string afterLogin = "123456789\t4000000000\t1001\tzhao\n";

    // Both runs use one sandbox and so one writable folder. The second run finds the sound switch
    // off but every other value back at its start. Its stderr is empty because it runs without
    // --verbose.
    const auto first = support::runHeadless(sandbox, script, "--frames 0 --verbose");
    EXPECT_EQ(first.out, "true\t-1\t0\t0\t\n" + afterLogin);
    EXPECT_EQ(first.err, "getServerId: 0\nsetServerId: 1001\nserverId > 1000 || serverId < 0\ngetServerId: 1001\n");
    const auto second = support::runHeadless(sandbox, script);
    EXPECT_EQ(second.out, "false\t-1\t0\t0\t\n" + afterLogin);
    EXPECT_EQ(second.err, "");
}

TEST(ScriptTools, MakeASpriteOnlyOfAPictureInTheWritableFolder) {
    Game game;
    // Paths are relative to the resource folder, so ../data leads to the writable one. shipped.png
    // is a valid picture and is refused only for where it lies.
    game.writePng("../data/portrait.png", 12, 7, {});
    game.writePng("shipped.png", 4, 4, {});
    game.write("../data/damaged.png", "no picture");
    EXPECT_EQ(game.number("ToolsForLua:getSpriteFromWriteablePath('portrait.png'):getContentSize().width"), 12);
    EXPECT_EQ(game.text("ToolsForLua:getSpriteFromWriteablePath('shipped.png')"), "nil");
    EXPECT_EQ(game.text("ToolsForLua:getSpriteFromWriteablePath('damaged.png')"), "nil");
}

}  // namespace
