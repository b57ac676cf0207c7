#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "content/Content.h"
#include "content/Output.h"

int main(int argc, char** argv) {
    using namespace sample;
    if (argc != 2) {
        std::cerr << "Usage: sample-content FOLDER\nWrites the sample's resources into the folder.\n";
        return EXIT_FAILURE;
    }
    std::error_code error;
    std::filesystem::create_directories(argv[1], error);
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
