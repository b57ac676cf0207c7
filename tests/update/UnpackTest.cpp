/*
 * Checks how a version text is parsed and what unpacking a package leaves on disk. The unpacking
 * tests build an archive in memory, and the fixture writes it to the sandbox and unpacks it into a
 * storage folder. They then compare the result code, the file contents and the list of everything
 * written, which also shows files that landed outside the storage folder.
 */
#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "LuaCustom/update/UpdatePackage.h"
#include "LuaCustom/update/VersionFile.h"
#include "engine/files/FileUtils.h"
#include "server/Zip.h"
#include "support/Sandbox.h"
#include "update/Tampered.h"

namespace fs = std::filesystem;

namespace {

using sample::zip;
using support::tampered;
using testing::UnorderedElementsAre;

TEST(VersionFile, SplitsAtTheFirstBar) {
    // A fraction is dropped, and a size that is missing or no number gives 0: after the first bar
    // of "a|b|5" stands "b|5". In the last case the version ends at the NUL, yet the bar behind it
    // still counts.
    const std::tuple<std::string, const char*, float> cases[] = {
        {"1.0.3|20480.75", "1.0.3", 20480},
        {"1.0.3", "1.0.3", 0},
        {"7|12\r\n", "7", 12},
        {"a|b|5", "a", 0},
        {"|3", "", 3},
        {"2|", "2", 0},
        {"2|nan", "2", 0},
        {std::string("2\0x|3", 5), "2", 3},
    };
    for (const auto& [text, version, size] : cases) {
        EXPECT_EQ(VersionFile::parse(text).version, version) << text;
        EXPECT_EQ(VersionFile::parse(text).packageSize, size) << text;
    }
}

class Unpack : public testing::Test {
protected:
    Unpack() { fs::create_directory(storage); }

    UnpackResult unpack(const std::string& archive) {
        sandbox.write("package.zip", archive);
        return unpackPackage(sandbox.resources() + "package.zip", storage);
    }

    /// Everything in the writable folder, the storage folder aside.
    std::vector<std::string> written() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(sandbox.data())) {
            // Joining with "" adds the final slash that `storage` has, without which the two would
            // differ. Names are relative to the storage folder, so a file beside it would be
            // listed as "../out".
            if (entry.path() / "" != storage) names.push_back(entry.path().lexically_relative(storage));
        }
        return names;
    }

    support::Sandbox sandbox;
    support::LogCapture log;
    const std::string storage = sandbox.data() + "storage/";
};

TEST_F(Unpack, WritesFoldersAndFilesAndLeavesTheMaskAlone) {
    // This mask would take rights from a new folder, yet "a" must end up with all of them. A mask
    // can be read only by setting another, hence the umask(0) at the end.
    umask(027);
    const std::string large(100'000, 'x');
    // A folder listed twice is no error, and "a/..b" merely begins with two dots, so it does not
    // lead upwards.
    ASSERT_EQ(unpack(zip({{"a/"}, {"a/"}, {"a/..b", large}, {"empty"}, {"脚本.lua", "1", false}})), UnpackResult::Done);
    EXPECT_THAT(written(), UnorderedElementsAre("a", "a/..b", "empty", "脚本.lua"));
    EXPECT_EQ(engine::readFileAt(storage + "a/..b"), large);
    EXPECT_EQ(fs::status(storage + "a").permissions(), fs::perms::all);
    EXPECT_EQ(umask(0), 027U);
}

TEST_F(Unpack, RefusesNamesThatLeaveTheFolder) {
    const std::string names[] = {"../out", "a/../../out",        "../out/", "..", sandbox.data() + "out",
                                 "",       std::string(513, 'n')};
    // Each archive has a good folder before the bad name. It is unpacked first and stays, which is
    // why "a" is there at the end.
    for (const std::string& name : names) {
        log.clear();
        EXPECT_EQ(unpack(zip({{"a/"}, {name, "x"}})), UnpackResult::BadPackage) << name;
        EXPECT_EQ(log.count("can not read file info"), 1) << name;
    }
    EXPECT_THAT(written(), UnorderedElementsAre("a"));
}

TEST_F(Unpack, ADamagedEntryLeavesTheOldFile) {
    ASSERT_EQ(unpack(zip({{"f", "old"}})), UnpackResult::Done);
    // The size stands before the name's length, in the entry's header and again in the directory.
    const auto sizeField = [](char size) { return size + std::string("\0\0\0\1\0", 5); };
    const auto overstated = [&](const std::string& bytes) { return tampered(bytes, sizeField(60), sizeField(61)); };
    const auto understated = [&](const std::string& bytes) { return tampered(bytes, sizeField(60), sizeField(59)); };
    const std::string deflated = zip({{"f", std::string(60, 'n')}});

    // Each call of `overstated` changes the first match left, so two calls reach both the header
    // and the directory. "new text" is stored uncompressed, so it can be found and changed in the
    // archive, and its checksum no longer fits. Half an archive lacks the directory at its end.
    const std::pair<std::string, UnpackResult> cases[] = {
        {tampered(zip({{"f", "new text", false}}), "new text", "new test"), UnpackResult::BadPackage},
        {overstated(overstated(deflated)), UnpackResult::BadPackage},
        {understated(understated(deflated)), UnpackResult::BadPackage},
        {zip({{"unlisted/f", "x"}}), UnpackResult::BadPackage},
        {deflated.substr(0, deflated.size() / 2), UnpackResult::Unopenable},
        {std::string(), UnpackResult::Unopenable},
    };
    for (const auto& [archive, expected] : cases) {
        EXPECT_EQ(unpack(archive), expected);
        EXPECT_EQ(engine::readFileAt(storage + "f"), "old");
        EXPECT_THAT(written(), UnorderedElementsAre("f"));
    }
}

TEST_F(Unpack, AKillLeavesNoHalfFileAndNothingThatOutlastsTheNextPackage) {
    const auto dieInTheMiddleOfAFile = [this] {
        // The 200,000 equal bytes compress to far less than the limit, so the package itself can
        // be written and only the unpacked file runs into it. SIGKILL leaves the process no chance
        // to clean up.
        const rlimit limit{100'000, 100'000};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        unpack(zip({{"a/"}, {"a/large", std::string(200'000, 'x')}}));
    };
    // The death happens in a child process, so the limit and the signal handler do not reach this
    // one. The child's files stay in the sandbox for the next unpacking to deal with.
    EXPECT_EXIT(dieInTheMiddleOfAFile(), testing::KilledBySignal(SIGKILL), "");
    ASSERT_EQ(unpack(zip({{"f", "x"}})), UnpackResult::Done);
    EXPECT_THAT(written(), UnorderedElementsAre("a", "f"));
}

}  // namespace
