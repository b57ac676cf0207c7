#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The number made of all the decimal digits of a text: "r10_01" gives 1001. It stops at the largest integer.
int getIntFromString(const char* text);

/// How the tables turn texts into values. No text is ever rejected, and integers stop at their limits.
namespace config {

/// The number that the text starts with, 0 when there is none.
int32_t toInt(const char* text);
/// The number that "%f" scans at the start of the text, `otherwise` when it scans none.
float toFloat(const char* text, float otherwise);
/// The number that the text starts with, rounded to double first; 0 when there is none.
float toNarrowedDouble(const char* text);

constexpr bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

/// `number` with one more decimal place. A character that is no digit counts by its distance from '0'.
int32_t appendDigit(int32_t number, char digit);

/// The non-empty pieces between the delimiters.
std::vector<std::string> splitTokens(std::string_view text, std::string_view delimiters);
/// Appends them to `pieces`; a null text has none.
void appendTokens(const char* text, const char* delimiters, std::vector<std::string>& pieces);

}  // namespace config
