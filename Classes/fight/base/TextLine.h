#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

/// Writes a number in decimal and answers the end of its digits. Needs room for "-2147483648".
char* writeDecimal(char* out, int32_t number);

namespace decimal_text {

/// "00" to "99".
inline constexpr auto kDigitPairs = [] {
    std::array<std::array<char, 2>, 100> pairs{};
    for (size_t i = 0; i < pairs.size(); ++i)
        pairs[i] = {static_cast<char>('0' + i / 10), static_cast<char>('0' + i % 10)};
    return pairs;
}();

inline char* writeDigit(char* out, uint32_t digit) {
    *out = static_cast<char>('0' + digit);
    return out + 1;
}

inline char* writeTwoDigits(char* out, uint32_t twoDigits) {
    std::memcpy(out, kDigitPairs[twoDigits].data(), 2);
    return out + 2;
}

/// `writeDecimal`, written out where it is used for the numbers from 0 to 99999. A frame's record holds about fifteen
/// numbers for every unit, nearly all of them in that range (troops, positions, ids, ranges), and the call cost
/// more than their digits.
[[gnu::always_inline]] inline char* writeDecimalInPlace(char* out, int32_t number) {
    const auto value = static_cast<uint32_t>(number);  // A negative number is large here, and takes the call.
    if (value >= 100000) return writeDecimal(out, number);
    if (value < 100) return value < 10 ? writeDigit(out, value) : writeTwoDigits(out, value);
    if (value < 10000) {
        const uint32_t hundreds = value / 100;
        out = hundreds < 10 ? writeDigit(out, hundreds) : writeTwoDigits(out, hundreds);
        return writeTwoDigits(out, value % 100);
    }
    const uint32_t belowTenThousand = value % 10000;
    out = writeDigit(out, value / 10000);
    return writeTwoDigits(writeTwoDigits(out, belowTenThousand / 100), belowTenThousand % 100);
}

}  // namespace decimal_text

/// A line joined from string literals and numbers, on the stack and with room for the longest value of each. A large
/// battle writes half a million numbers; with a format string that would be most of its work.
template <class... Parts>
class TextLine {
    template <class Part>
    static constexpr size_t kRoomFor = std::is_array_v<Part> ? sizeof(Part) : sizeof("-2147483648");

public:
    /// The longest that the line can be.
    static constexpr size_t kRoom = (kRoomFor<Parts> + ...);

    explicit TextLine(const Parts&... parts)
        : size_(static_cast<size_t>(writeTo(text_.data(), parts...) - text_.data())) {}

    /// Writes the line where there is room for `kRoom` characters, and answers its end.
    static char* writeTo(char* out, const Parts&... parts) {
        ((out = write(out, parts)), ...);
        return out;
    }

    operator std::string_view() const { return {text_.data(), size_}; }

private:
    template <size_t Size>
    [[gnu::always_inline]] static char* write(char* out, const char (&literal)[Size]) {
        std::memcpy(out, literal, Size - 1);
        return out + Size - 1;
    }

    template <class Number>
    [[gnu::always_inline]] static char* write(char* out, const Number& number) {
        static_assert(sizeof number <= sizeof(int32_t));
        return decimal_text::writeDecimalInPlace(out, static_cast<int32_t>(number));
    }

    std::array<char, kRoom> text_;
    size_t size_;
};
