#include <csignal>
#include <filesystem>
#include <future>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "LuaCustom/update/UpdatePackage.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserSettings.h"
#include "server/Zip.h"
#include "support/Game.h"
#include "support/HostProcess.h"
#include "support/LoopbackServer.h"
#include "update/SelfSignedServer.h"
#include "update/Tampered.h"

namespace fs = std::filesystem;

namespace {

using sample::zip;
using support::LoopbackServer;

/// `check` starts a channel. Outcomes collect in `outcomes`, and the number of the check whose function heard each
/// report in `via`; the global `hook`, if any, runs inside every report.
constexpr const char* kScript = R"(
    outcomes, progress, via, checks = {}, {}, {}, 0
    function check(url, operation)
        checks = checks + 1
        local number = checks
        local function report(list, value, kind)
            table.insert(list, value)
            table.insert(via, number)
            if hook then hook(kind) end
        end
        local manager = CustomAssetsManager:getInstance()
        manager[operation or 'checkUpdateLua'](manager, url,
            function(event) report(outcomes, 'code ' .. event.code, 'error') end,
            function(event) report(progress, event, 'progress') end,
            function(...) report(outcomes, select('#', ...) == 0 and 'success' or 'success with values', 'success') end)
    end
)";

std::string packageOf(const std::string& version) {
    return zip({{"game/"}, {"game/rules.lua", "return 'rules " + version + "'", false}});
}

/// Lets no file of the process grow beyond a size, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

class HotUpdate : public testing::Test {
protected:
    HotUpdate() {
        game.write("game/rules.lua", "return 'shipped rules'");
        game.run(kScript);
    }

    void publish(const std::string& version, const std::string& package) {
        server.serve("/l_version.txt", version + "|2048.75");
        server.serve("/" + version + ".zip", package);
    }
    void publish(const std::string& version) { publish(version, packageOf(version)); }

    /// Offers a version whose package arrives only once the promise is kept or dropped.
    std::promise<void> publishSlowly(const std::string& version) {
        std::promise<void> gate;
        server.serve("/l_version.txt", version);
        server.setHandler([open = gate.get_future().share(), package = packageOf(version)](const auto&) {
            open.wait();
            return LoopbackServer::Reply{200, package};
        });
        return gate;
    }

    void start(const std::string& url) { game.run("check('" + url + "')"); }
    std::string outcome() { return game.stepUntil("#outcomes > 0") ? game.text("table.remove(outcomes, 1)") : "none"; }
    std::string check() {
        start(server.url());
        return outcome();
    }
    void release() { game.run("CustomAssetsManager:getInstance():release()"); }

    std::string rules() {
        game.run("package.loaded['game.rules'] = nil");
        return game.text("require 'game.rules'");
    }
    static std::string setting(const std::string& key) { return engine::UserSettings::getInstance()->getString(key); }
    static std::string installed() { return setting("current-version-codel_version"); }
    int requestsFor(const std::string& path) const {
        return static_cast<int>(std::ranges::count(server.requests(), path, &LoopbackServer::Request::path));
    }

    support::Game game;
    support::LogCapture log;
    LoopbackServer server;
    const std::string storage = game.data() + "DownloadSrc/";
};

