// make-battles FOLDER [COUNT]: writes a set of battle folders for battle-sim, from duels to 16 generals a side.
// With a count it writes the battles 0 to COUNT - 1 of the graded set that speed comparisons use.

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "battle-builder/Battle.h"

namespace {

bool write(const builder::Battle& battle, const std::filesystem::path& folder) {
    if (battle.files().writeTo(folder)) return true;
    std::fprintf(stderr, "make-battles: cannot write %s\n", folder.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    uint32_t count = 0;
    if (argc == 3) {
        const std::string_view text = argv[2];
        const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), count);
        if (error != std::errc() || rest != text.data() + text.size()) argc = 0;
    }
    if (argc != 2 && argc != 3) {
        std::fputs("usage: make-battles FOLDER [COUNT]\n", stderr);
        return EXIT_FAILURE;
    }
    const std::filesystem::path root = argv[1];
    if (argc == 3) {
        for (uint32_t number = 0; number < count; ++number) {
            if (!write(builder::gradedBattle(number), root / std::to_string(number))) return EXIT_FAILURE;
        }
        return EXIT_SUCCESS;
    }
    uint32_t seed = 0;
    for (const int generalsPerSide : {1, 3, 6, 10, kMaxGeneralsPerSide}) {
        for (int variant = 0; variant < 4; ++variant, ++seed) {
            if (!write(builder::randomBattle(seed, generalsPerSide), root / std::to_string(seed))) return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
