/*
 * Changes inputs at random, either as raw bytes or as text. The text changes first pick a span,
 * such as a run of digits, a word or a line, and then replace it with a listed value or with
 * another piece of the same input. All choices but those inside libFuzzer's own mutator come from
 * the generator passed in.
 */
#include <algorithm>
#include <cstring>

#include "Fuzz.h"

extern "C" size_t LLVMFuzzerMutate(char* data, size_t size, size_t maxSize);

namespace fuzz {
namespace {

// Sign and point belong to the run, so "-1.5" is replaced as a whole.
constexpr std::string_view kDigits = "-.0123456789";
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

constexpr int32_t kExtremeIntegers[] = {0, 1, -1, 255, 4096, 4097, 65536, 1 << 24, 1 << 30, INT32_MAX, INT32_MIN};
constexpr const char* kExtremeNumbers[] = {"0.001", "4294967296", "1e38", "-1e300", "1e-40", "nan", "inf"};
constexpr const char* kOtherValues[] = {"null", "true", "\"7\"", "[]", "{}", ""};

// The list must not be empty, and the result refers into it.
const auto& pick(const auto& list, Random& random) {
    return list[random() % std::size(list)];
}

struct Span {
    size_t start = 0;
    size_t size = 0;
};

std::string textOf(const std::string& text, Span span) {
    return text.substr(span.start, span.size);
}

void replace(std::string& text, Span span, const std::string& by) {
    text.replace(span.start, span.size, by);
}

// In "a12b-3" the digit runs are {1, 2} and {4, 2}. Without any run the span is empty at 0, so a
// replacement is inserted at the front.
Span pickRun(std::string_view text, std::string_view characters, Random& random) {
    std::vector<Span> runs;
    for (size_t start = text.find_first_of(characters); start != text.npos;) {
        const size_t end = std::min(text.find_first_not_of(characters, start), text.size());
        runs.push_back({start, end - start});
        start = text.find_first_of(characters, end);
    }
    return runs.empty() ? Span{} : pick(runs, random);
}

Span pickLine(std::string_view text, Random& random) {
    // With no break before the chosen place, rfind gives npos, and adding 1 wraps to 0, the start
    // of the text.
    const size_t start = text.rfind('\n', random() % (text.size() + 1)) + 1;
    return {start, text.find('\n', start) + 1 - start};
}

void mutateAsLibFuzzer(std::string& input) {
    constexpr size_t kRoomToGrow = 64;
    const size_t size = input.size();
    // The mutator works in place and returns the new size, so the room must exist before the call
    // and is cut off after it.
    input.resize(size + kRoomToGrow);
    input.resize(LLVMFuzzerMutate(input.data(), size, input.size()));
}

}  // namespace

int32_t extremeInteger(Random& random) {
    return pick(kExtremeIntegers, random);
}

void mutateBytes(std::string& input, Random& random) {
    const int32_t number = extremeInteger(random);
    // With exactly four bytes the modulus below would be 0, hence the "<=".
    if (random() % 4 != 0 || input.size() <= sizeof number) return mutateAsLibFuzzer(input);
    std::memcpy(&input[random() % (input.size() - sizeof number)], &number, sizeof number);
}

void mutateNumber(std::string& input, Random& random) {
    constexpr unsigned kSmallNumbers = 32;
    // The last choice copies a number from elsewhere in the input, which can make two fields
    // agree.
    const std::string choices[] = {std::to_string(extremeInteger(random)), pick(kExtremeNumbers, random),
                                   std::to_string(random() % kSmallNumbers),
                                   textOf(input, pickRun(input, kDigits, random))};
    replace(input, pickRun(input, kDigits, random), pick(choices, random));
}

void mutateText(std::string& input, Random& random) {
    const auto word = [&] { return pickRun(input, kLetters, random); };
    const auto line = [&] { return pickLine(input, random); };

    enum Change { Number, Value, OtherWord, CopyLine, DropLine, Bytes };
    // Repeats are weights: three in nine change a number and two in nine go to the raw mutator.
    constexpr Change kChanges[] = {Number, Number, Number, Value, OtherWord, CopyLine, DropLine, Bytes, Bytes};
    switch (pick(kChanges, random)) {
    case Number: return mutateNumber(input, random);
    case Value: return replace(input, pickRun(input, kDigits, random), pick(kOtherValues, random));
    case OtherWord: return replace(input, word(), textOf(input, word()));
    // The span of size 0 makes this an insertion, so no line is lost.
    case CopyLine: return replace(input, {line().start, 0}, textOf(input, line()));
    case DropLine: return replace(input, line(), "");
    case Bytes: return mutateAsLibFuzzer(input);
    }
}

}  // namespace fuzz
