/*
 * Connects the entry points of libFuzzer to the run, seeds and mutate of whichever target is
 * linked in, and holds the helpers that targets share. At start it either writes the seeds to a
 * folder and exits, or returns to let the fuzzing begin. From then on libFuzzer calls the mutator
 * and the test function with raw buffers.
 */
#include "Fuzz.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

std::vector<std::string> fuzz::split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    // After the last part, end is npos and end + 1 wraps to 0, so nothing is removed and the loop
    // stops. An empty text gives one empty part.
    for (size_t end = 0; end != text.npos; text.remove_prefix(end + 1)) {
        end = text.find(separator);
        parts.emplace_back(text.substr(0, end));
    }
    return parts;
}

std::vector<std::string> fuzz::quotedWordsOf(const std::string& stem) {
    const auto isNameLetter = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    std::set<std::string> words;
    const std::string path = PROJECT_FOLDER "/Classes/" + stem;
    const std::string source = engine::readFileAt(path + ".h").value_or("") + engine::readFileAt(path + ".cpp").value();
    for (const std::string& piece : split(source, '"')) {
        // The split also yields the code between the quotes, which this test mostly drops. An
        // empty piece passes all_of, but its piece[0] is the null character and no letter.
        if (std::ranges::all_of(piece, isNameLetter) && std::isalpha(piece[0])) words.insert(piece);
    }
    require(!words.empty(), "the source names attributes");
    return {words.begin(), words.end()};
}

void fuzz::require(bool condition, const char* promise) {
    if (condition) return;
    // The abort makes libFuzzer report a crash and keep the input.
    std::fprintf(stderr, "ERROR: broken promise: %s\n", promise);
    std::abort();
}

/// "--seeds FOLDER" writes the seeds and ends; all other arguments are libFuzzer's.
extern "C" int LLVMFuzzerInitialize(const int* count, char*** arguments) {
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    if (*count != 3 || std::string_view((*arguments)[1]) != "--seeds") return 0;

    const std::filesystem::path folder = (*arguments)[2];
    std::filesystem::create_directories(folder);
    int number = 0;
    for (const std::string& seed : fuzz::seeds()) {
        fuzz::require(engine::writeFileAtomically(folder / std::to_string(++number), seed), "a seed can be written");
    }
    std::exit(EXIT_SUCCESS);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    fuzz::run({data, size});
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(char* data, size_t size, size_t maxSize, unsigned seed) {
    std::string input(data, size);
    fuzz::Random random(seed);
    fuzz::mutate(input, random);
    // Copies at most maxSize bytes, so an input that grew too long is cut.
    return input.copy(data, maxSize);
}
