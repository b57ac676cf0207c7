/*
 * Plays the sample game from launch to result by typing and tapping, with a StandInServer in the
 * same process. The tests read the Lua table ui to learn which screen is up and which buttons
 * exist, and step frames until it shows what they wait for. What reached the server is then
 * checked through server.reports(), and trouble on the way through the captured log.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "server/StandInServer.h"
#include "support/Game.h"

namespace {

using testing::IsEmpty;
using testing::MatchesRegex;

/// The sample's own scripts and content against its stand-in server, played by touch.
class Sample : public testing::Test {
protected:
    // The server starts first because its address goes into the environment that the scripts are
    // launched with. no_proxy is the usual variable for reaching a host without a proxy. require
    // returns the same ui table to the tests as to the game's scripts, since Lua caches modules.
    // Launching is left to each test, so that one can stop the server beforehand.
    void SetUp() override {
        ASSERT_TRUE(server.start());
        setenv("SAMPLE_SERVER", server.url().c_str(), 1);
        setenv("no_proxy", server.kHost, 1);
        game.run("FileUtils:getInstance():addSearchPath('" SAMPLE_RESOURCES "'); ui = require 'game.ui'");
    }

    void launch() { game.run("require 'luaEnter.main'"); }

    [[nodiscard]] bool reach(const std::string& screen) {
        if (!game.stepUntil("ui.screen == '" + screen + "'", kPatience)) return false;
        game.step(2);
        return true;
    }

    [[nodiscard]] bool offers(const std::string& caption) {
        const std::string button = "ui.buttons['" + caption + "']";
        // The button is nil until its screen has made it; the first half of the condition keeps
        // isEnabled from being called on nil.
        return game.stepUntil(button + " and " + button + ":isEnabled()", kPatience);
    }

    /// Waits until the button can be used.
    void tap(const std::string& caption) {
        ASSERT_TRUE(offers(caption)) << caption;
        // The variable at is global because the two reads on the next line are separate chunks,
        // which could not see a local.
        game.run("local item = ui.buttons['" + caption + "']; at = item:convertToWorldSpace(Point(30, 30))");
        game.tap({static_cast<float>(game.number("at.x")), static_cast<float>(game.number("at.y"))});
    }

    // A failed assertion leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop as well.
    void logIn() {
        launch();
        ASSERT_TRUE(reach("login"));
        game.type("关羽");
        game.type("\n");
        ASSERT_TRUE(reach("camp"));
    }

    // An upper limit for one wait; a wait ends as soon as its condition holds.
    static constexpr std::chrono::seconds kPatience{60};

    support::Game game;
    support::LogCapture log;
    sample::StandInServer server;
};

TEST_F(Sample, OffersToTryAgainWhereverTheServerCannotBeReached) {
    // The first retry is made while the server is still down and must lead to a new offer; only
    // the second one can succeed.
    const auto failOnceAt = [&](const std::function<void()>& step) {
        server.stop();
        step();
        tap("Try again");
        ASSERT_TRUE(offers("Try again")) << "the server is still down";
        ASSERT_TRUE(server.start());
        tap("Try again");
    };

    failOnceAt([&] { launch(); });
    ASSERT_TRUE(reach("login"));
    game.type("关羽");
    failOnceAt([&] { tap("Log in"); });
    ASSERT_TRUE(reach("camp"));
    failOnceAt([&] { tap("Attack"); });
    ASSERT_TRUE(reach("battle"));
    failOnceAt([&] { tap("Auto off"); });
    ASSERT_TRUE(reach("result"));

    ASSERT_EQ(server.reports().size(), 1U);
    EXPECT_EQ(server.reports()[0].playerName, "关羽");
}

TEST_F(Sample, TakesOnlyANameThatTheProtocolCanCarry) {
    launch();
    ASSERT_TRUE(reach("login"));
    // Blank text, a line end before any name, a character that GBK lacks and an overlong text must
    // all leave the name as it was. The long text is refused whole, so only the two single
    // characters remain.
    for (const char* typed : {" ", "\n", "😀", "张", "a name of far too many letters", "飞"}) game.type(typed);
    tap("Log in");
    ASSERT_TRUE(reach("camp"));
    EXPECT_EQ(game.text("LuaCppGlobal:getInstance():getPlayerName()"), "张飞");
}

TEST_F(Sample, ReportsTheOrdersOfABattleFoughtAfterOneWasGivenUp) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    tap("Attack");
    tap("Skill 1");
    game.step(50);
    tap("Pause");
    tap("Back to camp");
    ASSERT_TRUE(reach("camp"));

    tap("Attack");
    tap("Skill 2");
    ASSERT_TRUE(reach("result"));

    ASSERT_EQ(server.reports().size(), 1U);
    // The check value, the result, the stars, and one order: general 2 casts skill 101 in some frame.
    EXPECT_THAT(server.reports()[0].operations, MatchesRegex("[0-9]+_[1-5]_[0-3]_1_2_2_[0-9]+_101_"));
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(Sample, ReplaysARecordToItsEndAndReportsNothing) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    tap("Watch a replay");
    tap("Speed 1");
    EXPECT_TRUE(game.holds("ui.buttons['Skill 5']")) << "the record's generals have their cards";
    tap("Back to camp");
    ASSERT_TRUE(reach("camp"));

    EXPECT_GT(log.count("nSkillID: "), 0);
    EXPECT_THAT(server.reports(), IsEmpty());
    EXPECT_THAT(log.errors(), IsEmpty());
    EXPECT_EQ(log.count("cannot read the file"), 0);
}

}  // namespace
