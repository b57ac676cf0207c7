#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Text is GBK in messages, in the fight tables and on the wire, and UTF-8 everywhere else. A text ends at its first
// zero byte. One character that cannot be converted fails the whole text.

/// Converts between two iconv code pages into `output`, which is zero-filled first. Gives 0, or -1 on failure.
int code_convert(const char* from, const char* to, const char* input, size_t inputSize, char* output,
                 size_t outputSize);

/// UTF-8 to GBK; the empty text on failure.
std::string u2a(std::string_view utf8);
/// GBK to UTF-8; the empty text on failure.
std::string a2u(std::string_view gbk);
/// GBK to UTF-8; nothing on failure.
std::optional<std::string> locStrToUtf(std::string_view gbk);

inline std::string UTF_TO_GB2312(std::string_view utf8) {
    return u2a(utf8);
}

inline std::string GB2312_TO_UTF(std::string_view gbk) {
    return a2u(gbk);
}

/// The text before the first zero byte.
constexpr std::string_view untilZero(std::string_view bytes) {
    return bytes.substr(0, bytes.find('\0'));
}

/// Whether the byte opens a GBK character of two bytes. The second may be any ASCII letter, or a backslash.
constexpr bool isGbkLead(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value >= 0x81 && value <= 0xFE;
}

/// The whole text when it has at most `limit` bytes; else its longest start that fits and ends on a whole character.
std::string_view gbkPrefix(std::string_view gbk, size_t limit);
