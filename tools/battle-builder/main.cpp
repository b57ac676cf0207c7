// make-battles FOLDER [COUNT] | make-battles --mixed FOLDER COUNT: writes a set of battle folders for battle-sim, from
// duels to 16 generals a side. With a count it writes the battles 0 to COUNT - 1 of the graded set that speed
// comparisons use; with --mixed, that many battles of every fight type with a mix of orders (see builder::mixedBattle).

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "battle-builder/Battle.h"

namespace {

constexpr std::array kArmySizes{1, 3, 6, 10, kMaxGeneralsPerSide};

struct Options {
    std::filesystem::path folder;
    std::optional<uint32_t> count;
    bool mixed = false;
};

std::optional<Options> parseOptions(std::vector<std::string_view> arguments) {
    Options options;
    options.mixed = !arguments.empty() && arguments.front() == "--mixed";
    if (options.mixed) arguments.erase(arguments.begin());
    if (arguments.size() == 2) {
        uint32_t count = 0;
        const std::string_view text = arguments[1];
        const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), count);
        if (error != std::errc() || rest != text.data() + text.size()) return std::nullopt;
        options.count = count;
    }
    if (arguments.empty() || arguments.size() > 2 || (options.mixed && !options.count)) return std::nullopt;
    if (arguments[0].starts_with('-')) return std::nullopt;  // An option that it does not know.
    options.folder = arguments[0];
    return options;
}

bool write(const builder::Battle& battle, const std::filesystem::path& folder) {
    if (battle.files().writeTo(folder)) return true;
    std::fprintf(stderr, "make-battles: cannot write %s\n", folder.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    constexpr const char* kUsage = "usage: make-battles FOLDER [COUNT] | make-battles --mixed FOLDER COUNT\n";
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h"))
        return std::fputs(kUsage, stdout) < 0;
    const std::optional<Options> options = parseOptions(arguments);
    if (!options) {
        std::fputs(kUsage, stderr);
        return EXIT_FAILURE;
    }
    const std::filesystem::path& root = options->folder;
    if (options->count) {
        for (uint32_t number = 0; number < *options->count; ++number) {
            const builder::Battle battle = options->mixed
                                               ? builder::mixedBattle(number, kArmySizes[number % kArmySizes.size()])
                                               : builder::gradedBattle(number);
            if (!write(battle, root / std::to_string(number))) return EXIT_FAILURE;
        }
        return EXIT_SUCCESS;
    }
    uint32_t seed = 0;
    for (const int generalsPerSide : kArmySizes) {
        for (int variant = 0; variant < 4; ++variant, ++seed) {
            if (!write(builder::randomBattle(seed, generalsPerSide), root / std::to_string(seed))) return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
