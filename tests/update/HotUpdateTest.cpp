/*
 * Runs the whole update path of a game, from a script's check through HTTP, unpacking and settings
 * to the files that `require` then loads. A test publishes a version on a server of its own,
 * starts a check, steps the game until an outcome arrives, and compares it with the rules loaded
 * and the version recorded. In the outcomes, code 0 is a package that could not be stored, 1 a
 * failed transfer, 2 nothing new, and 3 a version or package that was refused or could not be
 * unpacked.
 */
#include <csignal>
#include <filesystem>
#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <zlib.h>

#include "LuaCustom/update/UpdatePackage.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserSettings.h"
#include "server/Zip.h"
#include "support/Game.h"
#include "support/HostProcess.h"
#include "support/LoopbackServer.h"
#include "support/SmallDisk.h"
#include "update/RawServer.h"
#include "update/SelfSignedServer.h"
#include "update/Tampered.h"

namespace fs = std::filesystem;

namespace {

using sample::zip;
using support::LoopbackServer;

/// `check` starts a channel. Outcomes collect in `outcomes`, and the number of the check whose function heard each
/// report in `via`; the global `hook`, if any, runs inside every report.
constexpr const char* kScript = R"(
    outcomes, progress, via, checks, hook = {}, {}, {}, 0, nil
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

/// Little-endian, as ZIP archives hold their numbers.
template <typename Number>
std::string bytesOf(Number value) {
    // The type of the argument fixes the width of the field, so callers have to choose it: a
    // uint16_t of 45 gives the two bytes 2D 00, while a plain int would give four and shift all
    // that follows.
    std::string bytes;
    for (size_t index = 0; index < sizeof value; ++index) bytes += static_cast<char>(value >> (8 * index) & 0xFF);
    return bytes;
}

/// An archive of empty folders, ended as the common zip tool ends one of more entries than 16 bits can count: with the
/// count 0xFFFF, and the true count in a 64-bit end record. minizip writes no such record.
std::string zip64OfFolders(const std::vector<std::string>& names) {
    constexpr uint16_t kVersion = 45;
    // A DOS date packs the years since 1980, the month and the day into 16 bits: 1 << 5 | 1 = 0x21
    // is the first of January.
    constexpr uint16_t kFirstOf1980 = 0x21;
    constexpr uint32_t kFolderAttribute = 0x10;
    // The run of fields that a local header and its directory entry share, so the two cannot
    // disagree. The twelve zero bytes cover the checksum and both sizes, all of them 0 for a
    // folder.
    const auto common = [&](const std::string& name) {
        return bytesOf(kVersion) + bytesOf(uint16_t{0}) + bytesOf(uint16_t{0}) + bytesOf(uint16_t{0}) +
               bytesOf(kFirstOf1980) + std::string(12, '\0') + bytesOf(static_cast<uint16_t>(name.size())) +
               bytesOf(uint16_t{0});
    };
    std::string entries;
    std::string directory;
    for (const std::string& name : names) {
        // Read before the local header is appended: the directory entry must hold the position at
        // which that header starts.
        const auto offset = static_cast<uint32_t>(entries.size());
        entries += std::string("PK\3\4", 4) + common(name) + name;
        directory += std::string("PK\1\2", 4) + bytesOf(kVersion) + common(name) + std::string(6, '\0') +
                     bytesOf(kFolderAttribute) + bytesOf(offset) + name;
    }
    const uint64_t count = names.size();
    // The record's size field counts only what comes after itself: two versions of 2 bytes, two
    // disk numbers of 4 and four values of 8 make 4 + 8 + 32 = 44.
    constexpr uint64_t kRecordSize = 44;
    const std::string record = std::string("PK\6\6", 4) + bytesOf(kRecordSize) + bytesOf(kVersion) + bytesOf(kVersion) +
                               std::string(8, '\0') + bytesOf(count) + bytesOf(count) +
                               bytesOf(uint64_t{directory.size()}) + bytesOf(uint64_t{entries.size()});
    // A reader works backwards: it finds the end record, then the locator just before it, and the
    // locator gives this position of the 64-bit record. So the order of the parts in the file
    // matters.
    const uint64_t recordOffset = entries.size() + directory.size();
    const std::string locator =
        std::string("PK\6\7", 4) + bytesOf(uint32_t{0}) + bytesOf(recordOffset) + bytesOf(uint32_t{1});
    const std::string end = std::string("PK\5\6", 4) + std::string(4, '\0') + bytesOf(uint16_t{0xFFFF}) +
                            bytesOf(uint16_t{0xFFFF}) + bytesOf(static_cast<uint32_t>(directory.size())) +
                            bytesOf(static_cast<uint32_t>(entries.size())) + bytesOf(uint16_t{0});
    return entries + directory + record + locator + end;
}

/// A package of one deflated file whose 64-bit records declare `declared` bytes for it, whatever it holds.
std::string zip64Declaring(const std::string& name, const std::string& content, uint64_t declared) {
    z_stream stream{};
    // Negative window bits make zlib write bare deflate data, without the zlib header and trailer,
    // which have no place in a ZIP entry.
    constexpr int kRawDeflate = -MAX_WBITS;
    constexpr int kMemoryLevel = 8;
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kRawDeflate, kMemoryLevel, Z_DEFAULT_STRATEGY);
    // deflateBound gives room for the worst case, so the one call with Z_FINISH takes the whole
    // input; total_out then cuts off the unused rest.
    std::string data(deflateBound(&stream, content.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
    stream.avail_in = static_cast<uInt>(content.size());
    stream.next_out = reinterpret_cast<Bytef*>(data.data());
    stream.avail_out = static_cast<uInt>(data.size());
    deflate(&stream, Z_FINISH);
    data.resize(stream.total_out);
    deflateEnd(&stream);
    const auto crc = static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size())));

    constexpr uint16_t kVersion = 45;
    constexpr uint16_t kDeflated = 8;
    constexpr uint16_t kFirstOf1980 = 0x21;
    // A 32-bit size with all bits set sends the reader to the extra field for the 64-bit one.
    constexpr uint32_t kInTheExtraField = 0xFFFFFFFF;
    constexpr uint16_t kZip64Field = 1;
    const auto common = [&](uint16_t extraSize) {
        return bytesOf(kVersion) + bytesOf(uint16_t{0}) + bytesOf(kDeflated) + bytesOf(uint16_t{0}) +
               bytesOf(kFirstOf1980) + bytesOf(crc) + bytesOf(kInTheExtraField) + bytesOf(kInTheExtraField) +
               bytesOf(static_cast<uint16_t>(name.size())) + bytesOf(extraSize);
    };
    // Only the unpacked size is the caller's claim; the packed size and the checksum are true to
    // the data.
    const std::string sizes = bytesOf(declared) + bytesOf(uint64_t{data.size()});
    // The extra field is a 4-byte head and its values: 4 + 16 = 20 here for two sizes, and 4 + 24
    // = 28 in the directory, which adds the position of the local header.
    const std::string local =
        std::string("PK\3\4", 4) + common(20) + name + bytesOf(kZip64Field) + bytesOf(uint16_t{16}) + sizes + data;
    const std::string directory = std::string("PK\1\2", 4) + bytesOf(kVersion) + common(28) + std::string(10, '\0') +
                                  bytesOf(kInTheExtraField) + name + bytesOf(kZip64Field) + bytesOf(uint16_t{24}) +
                                  sizes + bytesOf(uint64_t{0});
    const std::string end = std::string("PK\5\6", 4) + std::string(4, '\0') + bytesOf(uint16_t{1}) +
                            bytesOf(uint16_t{1}) + bytesOf(static_cast<uint32_t>(directory.size())) +
                            bytesOf(static_cast<uint32_t>(local.size())) + bytesOf(uint16_t{0});
    return local + directory + end;
}

