/*
 * Starts the server, runs the given command as its client and passes on the command's status. The
 * command learns the URL from its environment, and this process waits until it ends. The reports
 * are read only then, so that what came in during the run is counted.
 */
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "server/StandInServer.h"

namespace {

constexpr const char* kUsage = R"(usage: sample-server [--expect-report] COMMAND [ARGUMENT...]

Serves the sample on a free loopback port for as long as COMMAND runs, which finds the URL in $SAMPLE_SERVER.
Ends with the command's status; with --expect-report, also with a failure when no battle was reported.
)";

/// As a shell gives them.
constexpr int kCannotRun = 127;
constexpr int kSignalBase = 128;

/// Runs the command as a client of the server, and gives its status. Should this process be killed, so is the command.
int runClient(const sample::StandInServer& server, char** command) {
    // Through env, because changing the environment here would race with the server's threads.
    std::string settings[] = {"env", "SAMPLE_SERVER=" + server.url(), std::string("no_proxy=") + server.kHost};
    // Filled before the fork, because the child of a process with threads must not allocate. It
    // points into `settings` and the caller's arguments.
    std::vector<char*> arguments;
    for (std::string& setting : settings) arguments.push_back(setting.data());
    for (; *command; ++command) arguments.push_back(*command);
    arguments.push_back(nullptr);

    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The parent may have died before the signal was requested and would then never trigger
        // it; a changed parent id shows this.
        if (getppid() == parent) execvp(arguments.front(), arguments.data());
        // Reached when the command could not be run. Unlike exit, it does not flush stream buffers
        // copied from the parent.
        _exit(kCannotRun);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) return kCannotRun;
    // A command ended by SIGTERM, signal 15, gives 128 + 15 = 143.
    return WIFEXITED(status) ? WEXITSTATUS(status) : kSignalBase + WTERMSIG(status);
}

int fail(std::string_view reason) {
    std::cerr << "sample-server: " << reason << '\n';
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (argv[1] == std::string_view("--help") || argv[1] == std::string_view("-h"))) {
        std::cout << kUsage;
        return EXIT_SUCCESS;
    }
    const bool expectsReport = argc > 1 && argv[1] == std::string_view("--expect-report");
    const int command = expectsReport ? 2 : 1;
    // The command may not begin with a dash, so a mistyped option gives the usage.
    if (command >= argc || *argv[command] == '-') {
        std::cerr << kUsage;
        return EXIT_FAILURE;
    }

    sample::StandInServer server;
    if (!server.start()) return fail("cannot listen on the loopback address");
    const int status = runClient(server, argv + command);

    const std::vector<sample::BattleReport> reports = server.reports();
    for (const sample::BattleReport& report : reports) {
        std::cout << "The server received the report of " << report.playerName << ": " << report.operations << '\n';
    }
    // A failing command keeps its own status, even without reports.
    if (status == EXIT_SUCCESS && expectsReport && reports.empty()) return fail("no battle was reported");
    return status;
}
