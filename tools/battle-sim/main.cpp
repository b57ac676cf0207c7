// battle-sim [--repeat N | --verify] FOLDER: fights the battle of a folder N times and prints the last fight. With
// --verify it checks the battle as the game server does with an honest report, and prints what that check found.

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "battle-sim/BattleRunner.h"

namespace {

struct Options {
    std::string_view folder;
    int repeat = 1;
    bool verify = false;
};

std::optional<Options> parseOptions(const std::vector<std::string_view>& arguments) {
    if (arguments.size() == 1 && !arguments[0].starts_with("--")) return Options{arguments[0]};
    if (arguments.size() == 2 && arguments[0] == "--verify") return Options{.folder = arguments[1], .verify = true};
    if (arguments.size() != 3 || arguments[0] != "--repeat") return std::nullopt;

    Options options{arguments[2]};
    const char* end = arguments[1].data() + arguments[1].size();
    const auto [rest, error] = std::from_chars(arguments[1].data(), end, options.repeat);
    return error == std::errc() && rest == end && options.repeat > 0 ? std::optional(options) : std::nullopt;
}

int fail(const std::string& problem) {
    std::fprintf(stderr, "battle-sim: %s\n", problem.c_str());
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    constexpr const char* kUsage = "usage: battle-sim [--repeat N | --verify] FOLDER";
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) return std::puts(kUsage) < 0;
    const std::optional<Options> options = parseOptions(arguments);
    if (!options) return fail(kUsage);

    BattleFiles files;
    if (const std::string problem = files.readFrom(options->folder); !problem.empty()) return fail(problem);
    BattleRunner runner(files);
    if (!runner.problem().empty()) return fail(runner.problem());

    const auto print = [](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); };
    if (options->verify) {
        BattleRunner::printVerified(print, runner.verify());
    } else {
        for (int fight = 1; fight < options->repeat; ++fight) runner.fight([](std::string_view /*text*/) {});
        runner.fight(print);
    }
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? EXIT_SUCCESS : fail("cannot write the output");
}