/// Twenty scripts that tell their version, with a large file after the first ten that a limit on file sizes cuts
/// short, or another entry there.
std::string twentyScripts(const std::string& version, const std::string& middle = "game/large") {
    std::vector<sample::ZipEntry> entries{{"game/"}};
    for (int number = 0; number < 20; ++number) {
        // s0 to s9 come before this entry and s10 to s19 after it. An unpacking that breaks off
        // here leaves s0 new and s19 old, by which a test can recognise a mix of versions.
        if (number == 10) entries.push_back({middle, std::string(1 << 20, 'x')});
        entries.push_back({"game/s" + std::to_string(number) + ".lua", "return '" + version + "'"});
    }
    return zip(entries);
}

/// The most of a disk that is in use at any moment while it lives, sampled from a thread of its own.
class PeakUse {
public:
    // The thread starts inside this initialiser and holds its own copy of the folder's path. A
    // peak shorter than the pause between two samples can go unseen.
    explicit PeakUse(const std::string& folder)
        : sampler_([this, folder](const std::stop_token& stop) {
              while (!stop.stop_requested()) {
                  struct statvfs disk {};
                  if (statvfs(folder.c_str(), &disk) == 0) {
                      peak_ = std::max<uint64_t>(peak_, (disk.f_blocks - disk.f_bfree) * disk.f_frsize);
                  }
                  std::this_thread::sleep_for(std::chrono::microseconds(200));
              }
          }) {}

    uint64_t bytes() const { return peak_; }

private:
    // Must stay above `sampler_`: the thread writes it from its first moment, and members are
    // destroyed in reverse, so the jthread has stopped and joined before this goes.
    std::atomic<uint64_t> peak_ = 0;
    std::jthread sampler_;
};

// The `false` keeps the script uncompressed in the archive, so its text can be found and altered
// there by `tampered`.
std::string packageOf(const std::string& version) {
    return zip({{"game/"}, {"game/rules.lua", "return 'rules " + version + "'", false}});
}

/// Lets no file of the process grow beyond a size, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // A write past the limit raises SIGXFSZ, which ends a process by default; ignored, the
        // write just fails with an error. The signal stays ignored after the limit is lifted.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit moves. An ordinary process could not raise a lowered hard limit
        // again, and the destructor has to restore the old value.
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
        // Shipped rules stand in the resources, so a test that reads them knows that the storage
        // folder was not used.
        game.write("game/rules.lua", "return 'shipped rules'");
        game.run(kScript);
    }
    // The manager is the process's: the next test gets a new one, with channels that have no URL yet.
    ~HotUpdate() override { release(); }

    void publish(const std::string& version, const std::string& package) {
        // The text after the bar is the size that the progress function gets as `event.size`; the
        // part before it is the version, which also names the archive.
        server.serve("/l_version.txt", version + "|2048.75");
        server.serve("/" + version + ".zip", package);
    }
    void publish(const std::string& version) { publish(version, packageOf(version)); }

    /// Offers a version whose package arrives only once the promise is kept or dropped.
    std::promise<void> publishSlowly(const std::string& version) {
        // The caller must hold on to the returned promise, or the package is let through at once:
        // wait() also returns when a promise is dropped unkept. As a local of the test body it
        // goes before the fixture's server, so no handler is left waiting when the server ends.
        std::promise<void> gate;
        server.serve("/l_version.txt", version);
        server.setHandler([open = gate.get_future().share(), package = packageOf(version)](const auto&) {
            open.wait();
            return LoopbackServer::Reply{200, package};
        });
        return gate;
    }

    // The version file is fetched within this call, so the server must offer it beforehand; the
    // package follows while the game steps.
    void start(const std::string& url) { game.run("check('" + url + "')"); }
    // Takes the oldest outcome out of the list, so two calls read two outcomes in order. "none"
    // means that stepping gave up before one came.
    std::string outcome() { return game.stepUntil("#outcomes > 0") ? game.text("table.remove(outcomes, 1)") : "none"; }
    std::string check() {
        start(server.url());
        return outcome();
    }
    void release() { game.run("CustomAssetsManager:getInstance():release()"); }
    /// Starts the game in a process of its own, which checks once and prints the outcome and the rules it then finds.
    std::string launch(const std::string& url) {
        // `report` stores the outcome before it calls `hook`, so outcomes[1] is there to print.
        // The parentheses keep only the first value of require.
        const std::string script = R"(
            function hook(kind)
                if kind == 'progress' then return end
                print(outcomes[1], (require 'game.rules'))
                os.exit(0)
            end)";
        return support::runHeadless(game, kScript + script + " check('" + url + "')", "").out;
    }

    std::string rules() {
        // Lua keeps a loaded module and would hand out the old rules again; clearing the entry
        // makes require look for the file anew.
        game.run("package.loaded['game.rules'] = nil");
        return game.text("require 'game.rules'");
    }
    static std::string setting(const std::string& key) { return engine::UserSettings::getInstance()->getString(key); }
    static std::string installed() { return setting("current-version-codel_version"); }
    int requestsFor(const std::string& path) const {
        return static_cast<int>(std::ranges::count(server.requests(), path, &LoopbackServer::Request::path));
    }

    // Has to come before the paths below, whose initialisers ask it for its data folder.
    support::Game game;
    support::LogCapture log;
    LoopbackServer server;
    const std::string storage = game.data() + "DownloadSrc/";
    /// The downloader's own files, the script channel's package first.
    const std::string downloads = game.data() + "DownloadSrc.download/";
    const std::string packageFile = downloads + "package-l_version.zip";
};

