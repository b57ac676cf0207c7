/*
 * Runs each listed program twice through the shell, once with `--help` and once with a call that
 * it must refuse, and checks the exit status and which output stream carries the text. Built
 * programs and tool scripts share the one loop, so a new program needs only a new row.
 */
#include <gmock/gmock.h>

#include "support/HostProcess.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

/// Every program that a maintainer runs by hand, with a call that it must refuse.
struct Program {
    std::string path;
    // Joined to the path without quotes, so the shell splits it: "--repeat 0 folder" arrives as
    // three arguments, and an empty text means a call without arguments.
    std::string wrongCall;
};

TEST(Usage, HelpGoesToStandardOutputAndAWrongCallToStandardError) {
    const std::string tools = PROJECT_FOLDER "/tools/";
    const std::string built = BUILD_FOLDER "/";
    const Program programs[] = {
        {built + "battle-sim", "--repeat 0 folder"},
        {built + "make-battles", "--mixed folder"},
        {built + "protocol-page", "extra"},
        {built + "sample-content", "--bogus"},
        {built + "sample-server", "--bogus"},
        {tools + "compare-processors", "extra"},
        {tools + "compare-speed", "--rounds"},
        {tools + "format", "--chek"},
        {tools + "fuzz", "soon"},
        {tools + "install-packages", ""},
        {tools + "install-packages", "nosuchgroup"},
        {tools + "sanitize", "msan"},
        {tools + "test-whole", "--fast"},
        {tools + "tidy", "extra"},
        {tools + "verify-battles", "--count many"},
        {tools + "verify-battles", "no/such/battle"},
    };
    const support::Sandbox sandbox;
    for (const auto& [path, wrongCall] : programs) {
        // What follows the last slash, so ".../tools/format" gives "format". Both the help and the
        // refusal must contain it.
        const std::string name = path.substr(path.rfind('/') + 1);
        const support::ProcessResult help = support::runCommand(sandbox, path + " --help");
        EXPECT_EQ(help.status, 0) << name;
        EXPECT_THAT(help.out, HasSubstr(name)) << name;
        EXPECT_THAT(help.err, IsEmpty()) << name;

        const support::ProcessResult wrong = support::runCommand(sandbox, path + " " + wrongCall);
        EXPECT_NE(wrong.status, 0) << name;
        EXPECT_THAT(wrong.out, IsEmpty()) << name;
        EXPECT_THAT(wrong.err, HasSubstr(name)) << name;
    }
}

}  // namespace
