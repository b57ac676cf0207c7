#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

/// Writes a number in decimal and answers the end of its digits. Needs room for "-2147483648".
char* writeDecimal(char* out, int32_t number);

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
        if (static_cast<uint32_t>(number) > 9) return writeDecimal(out, static_cast<int32_t>(number));
        *out = static_cast<char>('0' + static_cast<int32_t>(number));
        return out + 1;
    }

    std::array<char, kRoom> text_;
    size_t size_;
};
