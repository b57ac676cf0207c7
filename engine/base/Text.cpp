/*
 * Formats printf patterns into strings, and checks and cuts UTF-8 text by whole characters.
 */
#include "engine/base/Text.h"

#include <algorithm>
#include <cstdio>

namespace engine {

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

std::string formatList(const char* pattern, va_list arguments) {
    char usual[256];
    va_list firstTry;
    // Printing uses up an argument list, so the first try takes a copy and leaves the original for
    // the second.
    va_copy(firstTry, arguments);
    const auto length = static_cast<size_t>(std::max(0, std::vsnprintf(usual, sizeof usual, pattern, firstTry)));
    va_end(firstTry);
    // The length excludes the terminator: 255 bytes still fit, 256 need the second pass. A
    // formatting error counts as length 0 and gives an empty string.
    if (length < sizeof usual) return {usual, length};

    std::string text(length, '\0');
    std::vsnprintf(text.data(), length + 1, pattern, arguments);
    return text;
}

size_t utf8CharLength(std::string_view text) {
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return 1;
    if (lead < 0xC2 || lead > 0xF4) return 0;

    const size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (text.size() < length || !std::ranges::all_of(text.substr(1, length - 1), isUtf8Continuation)) return 0;

    const auto second = static_cast<unsigned char>(text[1]);
    // After 0xE0 or 0xF0, a low second byte spells a character that fits in fewer bytes.
    const bool overlong = (lead == 0xE0 && second < 0xA0) || (lead == 0xF0 && second < 0x90);
    // These would be surrogates, or lie above U+10FFFF.
    const bool noCharacter = (lead == 0xED && second > 0x9F) || (lead == 0xF4 && second > 0x8F);
    return overlong || noCharacter ? 0 : length;
}

// Cutting "aé", which has 3 bytes, at 2 would split the "é", so the limit steps back to 1 and
// leaves "a".
std::string_view utf8Prefix(std::string_view text, size_t limit) {
    if (text.size() <= limit) return text;
    while (limit > 0 && isUtf8Continuation(text[limit])) --limit;
    return text.substr(0, limit);
}

}  // namespace engine
