#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

namespace engine {

/// printf into a string of whatever length it takes.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, va_list arguments);

/// The bytes of the well-formed UTF-8 character that the text starts with; 0 when it starts with none.
size_t utf8CharLength(std::string_view text);

constexpr bool isUtf8Continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// The longest start of a UTF-8 text that has at most `limit` bytes and ends on a whole character.
std::string_view utf8Prefix(std::string_view text, size_t limit);

}  // namespace engine