TEST_F(HotUpdate, BothChannelsInstallAtOnce) {
    publish("1.0.3");
    server.serve("/s_version.txt", "r7|99");
    server.serve("/r7.zip", zip({{"game/"}, {"game/names.txt", "赵云"}}));
    ASSERT_EQ(rules(), "shipped rules");

    start(server.url());
    // The two checks are numbered 1 and 2. The second replaces the functions for both channels, so
    // a report through number 1 would show that a channel had kept the old ones.
    game.run("check('" + server.url() + "', 'checkUpdateRes')");
    EXPECT_EQ(outcome(), "success");
    EXPECT_EQ(outcome(), "success");
    EXPECT_TRUE(game.holds("#via > 2 and not table.concat(via):find('1')")) << "only the latest check's functions hear";

    EXPECT_EQ(rules(), "rules 1.0.3");
    EXPECT_EQ(game.text("ToolsForLua:getData('game/names.txt', '')"), "赵云");
    EXPECT_EQ(installed(), "1.0.3");
    EXPECT_EQ(setting("current-version-codes_version"), "r7");
    EXPECT_EQ(setting("downloaded-version-codel_version"), "");
    EXPECT_EQ(std::distance(fs::directory_iterator(storage), {}), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(downloads), {}), 0) << "the packages are removed";
    // Each event carries 99, the size from the check made last, although the script channel
    // announced 2048.75.
    game.run(R"(
        assert(progress[1].percent == 0 and progress[#progress].percent == 100)
        for _, event in ipairs(progress) do assert(event.size == 99 and event.percent >= 0 and event.percent <= 100) end
    )");
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(HotUpdate, TheLogFollowsEachStepOfAnInstall) {
    publish("1.0.3");
    // The empty URL starts nothing but still logs a line, the empty one that opens the list below.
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
    // A second TCP connection, opened beside the first, would leave from another port, so equal
    // client ports show that the connection was kept open between the two requests.
    EXPECT_EQ(requests[0].clientPort, requests[1].clientPort);
}

TEST_F(HotUpdate, ARestartFindsNothingNewAndUsesWhatIsInstalled) {
    publish("2");
    // Every launch is a new process, so what it knows of the one before can only come from the
    // settings and the storage folder on disk.
    EXPECT_EQ(launch(server.url()), "success\trules 2\n");
    EXPECT_EQ(launch(server.url()), "code 2\trules 2\n");
    EXPECT_EQ(launch(LoopbackServer::refusingUrl()), "code 1\trules 2\n");
    EXPECT_EQ(requestsFor("/2.zip"), 1);

    // A new version that never arrives leaves the installed one in use too.
    server.serve("/l_version.txt", "3");
    EXPECT_EQ(launch(server.url()), "code 1\trules 2\n") << "a package that is not there";
    server.serve("/l_version.txt", "");
    EXPECT_EQ(launch(server.url()), "code 3\trules 2\n") << "an empty version";
    // A package refused before anything of it is written leaves the installed version whole, and in use.
    publish("4", zip({{"../escaped", "x"}}));
    EXPECT_EQ(launch(server.url()), "code 3\trules 2\n") << "a package refused at its first entry";
    // One that fails part way leaves a mix of two versions, which the run does not load, as the rule has it.
    publish("5", zip({{"game/"}, {"game/rules.lua", "return 'rules 5'"}, {"../escaped", "x"}}));
    EXPECT_EQ(launch(server.url()), "code 3\tshipped rules\n") << "a package refused part way";
}

TEST_F(HotUpdate, AnUnfetchableVersionIsANetworkError) {
    const support::SelfSignedServer stranger("666");
    // Puts a version file where the file URL below points, so that case fails because of its
    // scheme and not for want of a file.
    game.write("l_version.txt", "666");
    const std::pair<std::string, int> cases[] = {{LoopbackServer::refusingUrl(), 7},
                                                 {server.url(), 22},
                                                 {stranger.url(), 60},
                                                 {"file://" + game.resources(), 1}};
    for (const auto& [url, transferCode] : cases) {
        log.clear();
        start(url);
        EXPECT_EQ(outcome(), "code 1") << url;
        // The script hears the same code 1 for all; the number in the log tells apart a refused
        // connection, a missing file, a certificate nobody vouches for and a scheme that is not
        // allowed.
        EXPECT_THAT(log.errors(), testing::ElementsAre("can not get version file content, error code is " +
                                                       std::to_string(transferCode)));
        // A channel keeps its first URL, so each case needs a new manager.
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
    // The cases fail at successive stages: the status, a body cut after 50 bytes, a body that is
    // no archive, contents that no longer match their checksum, and an entry that leads out of the
    // folder.
    const std::pair<LoopbackServer::Reply, const char*> cases[] = {
        {{404, good}, "code 1"},
        {{200, good.substr(0, 50), good.size() - 50}, "code 1"},
        {{200, "<html>no archive</html>"}, "code 3"},
        {{200, support::tampered(good, "rules 4", "rules 9")}, "code 3"},
        {{200, zip({{"../escaped", "x"}})}, "code 3"},
    };
    for (const auto& [reply, expected] : cases) {
        // Queued replies are used up in order, first the version file and then the package.
        // Version 4 can come back each time because a failed one is not recorded as installed.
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
    // Uncompressed, the archive is itself over the limit of 100,000 bytes, so the download fails.
    // The second package deflates the same content to far less: it arrives whole, and only the
    // unpacked file of 200,000 bytes is too large.
    publish("1", zip({{"large", large, false}}));
    {
        const FileSizeLimit limit(100'000);
        EXPECT_EQ(check(), "code 0");
        EXPECT_THAT(log.errors(), testing::ElementsAre("can not write file " + packageFile));
        publish("2", zip({{"large", large}}));
        EXPECT_EQ(check(), "code 3");
        EXPECT_EQ(check(), "code 3");
    }
    EXPECT_FALSE(fs::exists(storage + "large"));
    EXPECT_EQ(installed(), "");
    EXPECT_EQ(check(), "success");
    // Three checks of version 2, two failed and one successful, share one download.
    EXPECT_EQ(requestsFor("/2.zip"), 1);
    EXPECT_EQ(engine::readFileAt(storage + "large"), large);
}

TEST_F(HotUpdate, ARecordedPackageThatIsGoneIsFetchedAgainWithoutAnError) {
    // The settings claim a finished download, but no such package lies on the disk.
    engine::UserSettings::getInstance()->setString("downloaded-version-codel_version", "1");
    publish("1");
    EXPECT_EQ(check(), "success");
    EXPECT_EQ(log.count("the downloaded package " + packageFile + " does not open, downloading it again"), 1);
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(HotUpdate, ANewVersionLeavesTheRecordedDownloadAloneUntilItsPackageIsWhole) {
    engine::UserSettings::getInstance()->setString("downloaded-version-codel_version", "1");
    auto gate = publishSlowly("2");
    start(server.url());
    ASSERT_TRUE(game.stepUntil([&] { return requestsFor("/2.zip") == 1; }));
    // The request is under way and its reply held back; a few more steps give an early change of
    // the record time to show.
    game.step(3);
    EXPECT_EQ(setting("downloaded-version-codel_version"), "1");
    gate.set_value();
    EXPECT_EQ(outcome(), "success");
    EXPECT_EQ(setting("downloaded-version-codel_version"), "");
}

TEST_F(HotUpdate, FindingNothingNewRemovesWhatAKilledRunHasLeft) {
    publish("1");
    ASSERT_EQ(check(), "success");
    // Three kinds of leftovers: a whole package, a half-written draft, and a folder at the path
    // for replaced files.
    ASSERT_TRUE(engine::writeFileAtomically(packageFile, packageOf("1")));
    ASSERT_TRUE(engine::writeFileAtomically(draftPathFor(packageFile), "half"));
    fs::create_directories(replacedPathFor(packageFile) + "/old");
    EXPECT_EQ(check(), "code 2");
    EXPECT_EQ(std::distance(fs::directory_iterator(storage), {}), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(downloads), {}), 0);
    EXPECT_EQ(rules(), "rules 1");
}

TEST_F(HotUpdate, AnEmptyVersionNeverInstallsALeftoverPackage) {
    publish("1");
    ASSERT_EQ(check(), "success");
    // The record of a downloaded version is empty after an install, so an empty version would
    // match it, and the leftover could pass for its package, were it not refused.
    ASSERT_TRUE(engine::writeFileAtomically(packageFile, packageOf("leftover")));
    server.serve("/l_version.txt", "");
    EXPECT_EQ(check(), "code 3");
    EXPECT_EQ(installed(), "1");
    EXPECT_EQ(rules(), "rules 1");
}

TEST_F(HotUpdate, AnEmptyUrlDoesNothingAndAChannelKeepsItsFirstUrl) {
    // These count as checks 1 and 2, so the two further down are 3 and 4.
    game.run("check(nil); check('')");
    game.step(3);
    EXPECT_EQ(game.number("#outcomes"), 0);
    EXPECT_FALSE(fs::exists(storage));

    publish("1");
    ASSERT_EQ(check(), "success");
    game.run("progress, via = {}, {}");
    start(LoopbackServer::refusingUrl());
    // Code 2 shows that the first URL was asked: the refusing one would have given code 1.
    EXPECT_EQ(outcome(), "code 2");
    EXPECT_EQ(game.number("#progress"), 0);
    EXPECT_EQ(game.text("table.concat(via)"), "4") << "the functions of the check with the other URL hear";
}

TEST_F(HotUpdate, ASecondCheckLeavesARunningWorkerAlone) {
    auto gate = publishSlowly("1");
    start(server.url());
    // The version file of the first check has already been read, so the worker goes on with 1
    // while the server now offers 2.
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
    // The new check starts from inside the error function, while the report is still running. Its
    // URL is not used, since the channel keeps the first.
    game.run("function hook(kind) if kind == 'error' then check('ignored') end end");
    EXPECT_EQ(check(), "code 1");
    EXPECT_EQ(outcome(), "success");
}

TEST_F(HotUpdate, ReleaseBreaksOffADownload) {
    const auto gate = publishSlowly("1");
    start(server.url());
    ASSERT_TRUE(game.stepUntil([&] { return requestsFor("/1.zip") == 1; }));
    // The old object stays in a global to be called again below. Progress is emptied after the
    // release, so anything found there later came from a worker that still reports.
    game.run("old = CustomAssetsManager:getInstance(); old:release(); progress = {}");
    game.step(10);
    EXPECT_EQ(game.number("#outcomes + #progress"), 0);
    // The script still holds the released object; using it must raise a Lua error, not reach into
    // memory that is gone.
    EXPECT_THAT(game.errorOf("old:release()"), testing::HasSubstr("invalid 'self' in function 'release'"));
    publish("2");
    EXPECT_EQ(check(), "success");
}

TEST_F(HotUpdate, EachFunctionMayRelease) {
    for (const std::string kind : {"error", "progress", "success"}) {
        // Nothing is published in the first round, so its check ends in an error. After that the
        // kind doubles as the version name, which makes each one new.
        if (kind != "error") publish(kind);
        // The manager goes away while one of its functions runs, and the forced collection frees
        // whatever nothing holds any more. A later report would trip the assert.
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
    // Exits at the first report, with the package still held back by the gate, so the worker has
    // not finished at that moment.
    const std::string script = "function hook() os.exit(7) end check('" + server.url() + "')";
    const auto result = support::runHeadless(game, kScript + script, "");
    EXPECT_EQ(result.status, 7);
    EXPECT_EQ(result.err, "");
}

TEST_F(HotUpdate, APackageOfMoreEntriesThan16BitsCountInstalls) {
    // One name again and again spares the disk 65,535 folders; only the last entry tells whether it was read.
    std::vector<std::string> folders(0xFFFF, "again/");
    folders.emplace_back("last/");
    publish("many", zip64OfFolders(folders));
    EXPECT_EQ(check(), "success");
    EXPECT_TRUE(fs::is_directory(storage + "again"));
    EXPECT_TRUE(fs::is_directory(storage + "last"));
}

TEST_F(HotUpdate, APackageOfTheZipToolWith64BitRecordsInstalls) {
    // `-fz` makes zip write 64-bit records even for files this small, and `-` sends the archive to
    // the standard output, from which `made.out` has it.
    const auto made =
        support::runCommand(game, "cd '" + game.resources() + "' && mkdir -p tool/game && cd tool &&" +
                                      "printf \"return 'rules tool'\" >game/rules.lua && " +
                                      "printf 'x%.0s' $(seq 1000) >game/long.txt && zip -q -r -fz - game");
    if (made.status != 0) GTEST_SKIP() << "the zip tool did not run: " << made.err;
    publish("tool", made.out);
    EXPECT_EQ(check(), "success");
    EXPECT_EQ(rules(), "rules tool");
    EXPECT_EQ(engine::readFileAt(storage + "game/long.txt"), std::string(1000, 'x'));

    // The replacement is as long as the original, so every size and position still fits and only
    // the checksum can tell.
    publish("tampered", support::tampered(made.out, "rules tool", "rules fool"));
    EXPECT_EQ(check(), "code 3") << "the checksums of such a package are read too";
}

TEST_F(HotUpdate, EachVersionGivesTheStorageItsOwnShape) {
    // Version 2 turns a file into a folder and a folder into a file, and version 3 turns them back.
    const auto version = [](int number, bool mapIsAFile) {
        const std::string name = std::to_string(number);
        std::vector<sample::ZipEntry> entries{{"game/"}, {"game/rules.lua", "return 'rules " + name + "'"}};
        if (mapIsAFile) {
            entries.insert(entries.end(), {{"game/map", "map " + name}, {"game/units/"}, {"game/units/a", "a"}});
        } else {
            entries.insert(entries.end(), {{"game/map/"}, {"game/map/b", "b"}, {"game/units", "units " + name}});
        }
        return zip(entries);
    };
    publish("1", version(1, true));
    ASSERT_EQ(check(), "success");

    // Links that lead out of the storage folder give way as themselves; what they lead to stays as it was.
    const std::string outside = game.data() + "outside/";
    fs::create_directories(outside + "folder");
    ASSERT_TRUE(engine::writeFileAtomically(outside + "file", "kept"));
    // Entries of version 1 give way to links of the same names, so version 2 has to replace a link
    // to a file by a folder, and a link to a folder by a file.
    fs::remove(storage + "game/map");
    fs::create_symlink(outside + "file", storage + "game/map");
    fs::remove_all(storage + "game/units");
    fs::create_directory_symlink(outside + "folder", storage + "game/units");

    publish("2", version(2, false));
    EXPECT_EQ(check(), "success");
    EXPECT_EQ(rules(), "rules 2");
    // symlink_status looks at the entry itself; following it would take a leftover link to a
    // folder for a folder.
    EXPECT_EQ(fs::symlink_status(storage + "game/map").type(), fs::file_type::directory);
    EXPECT_EQ(engine::readFileAt(storage + "game/map/b"), "b");
    EXPECT_EQ(fs::symlink_status(storage + "game/units").type(), fs::file_type::regular);
    EXPECT_EQ(engine::readFileAt(storage + "game/units"), "units 2");
    EXPECT_EQ(engine::readFileAt(outside + "file"), "kept");
    EXPECT_TRUE(fs::is_empty(outside + "folder"));

    publish("3", version(3, true));
    EXPECT_EQ(check(), "success");
    EXPECT_EQ(rules(), "rules 3");
    EXPECT_EQ(engine::readFileAt(storage + "game/map"), "map 3");
    EXPECT_EQ(engine::readFileAt(storage + "game/units/a"), "a");
    EXPECT_TRUE(fs::is_empty(downloads));
}

TEST_F(HotUpdate, EntriesMayBearTheNamesOfTheDownloadersFiles) {
    const std::string names[] = {"package-l_version.zip", "package-l_version.zip.part",
                                 "package-l_version.zip.replaced", ".package-l_version.zip.part"};
    std::vector<sample::ZipEntry> entries;
    for (const std::string& name : names) entries.push_back({name, "entry " + name});
    publish("1", zip(entries));
    EXPECT_EQ(check(), "success");
    // Finding nothing new clears the downloader's leftovers, which must not touch entries of the
    // same names in the storage folder.
    EXPECT_EQ(check(), "code 2");
    for (const std::string& name : names) EXPECT_EQ(engine::readFileAt(storage + name), "entry " + name);
}

TEST_F(HotUpdate, AVersionReplyThatIsCutIsANetworkErrorAndKeepsTheInstalledVersion) {
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n";
    // Cut after the status line, after a header, inside a header name, inside a body of known
    // length and before the last chunk. In the latter two the text received, "2|1", reads as a
    // complete version file, so only the broken transfer shows that it is not.
    const std::string cuts[] = {"HTTP/1.1 200 OK\r\n", head, head + "Content-Len",
                                head + "Content-Length: 9\r\n\r\n2|1",
                                head + "Transfer-Encoding: chunked\r\n\r\n3\r\n2|1\r\n"};
    for (const std::string& cut : cuts) {
        const support::RawServer cutting(cut);
        log.clear();
        start(cutting.url());
        EXPECT_EQ(outcome(), "code 1") << cut;
        EXPECT_THAT(log.errors(), testing::ElementsAre(testing::StartsWith("can not get version file content"))) << cut;
        release();
    }

    publish("2");
    ASSERT_EQ(launch(server.url()), "success\trules 2\n");
    for (const std::string& cut : cuts) {
        const support::RawServer cutting(cut);
        EXPECT_EQ(launch(cutting.url()), "code 1\trules 2\n") << cut;
        // The package's reply, after a whole version file, cut in the same place.
        const support::RawServer cuttingThePackage({head + "Content-Length: 3\r\n\r\n3|1", cut});
        EXPECT_EQ(launch(cuttingThePackage.url()), "code 1\trules 2\n") << cut;
    }
}

TEST_F(HotUpdate, AVersionFileLongerThan64KiBIsRefusedUnread) {
    constexpr size_t kLongest = 64 * 1024;
    // Three characters and 65,533 spaces make exactly 65,536 bytes, the most that is accepted; the
    // next file is one byte longer.
    server.serve("/l_version.txt", "7|1" + std::string(kLongest - 3, ' '));
    server.serve("/7.zip", packageOf("7"));
    EXPECT_EQ(check(), "success");

    server.serve("/l_version.txt", "8|1" + std::string(kLongest - 2, ' '));
    EXPECT_EQ(check(), "code 1");

    constexpr int64_t kGigabyte = 1'000'000'000;
    const support::RawServer endless("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(kGigabyte) + "\r\n\r\n8|1",
                                     true);
    release();  // else the channel keeps the URL of its first check
    log.clear();
    start(endless.url());
    EXPECT_EQ(outcome(), "code 1");
    EXPECT_THAT(log.errors(), testing::ElementsAre("the version file is longer than 65536 bytes",
                                                   "can not get version file content, error code is 23"));
    EXPECT_LT(endless.bytesSent(), kGigabyte / 20) << "what the sockets hold aside, it stops reading";
    EXPECT_EQ(rules(), "rules 7");
}

TEST_F(HotUpdate, APackageThatWouldNotFitStopsBeforeItFillsTheDisk) {
    constexpr size_t kDiskSize = 4 << 20;
    const support::SmallDisk disk(kDiskSize);
    if (disk.folder().empty()) GTEST_SKIP() << disk.whyNot();
    // From here on the game works on the small disk, so the fixture's `storage` and `downloads` do
    // not name the folders in use.
    engine::FileUtils::getInstance()->setWritablePath(disk.folder());
    publish("1");
    ASSERT_EQ(check(), "success");

    // Deflated, it is a few kilobytes. Its rules would replace those of version 1 and take no more room.
    constexpr size_t kBombSize = 16 << 20;
    publish("2", zip({{"game/"}, {"game/rules.lua", "return 'rules 2'"}, {"game/bomb", std::string(kBombSize, '\0')}}));
    EXPECT_EQ(check(), "code 3");
    EXPECT_EQ(installed(), "1");
    EXPECT_EQ(rules(), "rules 1");
    EXPECT_THAT(log.errors(), testing::ElementsAre("not enough free space for " + disk.folder() +
                                                   "DownloadSrc.download/package-l_version.zip, which needs " +
                                                   std::to_string(kBombSize) + " bytes"));
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(disk.folder())) {
        if (entry.path().filename() != "settings.xml") left.push_back(entry.path().lexically_relative(disk.folder()));
    }
    EXPECT_THAT(left,
                testing::UnorderedElementsAre("DownloadSrc", "DownloadSrc/game", "DownloadSrc/game/rules.lua",
                                              "DownloadSrc.download", "DownloadSrc.download/package-l_version.zip"))
        << "the package stays for the next check";
}

TEST_F(HotUpdate, AVersionCheckThatHasAllButStoppedFailsAfter10Seconds) {
    using namespace std::chrono_literals;
    publish("7");
    ASSERT_EQ(check(), "success");
    release();

    // A version file of 180 bytes: a server that sends it at 15 bytes a second is slow, but goes on.
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 180\r\n\r\n";
    const std::string body = "7|1" + std::string(177, ' ');
    support::RawServer::Reply silent("");
    support::RawServer::Reply dripping(head + body, head.size(), 1, 1s);
    // Waiting keeps the connection open after the last byte; a closed one would end the check by
    // itself, and not by the time limit.
    silent.then = dripping.then = support::RawServer::Reply::Then::Wait;
    // 180 bytes at 15 a second take about 12 seconds, longer than the 10 that end the other two
    // cases. So what counts is how little arrives, not how long the whole takes: one byte a second
    // counts as stopped too.
    const support::RawServer::Reply steady(head + body, head.size(), 15, 1s);
    const std::tuple<const char*, support::RawServer::Reply, const char*> cases[] = {
        {"silent", silent, "code 1"}, {"dripping", dripping, "code 1"}, {"steady", steady, "code 2"}};
    for (const auto& [name, reply, expected] : cases) {
        const support::RawServer versions({reply});
        log.clear();
        const auto started = std::chrono::steady_clock::now();
        start(versions.url());
        const std::chrono::duration<double> frozen = std::chrono::steady_clock::now() - started;
        RecordProperty(std::string(name) + "FrozenSeconds", std::to_string(frozen.count()));
        EXPECT_EQ(outcome(), expected) << name;
        if (std::string_view(expected) == "code 1") {
            EXPECT_GE(frozen, 10s) << name;
            EXPECT_LT(frozen, 15s) << name;
            EXPECT_THAT(log.errors(), testing::ElementsAre("can not get version file content, error code is 28"));
        } else {
            EXPECT_GE(frozen, 11s) << name;
        }
        release();
    }
}

TEST_F(HotUpdate, ADownloadAndGameRequestsFailAfter30SecondsInWhichNothingArrivesAndTheQueuesGoOn) {
    using namespace std::chrono_literals;
    auto gate = publishSlowly("1");
    start(server.url());
    ASSERT_TRUE(game.stepUntil([&] { return requestsFor("/1.zip") == 1; }));
    const auto asked = std::chrono::steady_clock::now();
    server.hold();
    // `note` makes a function that records its name and the reply's data. The two requests may
    // finish in either order, so the list is sorted before it is compared.
    game.run("url = '" + server.url() + "'" + R"(
        heard = {}
        function note(name)
            return function(reply)
                heard[#heard + 1] = name .. ' ' .. (type(reply.data) == 'table' and 'table' or tostring(reply.data))
            end
        end
        function heardInOrder() table.sort(heard) return table.concat(heard, ', ') end
        CJsonParse:sendGameData(57, '{}', url .. 'a', note('a ok'), note('a failed'))
        CJsonParse:sendJsonData('{}', url .. 'x', note('x ok'), note('x failed')))");
    const auto sent = std::chrono::steady_clock::now();
    ASSERT_TRUE(game.stepUntil("#outcomes > 0", 60s));
    const std::chrono::duration<double> downloading = std::chrono::steady_clock::now() - asked;
    ASSERT_TRUE(game.stepUntil("#heard == 2", 60s));
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - sent;
    RecordProperty("downloadingSeconds", std::to_string(downloading.count()));
    RecordProperty("waitedSeconds", std::to_string(waited.count()));
    // `asked` is taken only after the request has been seen, so the measured wait can fall a
    // little short of the 30 seconds.
    EXPECT_GE(downloading, 29s);
    EXPECT_LT(downloading, 40s);
    EXPECT_GE(waited, 29s);
    EXPECT_LT(waited, 40s);
    EXPECT_EQ(outcome(), "code 1");
    EXPECT_EQ(game.text("heardInOrder()"), "a failed 0, x failed 0");
    EXPECT_THAT(log.errors(), testing::Contains("error when download package"));

    server.serve("/a", std::string("\x02\x15", 2) + std::string(116, '\0'));  // the server's time, of 0
    server.serve("/x", "{}");
    server.serve("/y", "later");
    server.release();
    // repeatNet sends the two failed requests again, which with the new one makes three answers.
    game.run("heard = {}; CJsonParse:repeatNet(); CJsonParse:sendJsonData('', url .. 'y', note('y ok'), print)");
    ASSERT_TRUE(game.stepUntil("#heard == 3"));
    EXPECT_EQ(game.text("heardInOrder()"), "a ok table, x ok {}, y ok later");
    gate.set_value();
    EXPECT_EQ(check(), "success");
}

TEST_F(HotUpdate, ADownloadAndAGameRequestThatGoOnArrivingTakeAsLongAsTheyNeed) {
    using namespace std::chrono_literals;
    // Each reply comes in four pieces 10 s apart, 40 s in all, which no limit on the whole of a transfer would allow.
    constexpr std::chrono::seconds kPause = 10s;
    // Rounds up, so that no fifth piece is left over: the 4 bytes of "late" go out one by one.
    // Each pause stays well below the 30 seconds of silence that end a transfer, while the whole
    // takes longer than that.
    const auto inFourPieces = [&](const std::string& body) {
        const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n";
        return support::RawServer::Reply(head + body, head.size(), (body.size() + 3) / 4, kPause);
    };
    const support::RawServer versions(
        {{"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\n1|1"}, inFourPieces(packageOf("1"))});
    const support::RawServer replies({inFourPieces("late")});

    const auto started = std::chrono::steady_clock::now();
    start(versions.url());
    game.run("heard = {}; CJsonParse:sendJsonData('{}', '" + replies.url() +
             "', function(reply) heard[1] = 'ok ' .. reply.data end, function(reply) heard[1] = 'failed' end)");
    ASSERT_TRUE(game.stepUntil("#outcomes > 0 and #heard == 1", 90s));
    EXPECT_GE(std::chrono::steady_clock::now() - started, 4 * kPause);
    EXPECT_EQ(outcome(), "success");
    EXPECT_EQ(game.text("heard[1]"), "ok late");
    EXPECT_EQ(rules(), "rules 1");
}

TEST_F(HotUpdate, APackageWhoseSizesAddUpBeyondCountingIsRefusedUnwritten) {
    // The real contents of 20 MiB would not fit on this disk of 8 MiB either, so the peak shows
    // whether they were being written.
    const support::SmallDisk disk(8 << 20);
    ASSERT_FALSE(disk.folder().empty()) << disk.whyNot();
    engine::FileUtils::getInstance()->setWritablePath(disk.folder());
    // 20 MiB of zeros that deflate to some 20 KB, declared as 2^64 - 1 bytes.
    publish("2", zip64Declaring("game/rules.lua", std::string(20 << 20, '\0'), UINT64_MAX));
    const PeakUse peak(disk.folder());
    EXPECT_EQ(check(), "code 3");
    EXPECT_EQ(check(), "code 3") << "the package is kept, and refused again";
    RecordProperty("peakBytes", std::to_string(peak.bytes()));
    EXPECT_LT(peak.bytes(), 1 << 20);
    EXPECT_EQ(requestsFor("/2.zip"), 1);
    // A sum beyond 64 bits would wrap round to a small number and seem to fit; the refusal says
    // "more than" the largest value that can be counted.
    const std::string refusal = "not enough free space for " + disk.folder() +
                                "DownloadSrc.download/package-l_version.zip, which needs more than " +
                                std::to_string(UINT64_MAX) + " bytes";
    EXPECT_THAT(log.errors(), testing::ElementsAre(refusal, refusal));
    EXPECT_TRUE(fs::is_empty(disk.folder() + "DownloadSrc"));
    EXPECT_EQ(rules(), "shipped rules");
}

TEST_F(HotUpdate, AnEndlessPackageStopsBeforeTheDiskIsFull) {
    constexpr uint64_t kDiskSize = 32 << 20;
    const support::SmallDisk disk(kDiskSize);
    ASSERT_FALSE(disk.folder().empty()) << disk.whyNot();
    engine::FileUtils::getInstance()->setWritablePath(disk.folder());
    // Without a Content-Length the size is unknown in advance, so the free space must be watched
    // while the data arrives.
    support::RawServer::Reply endless("HTTP/1.1 200 OK\r\n\r\n");
    endless.then = support::RawServer::Reply::Then::Fill;
    const support::RawServer endlessly({{"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\n2|1"}, endless});

    const PeakUse peak(disk.folder());
    start(endlessly.url());
    EXPECT_EQ(outcome(), "code 0");
    RecordProperty("peakBytes", std::to_string(peak.bytes()));
    EXPECT_LT(peak.bytes(), kDiskSize / 2 + (1 << 20)) << "as much room stays for the package's files";
    EXPECT_THAT(log.errors(),
                testing::ElementsAre(testing::StartsWith("not enough free space for the package " + endlessly.url() +
                                                         "2.zip and its files, stopped after ")));
    EXPECT_TRUE(fs::is_empty(disk.folder() + "DownloadSrc.download"));
    EXPECT_EQ(setting("downloaded-version-codel_version"), "");
}

TEST_F(HotUpdate, NoStartLoadsAStorageFolderThatAnUnpackingLeftHalfDone) {
    game.write("game/s0.lua", "return 'shipped'");
    game.write("game/s19.lua", "return 'shipped'");
    // The outcome of one check, and the first and the last script that the game then finds.
    const auto launchWith = [&](const std::string& url, const std::string& operation = "checkUpdateLua") {
        const std::string script = R"(
            function hook(kind)
                if kind == 'progress' then return end
                print(outcomes[1], (require 'game.s0'), (require 'game.s19'))
                os.exit(0)
            end)";
        return support::runHeadless(game, kScript + script + " check('" + url + "', '" + operation + "')", "").out;
    };
    publish("1.0", twentyScripts("1.0"));
    server.serve("/s_version.txt", "r1");
    server.serve("/r1.zip", zip({{"names.txt", "赵云"}}));
    ASSERT_EQ(launchWith(server.url()), "success\t1.0\t1.0\n");
    ASSERT_EQ(launchWith(server.url(), "checkUpdateRes"), "success\t1.0\t1.0\n");

    // Killed by the limit on file sizes while it writes the large file, with ten scripts of 2.0 in place.
    publish("2.0", twentyScripts("2.0"));
    // An ignored signal stays ignored in a child process, and `FileSizeLimit` leaves it so. The
    // child has to die of it, so the default is set while it runs and the previous setting put
    // back afterwards.
    const auto signalBefore = std::signal(SIGXFSZ, SIG_DFL);
    game.write("luaEnter/main.lua", std::string(kScript) + " check('" + server.url() + "')");
    // 200 blocks are at most 200 KiB, so the small scripts can be written and the file of 1 MiB
    // cannot.
    const auto killed = support::runCommand(game, "ulimit -f 200; " + support::hostCommand(game, "--headless"));
    std::signal(SIGXFSZ, signalBefore);
    constexpr int kKilledBySignal = 128;
    // The shell reports a child that died of a signal as 128 plus the signal's number.
    ASSERT_EQ(killed.status, kKilledBySignal + SIGXFSZ) << killed.err;
    // The state that the launches below must cope with: the first script is from 2.0 and the last
    // still from 1.0.
    ASSERT_EQ(engine::readFileAt(storage + "game/s0.lua"), "return '2.0'");
    ASSERT_EQ(engine::readFileAt(storage + "game/s19.lua"), "return '1.0'");

    EXPECT_EQ(launchWith(LoopbackServer::refusingUrl()), "code 1\tshipped\tshipped\n");
    // The resource channel's own version is up to date, yet its check must not bring the
    // half-written folder back into use.
    EXPECT_EQ(launchWith(server.url(), "checkUpdateRes"), "code 2\tshipped\tshipped\n") << "the other channel";
    publish("1.0", twentyScripts("1.0"));
    EXPECT_EQ(launchWith(server.url()), "success\t1.0\t1.0\n") << "the version on record is installed again";

    // An unpacking that fails part way, at an entry that leaves the folder.
    publish("3.0", twentyScripts("3.0", "../escaped"));
    EXPECT_EQ(launchWith(server.url()), "code 3\tshipped\tshipped\n");
    EXPECT_EQ(launchWith(LoopbackServer::refusingUrl()), "code 1\tshipped\tshipped\n");
    publish("2.0", twentyScripts("2.0"));
    EXPECT_EQ(launchWith(server.url()), "success\t2.0\t2.0\n");
    EXPECT_EQ(launchWith(server.url(), "checkUpdateRes"), "code 2\t2.0\t2.0\n");
}

TEST_F(HotUpdate, AnUnpackingThatFailsPartWayTakesTheStorageOutOfTheRunThatUsedIt) {
    publish("1");
    ASSERT_EQ(check(), "success");
    ASSERT_EQ(rules(), "rules 1");
    publish("2", zip({{"game/"}, {"game/rules.lua", "return 'rules 2'"}, {"../escaped", "x"}}));
    EXPECT_EQ(check(), "code 3");
    // The new file did reach the storage folder, so the shipped rules below show that the folder
    // is no longer searched.
    EXPECT_EQ(engine::readFileAt(storage + "game/rules.lua"), "return 'rules 2'");
    EXPECT_EQ(rules(), "shipped rules") << "the rules of 2 lie beside the other files of 1";
}

TEST_F(HotUpdate, AStorageFolderThatLeadsToAnotherDiskInstalls) {
    const support::SmallDisk disk(4 << 20);
    ASSERT_FALSE(disk.folder().empty()) << disk.whyNot();
    fs::create_directory(disk.folder() + "store");
    // The link's text ends in a separator, as one made by hand often does.
    fs::create_directory_symlink(disk.folder() + "store/", game.data() + "DownloadSrc");
    publish("1");
    EXPECT_EQ(check(), "success");
    EXPECT_EQ(rules(), "rules 1");
    EXPECT_EQ(engine::readFileAt(disk.folder() + "store/game/rules.lua"), "return 'rules 1'");
    EXPECT_TRUE(fs::is_empty(disk.folder() + "store.download")) << "the work goes beside the folder itself";
    // Appending `.download` to a path that ends in a separator would give this name, inside the
    // storage folder.
    EXPECT_FALSE(fs::exists(disk.folder() + "store/.download")) << "and never into it";
    EXPECT_FALSE(fs::exists(downloads));
    EXPECT_EQ(check(), "code 2");
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(HotUpdate, NoEntryPassesThroughALinkInItsWay) {
    publish("1");
    ASSERT_EQ(check(), "success");
    const std::string outside = game.data() + "outside/";
    fs::create_directories(outside);
    fs::create_directory_symlink(outside, storage + "sub");

    // The link stands before a file, before a folder, and before a `.` that a plain comparison of
    // paths could trip over.
    const std::string names[] = {"sub/x.txt", "sub/deeper/", "sub/./x.txt"};
    int version = 2;
    for (const std::string& name : names) {
        log.clear();
        publish(std::to_string(version++), zip({{"game/"}, {name, "x"}}));
        EXPECT_EQ(check(), "code 3") << name;
        EXPECT_EQ(log.errors().size(), 1U) << name;
    }
    EXPECT_TRUE(fs::is_empty(outside));
    EXPECT_TRUE(fs::is_symlink(storage + "sub")) << "the link that stands in the storage folder stays";
    // Only `game/`, which version 1 has already made, comes before the refused entry, so no file
    // of version 1 was replaced and it stays in use.
    EXPECT_EQ(rules(), "rules 1");
    EXPECT_EQ(installed(), "1");
}

}  // namespace
