/*
 * Fills a folder, given as the one argument, with the sample's resources by calling the writers
 * one after another.
 */
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "content/Content.h"
#include "content/Output.h"

int main(int argc, char** argv) {
    using namespace sample;
    constexpr const char* kUsage = "Usage: sample-content FOLDER\nWrites the sample's resources into the folder.\n";
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (argc == 2 && (first == "--help" || first == "-h")) {
        std::cout << kUsage;
        return EXIT_SUCCESS;
    }
    // A word that starts with a dash is a mistyped option, not a folder to fill.
    if (argc != 2 || first.starts_with('-')) {
        std::cerr << kUsage;
        return EXIT_FAILURE;
    }
    std::error_code error;
    std::filesystem::create_directories(argv[1], error);
    // Writers such as `writeSounds` use relative paths, so this must come before them. It also
    // overwrites `error`: a folder that could not be made shows up here, as it cannot be entered.
    std::filesystem::current_path(argv[1], error);
    if (error) fail(argv[1]);

    writeMap();
    writeFightTables();
    writeConfigTables();
    writeSoldiers();
    writeEffects();
    writePanels();
    writePortraits();
    writeSounds();
    writeReplay();
    releaseFonts();
}
