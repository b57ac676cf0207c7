/*
 * Writes integers from a table of digit pairs, leaving five digits and more to std::to_chars.
 */
#include "fight/base/TextLine.h"

#include <charconv>

using namespace decimal_text;

namespace {

constexpr size_t kMaxDigits = 10;

char* writeBelowHundred(char* out, uint32_t value) {
    return value >= 10 ? writeTwoDigits(out, value) : writeDigit(out, value);
}

}  // namespace

char* writeDecimal(char* out, int32_t number) {
    auto value = static_cast<uint32_t>(number);
    if (number < 0) {
        *out++ = '-';
        // Unsigned negation also holds for -2147483648, which has no positive int32_t.
        value = 0U - value;
    }
    // Ids, positions and most amounts have at most four digits.
    if (value < 100) return writeBelowHundred(out, value);
    // 1207 splits into 12 and 07, keeping the inner zero.
    if (value < 10000) return writeTwoDigits(writeBelowHundred(out, value / 100), value % 100);
    return std::to_chars(out, out + kMaxDigits, value).ptr;
}
