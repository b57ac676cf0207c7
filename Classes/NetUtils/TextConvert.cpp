/*
 * Converts text between UTF-8 and GBK through iconv and shortens GBK text at character borders.
 * Every conversion opens and closes its own converter, so calls share no state. The conversions of
 * whole texts size their own buffer, while `code_convert` works with the lengths and the buffer of
 * its caller.
 */
#include "NetUtils/TextConvert.h"

#include <algorithm>
#include <cstdint>

#include <iconv.h>

namespace {

constexpr const char* kUtf8 = "UTF-8";
constexpr const char* kGbk = "GBK";

/// The number of bytes written.
std::optional<size_t> convertInto(const char* from, const char* to, std::string_view input, char* output,
                                  size_t outputSize) {
    const iconv_t converter = iconv_open(to, from);
    // iconv_open reports failure as -1 cast to its handle type, not as null.
    if (reinterpret_cast<intptr_t>(converter) == -1) return std::nullopt;

    char* source = const_cast<char*>(input.data());
    size_t sourceLeft = input.size();
    size_t room = outputSize;
    // iconv moves the pointers and counts `room` down, so the bytes written are the difference. An
    // output that is too small also ends in -1.
    const bool converted = iconv(converter, &source, &sourceLeft, &output, &room) != static_cast<size_t>(-1);
    iconv_close(converter);
    return converted ? std::optional(outputSize - room) : std::nullopt;
}

std::optional<std::string> convertText(const char* from, const char* to, std::string_view text) {
    text = untilZero(text);
    const size_t beyondAscii =
        std::ranges::count_if(text, [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
    // ASCII is the same in both encodings, and a longer character has at least one byte from 0x80
    // up, so this text needs no conversion.
    if (beyondAscii == 0) return std::string(text);

    // The euro sign grows the most: it is one byte in GBK and three in UTF-8.
    constexpr size_t kLargestGrowth = 2;
    // The euro sign alone gets 1 + 2 * 1 = 3 bytes. The unused rest is cut off below.
    std::string result(text.size() + kLargestGrowth * beyondAscii, '\0');
    const std::optional<size_t> length = convertInto(from, to, text, result.data(), result.size());
    if (!length) return std::nullopt;
    result.resize(*length);
    return result;
}

}  // namespace

int code_convert(const char* from, const char* to, const char* input, size_t inputSize, char* output,
                 size_t outputSize) {
    std::fill_n(output, outputSize, '\0');
    return convertInto(from, to, {input, inputSize}, output, outputSize) ? 0 : -1;
}

std::string u2a(std::string_view utf8) {
    return convertText(kUtf8, kGbk, utf8).value_or("");
}

std::string a2u(std::string_view gbk) {
    return locStrToUtf(gbk).value_or("");
}

std::optional<std::string> locStrToUtf(std::string_view gbk) {
    return convertText(kGbk, kUtf8, gbk);
}

// Walks from the start, since a second byte can look like a lead byte. With two double-byte
// characters and a limit of 3, `end` goes to 2, the next step would reach 4, and 2 bytes remain.
std::string_view gbkPrefix(std::string_view gbk, size_t limit) {
    if (gbk.size() <= limit) return gbk;
    size_t end = 0;
    while (end < limit) {
        const size_t next = end + (isGbkLead(gbk[end]) ? 2 : 1);
        if (next > limit) break;
        end = next;
    }
    return gbk.substr(0, end);
}