TEST_F(HotUpdate, BothChannelsInstallAtOnce) {
    publish("1.0.3");
    server.serve("/s_version.txt", "r7|99");
    server.serve("/r7.zip", zip({{"game/"}, {"game/names.txt", "赵云"}}));
    ASSERT_EQ(rules(), "shipped rules");

    start(server.url());
    game.run("check('" + server.url() + "', 'checkUpdateRes')");
    EXPECT_EQ(outcome(), "success");
    EXPECT_EQ(outcome(), "success");
    EXPECT_TRUE(game.holds("#via > 2 and not table.concat(via):find('1')")) << "only the latest check's functions hear";

    EXPECT_EQ(rules(), "rules 1.0.3");
    EXPECT_EQ(game.text("ToolsForLua:getData('game/names.txt', '')"), "赵云");
    EXPECT_EQ(installed(), "1.0.3");
    EXPECT_EQ(setting("current-version-codes_version"), "r7");
    EXPECT_EQ(setting("downloaded-version-codel_version"), "");
    EXPECT_EQ(std::distance(fs::directory_iterator(storage), {}), 1) << "the packages are removed";
    game.run(R"(
        assert(progress[1].percent == 0 and progress[#progress].percent == 100)
        for _, event in ipairs(progress) do assert(event.size == 99 and event.percent >= 0 and event.percent <= 100) end
    )");
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(HotUpdate, TheLogFollowsEachStepOfAnInstall) {
    publish("1.0.3");
    game.run("check('')");
    ASSERT_EQ(check(), "success");
    ASSERT_EQ(check(), "code 2");

    // The progress lines stand for one step here, as many as the transfer reports.
    std::vector<std::string> steps;
    for (const std::string& line : log.lines()) {
        if (!line.starts_with("downloading... ")) {
            steps.push_back(line);
            continue;
        }
        EXPECT_THAT(line, testing::MatchesRegex("downloading\\.\\.\\. [0-9]+\\.[0-9][0-9]%"));
        if (steps.empty() || steps.back() != "downloading...") steps.emplace_back("downloading...");
    }
    EXPECT_THAT(steps,
                testing::ElementsAre("", "there is a new version: 1.0.3", "downloading...",
                                     "succeed downloading package " + server.url() + "1.0.3.zip", "start uncompressing",
                                     "end uncompressing", "there is not new version: 1.0.3"));
    EXPECT_GE(log.count("downloading... 100.00%"), 1);
}

TEST_F(HotUpdate, ThePackageComesOverTheConnectionOfTheCheck) {
    publish("1");
    ASSERT_EQ(check(), "success");
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[1].path, "/1.zip");
    EXPECT_EQ(requests[0].clientPort, requests[1].clientPort);
}

TEST_F(HotUpdate, ARestartFindsNothingNewAndUsesWhatIsInstalled) {
    publish("2");
    const auto launch = [&](const std::string& url) {
        const std::string script = R"(
            function hook(kind)
                if kind == 'progress' then return end
                print(outcomes[1], (require 'game.rules'))
                os.exit(0)
            end)";
        return support::runHeadless(game, kScript + script + " check('" + url + "')", "").out;
    };
    EXPECT_EQ(launch(server.url()), "success\trules 2\n");
    EXPECT_EQ(launch(server.url()), "code 2\trules 2\n");
    EXPECT_EQ(launch(LoopbackServer::refusingUrl()), "code 1\trules 2\n");
    EXPECT_EQ(requestsFor("/2.zip"), 1);
}

TEST_F(HotUpdate, AnUnfetchableVersionIsANetworkError) {
    const support::SelfSignedServer stranger("666");
    game.write("l_version.txt", "666");
    const std::pair<std::string, int> cases[] = {{LoopbackServer::refusingUrl(), 7},
                                                 {server.url(), 22},
                                                 {stranger.url(), 60},
                                                 {"file://" + game.resources(), 1}};
    for (const auto& [url, transferCode] : cases) {
        log.clear();
        start(url);
        EXPECT_EQ(outcome(), "code 1") << url;
        EXPECT_THAT(log.errors(), testing::ElementsAre("can not get version file content, error code is " +
                                                       std::to_string(transferCode)));
        release();
    }
    EXPECT_EQ(installed(), "");
    publish("1");
    EXPECT_EQ(check(), "success");
}

TEST_F(HotUpdate, ABadPackageKeepsTheInstalledVersionAndIsFetchedAgain) {
    publish("5");
    ASSERT_EQ(check(), "success");
    const std::string good = packageOf("4");
    const std::pair<LoopbackServer::Reply, const char*> cases[] = {
        {{404, good}, "code 1"},
        {{200, good.substr(0, 50), good.size() - 50}, "code 1"},
        {{200, "<html>no archive</html>"}, "code 3"},
        {{200, support::tampered(good, "rules 4", "rules 9")}, "code 3"},
        {{200, zip({{"../escaped", "x"}})}, "code 3"},
    };
    for (const auto& [reply, expected] : cases) {
        server.enqueue({200, "4"});
        server.enqueue(reply);
        EXPECT_EQ(check(), expected) << reply.body;
        EXPECT_EQ(installed(), "5");
        EXPECT_EQ(rules(), "rules 5");
    }
    EXPECT_FALSE(fs::exists(game.data() + "escaped"));
    publish("4");
    EXPECT_EQ(check(), "success") << "an older version counts as new";
    EXPECT_EQ(rules(), "rules 4");
}

TEST_F(HotUpdate, AFullDiskFailsTheDownloadOrTheUnpackingAndASoundPackageIsReused) {
    const std::string large(200'000, 'x');
    publish("1", zip({{"large", large, false}}));
    {
        const FileSizeLimit limit(100'000);
        EXPECT_EQ(check(), "code 0");
        publish("2", zip({{"large", large}}));
        EXPECT_EQ(check(), "code 3");
        EXPECT_EQ(check(), "code 3");
    }
    EXPECT_FALSE(fs::exists(storage + "large"));
    EXPECT_EQ(installed(), "");
    EXPECT_EQ(check(), "success");
    EXPECT_EQ(requestsFor("/2.zip"), 1);
    EXPECT_EQ(engine::readFileAt(storage + "large"), large);
}

TEST_F(HotUpdate, ARecordedPackageThatIsGoneIsFetchedAgain) {
    engine::UserSettings::getInstance()->setString("downloaded-version-codel_version", "1");
    publish("1");
    EXPECT_EQ(check(), "success");
}

TEST_F(HotUpdate, FindingNothingNewRemovesWhatAKilledRunHasLeft) {
    publish("1");
    ASSERT_EQ(check(), "success");
    const std::string package = storage + "package-l_version.zip";
    ASSERT_TRUE(engine::writeFileAtomically(package, packageOf("1")));
    ASSERT_TRUE(engine::writeFileAtomically(draftPathFor(package, storage), "half"));
    EXPECT_EQ(check(), "code 2");
    EXPECT_EQ(std::distance(fs::directory_iterator(storage), {}), 1);
    EXPECT_EQ(rules(), "rules 1");
}

TEST_F(HotUpdate, AnEmptyVersionNeverInstallsALeftoverPackage) {
    publish("1");
    ASSERT_EQ(check(), "success");
    ASSERT_TRUE(engine::writeFileAtomically(storage + "package-l_version.zip", packageOf("leftover")));
    server.serve("/l_version.txt", "");
    EXPECT_EQ(check(), "code 3");
    EXPECT_EQ(installed(), "1");
    EXPECT_EQ(rules(), "rules 1");
}

TEST_F(HotUpdate, AnEmptyUrlDoesNothingAndAChannelKeepsItsFirstUrl) {
    game.run("check(nil); check('')");
    game.step(3);
    EXPECT_EQ(game.number("#outcomes"), 0);
    EXPECT_FALSE(fs::exists(storage));

    publish("1");
    ASSERT_EQ(check(), "success");
    game.run("progress, via = {}, {}");
    start(LoopbackServer::refusingUrl());
    EXPECT_EQ(outcome(), "code 2");
    EXPECT_EQ(game.number("#progress"), 0);
    EXPECT_EQ(game.text("table.concat(via)"), "4") << "the functions of the check with the other URL hear";
}

TEST_F(HotUpdate, ASecondCheckLeavesARunningWorkerAlone) {
    auto gate = publishSlowly("1");
    start(server.url());
    publish("2");
    start(server.url());
    gate.set_value();
    EXPECT_EQ(outcome(), "success");
    EXPECT_EQ(installed(), "1");
    EXPECT_EQ(rules(), "rules 1");
    EXPECT_EQ(requestsFor("/2.zip"), 0);
}

TEST_F(HotUpdate, TheErrorFunctionMayTryAgain) {
    server.enqueue({200, "1"});
    server.enqueue({503, "busy"});
    publish("1");
    game.run("function hook(kind) if kind == 'error' then check('ignored') end end");
    EXPECT_EQ(check(), "code 1");
    EXPECT_EQ(outcome(), "success");
}

TEST_F(HotUpdate, ReleaseBreaksOffADownload) {
    const auto gate = publishSlowly("1");
    start(server.url());
    ASSERT_TRUE(game.stepUntil([&] { return requestsFor("/1.zip") == 1; }));
    game.run("old = CustomAssetsManager:getInstance(); old:release(); progress = {}");
    game.step(10);
    EXPECT_EQ(game.number("#outcomes + #progress"), 0);
    EXPECT_THAT(game.errorOf("old:release()"), testing::HasSubstr("invalid 'self' in function 'release'"));
    publish("2");
    EXPECT_EQ(check(), "success");
}

TEST_F(HotUpdate, EachFunctionMayRelease) {
    for (const std::string kind : {"error", "progress", "success"}) {
        if (kind != "error") publish(kind);
        game.run("released = false; function hook(kind) assert(not released) if kind == '" + kind +
                 "' then CustomAssetsManager:getInstance():release(); collectgarbage(); released = true end end");
        start(server.url());
        EXPECT_TRUE(game.stepUntil("released")) << kind;
        game.step(10);
    }
    EXPECT_EQ(installed(), "success");
}

TEST_F(HotUpdate, AScriptMayExitWhileAWorkerRuns) {
    const auto gate = publishSlowly("1");
    const std::string script = "function hook() os.exit(7) end check('" + server.url() + "')";
    const auto result = support::runHeadless(game, kScript + script, "");
    EXPECT_EQ(result.status, 7);
    EXPECT_EQ(result.err, "");
}

}  // namespace
