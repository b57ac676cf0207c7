// make-battles FOLDER: writes a set of battle folders for battle-sim, from duels to 16 generals a side.

#include <cstdio>
#include <cstdlib>

#include "battle-builder/Battle.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make-battles FOLDER\n", stderr);
        return EXIT_FAILURE;
    }
    uint32_t seed = 0;
    for (const int generalsPerSide : {1, 3, 6, 10, kMaxGeneralsPerSide}) {
        for (int variant = 0; variant < 4; ++variant, ++seed) {
            const std::filesystem::path folder = std::filesystem::path(argv[1]) / std::to_string(seed);
            if (!builder::randomBattle(seed, generalsPerSide).files().writeTo(folder)) {
                std::fprintf(stderr, "make-battles: cannot write %s\n", folder.c_str());
                return EXIT_FAILURE;
            }
        }
    }
    return EXIT_SUCCESS;
}
