/*
 * Throws random calls from hostile.lua at the script bindings; a test passes when the process
 * survives and enough was really called. The constructor hands the script the text of each .pkg
 * file, from which it learns what there is to call. One test mixes the calls with touches and
 * typing in a bare scene, the other makes them during battles. Errors raised in Lua are expected
 * and do not fail a test.
 */
#include <cstdlib>
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "engine/files/FileUtils.h"
#include "message/FightInput.h"
#include "support/Game.h"

namespace {

namespace fs = std::filesystem;

const fs::path kProject = PROJECT_FOLDER;

// The set sorts the paths. A directory is listed in no fixed order, and the same seed should lead
// to the same calls.
std::set<fs::path> packageFiles() {
    std::set<fs::path> files;
    for (const char* folder : {"engine/bindings", "Classes/LuaCustom/bindings"}) {
        for (const auto& entry : fs::directory_iterator(kProject / folder)) {
            if (entry.path().extension() == ".pkg") files.insert(entry.path());
        }
    }
    return files;
}

/// --gtest_random_seed=N tries another order.
class HostileScriptTest : public testing::Test {
protected:
    HostileScriptTest() {
        // Whatever text is taken for a URL or a path stays on this machine and in the sandbox.
        for (const char* name : {"no_proxy", "NO_PROXY"}) unsetenv(name);
        for (const char* name : {"http_proxy", "https_proxy", "all_proxy"}) setenv(name, "http://127.0.0.1:1", 1);
        fs::current_path(game.data());
        game.writePng("red.png", 8, 8, {255, 0, 0});
        game.write("{}", R"(<plist><dict><key>frames</key><dict><key>a</key><dict>
        <key>frame</key><string>{{0,0},{4,4}}</string><key>sourceSize</key><string>{4,4}</string></dict></dict>
        <key>metadata</key><dict><key>format</key><integer>2</integer>
        <key>textureFileName</key><string>red.png</string></dict></dict></plist>)");

        game.run(engine::readFileAt(kProject / "tests/bindings/hostile.lua").value());
        // The brackets of level two let the package text contain "]]" without ending the string.
        for (const fs::path& file : packageFiles())
            game.run("declare [==[\n" + engine::readFileAt(file).value() + "]==]");
        game.run("math.randomseed(" + std::to_string(GTEST_FLAG_GET(random_seed)) + ")");
    }
    // Runs before the members are destroyed, so the process has left the sandbox by the time game
    // goes.
    ~HostileScriptTest() override { fs::current_path(kProject); }

    support::Game game{{.gl = true, .width = 64, .height = 36, .failOnScriptError = false}};
    support::LogCapture log;
};

TEST_F(HostileScriptTest, NoCallOfAnyBindingCrashes) {
    constexpr int kFrames = 150;
    game.show("Node:create()");

    for (int frame = 0; frame < kFrames; ++frame) {
        game.run("callSome(200)");
        game.drag({1, 1}, {640, 360});
        game.tap({640, 360});
        game.type(frame % 4 == 0 ? "\n" : "字");
        game.step();
    }
    // Chance may have passed over some functions, so each entry gets its turn before the coverage
    // is measured.
    game.run("callEveryEntry() ; callSome(200)");
    game.step();

    EXPECT_GT(game.number("coverage()"), 0.8) << "never ran:\n" << game.text("select(2, coverage())");
}

TEST_F(HostileScriptTest, NoCallInTheMiddleOfABattleCrashes) {
    constexpr int kFrames = 100;
    const std::string input = engine::readFileAt(SAMPLE_RESOURCES "/input.bin").value();
    static_fightDataByte.assign(input.begin(), input.end());

    for (const std::string patience : {"200", "30", "3"}) {
        for (const std::string replay : {"nil", "'File/battle_0.xml'"}) {
            engine::FileUtils::getInstance()->setSearchPaths({SAMPLE_RESOURCES});
            game.run("openBattle(" + replay + ", " + patience + ")");
            ASSERT_TRUE(game.stepUntil("hasLoaded()"));
            // After an error the second result of pcall is the message, which Lua counts as true;
            // driveBattle itself ends the loop with a false result.
            for (int frame = 0; frame < kFrames && game.holds("select(2, pcall(driveBattle))"); ++frame) {
                if (frame % 8 == 0) game.drag({1, 1}, {640, 360});
                if (frame % 8 == 4) game.tap({640, 360});
                game.step();
                log.clear();
            }
        }
    }

    // Battles in which nothing happened would not crash either, so events and skills must have
    // come.
    EXPECT_GT(game.number("heard[FightingLuaMenuLayer.showBattleTeamInfo_Func]"), 100);
    EXPECT_GT(game.number("skillCount"), 0);
}

}  // namespace
