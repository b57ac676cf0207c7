#include "fight/base/TextLine.h"

#include <charconv>

namespace {

constexpr size_t kMaxDigits = 10;

/// "00" to "99".
constexpr auto kDigitPairs = [] {
    std::array<std::array<char, 2>, 100> pairs{};
    for (size_t i = 0; i < pairs.size(); ++i)
        pairs[i] = {static_cast<char>('0' + i / 10), static_cast<char>('0' + i % 10)};
    return pairs;
}();

char* writeTwoDigits(char* out, uint32_t value) {
    std::memcpy(out, kDigitPairs[value].data(), 2);
    return out + 2;
}

char* writeBelowHundred(char* out, uint32_t value) {
    if (value >= 10) return writeTwoDigits(out, value);
    *out = kDigitPairs[value][1];
    return out + 1;
}

}  // namespace

char* writeDecimal(char* out, int32_t number) {
    auto value = static_cast<uint32_t>(number);
    if (number < 0) {
        *out++ = '-';
        value = 0U - value;
    }
    // Ids, positions and most amounts have at most four digits.
    if (value < 100) return writeBelowHundred(out, value);
    if (value < 10000) return writeTwoDigits(writeBelowHundred(out, value / 100), value % 100);
    return std::to_chars(out, out + kMaxDigits, value).ptr;
}
