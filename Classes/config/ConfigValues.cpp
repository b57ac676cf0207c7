/*
 * Turns attribute texts into numbers and lists of pieces. The integer readers calculate in double,
 * where the result cannot wrap, and let engine::truncate bring it into the range of int32_t.
 */
#include "config/ConfigValues.h"

#include <cstdio>
#include <cstdlib>

#include "engine/base/Numbers.h"

int getIntFromString(const char* text) {
    int32_t number = 0;
    // A null text skips the loop and gives 0. Other characters, a minus sign included, are passed
    // over, so "-7b2" gives 72.
    for (; text && *text; ++text) {
        if (config::isDigit(*text)) number = config::appendDigit(number, *text);
    }
    return number;
}

namespace config {
namespace {

constexpr int kDecimal = 10;

}  // namespace

int32_t toInt(const char* text) {
    // Reading stops at the first character that does not fit, so "12px" gives 12.
    return engine::truncate(static_cast<double>(std::strtoll(text, nullptr, kDecimal)));
}

float toFloat(const char* text, float otherwise) {
    // Not strtof: the files were written for this reading, which takes "0x" for a number without digits, not for 0.
    float number = 0;
    return std::sscanf(text, "%f", &number) == 1 ? number : otherwise;
}

float toNarrowedDouble(const char* text) {
    return static_cast<float>(std::strtod(text, nullptr));
}

int32_t appendDigit(int32_t number, char digit) {
    // A double holds ten times any int32_t plus a digit exactly, so nothing is rounded before the
    // limit applies.
    return engine::truncate(static_cast<double>(number) * kDecimal + (static_cast<unsigned char>(digit) - '0'));
}

std::vector<std::string> splitTokens(std::string_view text, std::string_view delimiters) {
    std::vector<std::string> pieces;
    for (size_t start = text.find_first_not_of(delimiters); start != text.npos;) {
        const size_t end = text.find_first_of(delimiters, start);
        // For the last piece `end` is npos, so substr takes all that is left, and the search from
        // npos below ends the loop. "a,,b" split at "," gives "a" and "b".
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(delimiters, end);
    }
    return pieces;
}

void appendTokens(const char* text, const char* delimiters, std::vector<std::string>& pieces) {
    if (!text) return;
    for (std::string& piece : splitTokens(text, delimiters ? delimiters : "")) pieces.push_back(std::move(piece));
}

}  // namespace config
