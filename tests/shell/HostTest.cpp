/*
 * Starts the warcore program as a separate process through a shell and checks its exit status,
 * output and error text. Each test has its own sandbox with a resource folder and a data folder,
 * and the commands run in the data folder. Tests put a first script into luaEnter/main.lua or hand
 * it to runHeadless.
 */
#include <algorithm>
#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>

#include "support/HostProcess.h"

namespace fs = std::filesystem;

namespace {

using support::hostCommand;
using support::runCommand;
using support::runHeadless;
using testing::HasSubstr;

// Prints the time step of each frame, so the output shows both how many frames ran and how long
// each was.
constexpr const char* kPrintEachStep = R"(
    local scene = Scene:create()
    scene:scheduleUpdate(function(seconds) print(('%.4f'):format(seconds)) end)
    Director:getInstance():runScene(scene)
)";

class Host : public testing::Test {
protected:
    support::Sandbox sandbox;
};

TEST_F(Host, AMistakeGivesOneLineAndAFailingStatus) {
    // An empty first script exists, so the one line on stderr can only come from the mistake under
    // test.
    sandbox.write("luaEnter/main.lua", "");
    // Nothing can be created below /dev/null, whoever runs the test. The two display cases drop
    // --headless, since only a window needs a display and an OpenGL context; the dummy driver gets
    // past the first need and fails at the second.
    const std::pair<std::string, const char*> cases[] = {
        {"$WARCORE", "--resources is missing"},
        {"$WARCORE --resources", "--resources needs a value"},
        {"$WARCORE --resources . --fast", "unknown option '--fast'"},
        {"$WARCORE --resources . --frames -1", "not '-1'"},
        {"$WARCORE --resources . --frames 2x", "not '2x'"},
        {"$WARCORE --resources nowhere", "nowhere is not a folder"},
        {"$WARCORE --resources . --data /dev/null/data", "cannot use the writable folder"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + hostCommand(sandbox, ""), "cannot open a display"},
        {"SDL_VIDEODRIVER=dummy " + hostCommand(sandbox, ""), "cannot create an OpenGL ES 2 context"},
        {hostCommand(sandbox, "--headless --frames 1 --screenshot nowhere/x.png"), "cannot write the screenshot"},
    };
    for (const auto& [command, message] : cases) {
        const auto result = runCommand(sandbox, command);
        EXPECT_EQ(result.status, 1) << command;
        EXPECT_THAT(result.err, HasSubstr(message));
        EXPECT_EQ(std::ranges::count(result.err, '\n'), 1) << result.err;
    }
    const auto help = runCommand(sandbox, "$WARCORE --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.out, testing::StartsWith("usage: warcore"));
}

TEST_F(Host, AMissingOrBrokenFirstScriptIsReportedAndTheFramesGoOn) {
    const auto missing = runCommand(sandbox, hostCommand(sandbox, "--headless --frames 2"));
    EXPECT_EQ(missing.status, 0);
    EXPECT_THAT(missing.err, HasSubstr("luaEnter/main.lua in " + sandbox.resources()));

    const auto unparsable = runHeadless(sandbox, "not Lua");
    EXPECT_EQ(unparsable.status, 0);
    EXPECT_THAT(unparsable.err, HasSubstr(sandbox.resources() + "luaEnter/main.lua:1:"));

    // The scene is already running when the error is raised, so its three frames of 1/60 second
    // still print 0.0167 each.
    const auto failing = runHeadless(sandbox, kPrintEachStep + std::string("error('half way')"), "--frames 3");
    EXPECT_EQ(failing.status, 0);
    EXPECT_THAT(failing.err, testing::AllOf(HasSubstr("half way"), HasSubstr("stack traceback")));
    EXPECT_EQ(failing.out, "0.0167\n0.0167\n0.0167\n");
}

TEST_F(Host, TheDefaultWritableFolderIsTheUsersAlone) {
    sandbox.write("luaEnter/main.lua", "io.write(FileUtils:getInstance():getWritablePath())");
    // With umask 0 the system takes no permission away, so a folder open to its owner alone must
    // have been made that way by the program. Without XDG_DATA_HOME the path is built from HOME,
    // which is the current folder here.
    const auto result = runCommand(
        sandbox, "umask 0; env -u XDG_DATA_HOME HOME=$PWD $WARCORE --resources ../resources --headless --frames 0");
    ASSERT_EQ(result.out, sandbox.data() + ".local/share/warcore/");
    EXPECT_EQ(fs::status(result.out).permissions(), fs::perms::owner_all);
}

TEST_F(Host, AScriptOrASignalEndsTheProcess) {
    // No line end or flush follows the write, so the text arrives only if leaving through os.exit
    // still empties the output buffer.
    const auto exited = runHeadless(sandbox, "io.write('unflushed'); os.exit(42)", "");
    EXPECT_EQ(exited.status, 42);
    EXPECT_EQ(exited.out, "unflushed");
    EXPECT_EQ(runHeadless(sandbox, "os.exit(false, true)", "").status, 1);
    // os.execute starts a shell whose parent is the host, so $PPID names the host. The script then
    // loops without giving control back, which means the signal has to work in the middle of a
    // frame. A shell reports it as 128 + 15 = 143.
    EXPECT_EQ(runHeadless(sandbox, "os.execute('kill $PPID'); while true do end", "").status, 128 + SIGTERM);
}

TEST_F(Host, TheLibraryExportsOnlyItsEntryPoints) {
    // nm lists the names that the library defines for others, sorted, and grep drops those
    // starting with warcore_.
    const auto others = runCommand(
        sandbox, "nm -D --defined-only --format=just-symbols $(dirname $WARCORE)/libwarcore.so | grep -v ^warcore_");
    EXPECT_EQ(others.out, "luaopen_Custom\ntolua_Custom_open\n");
}

}  // namespace
