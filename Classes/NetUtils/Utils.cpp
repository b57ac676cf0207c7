/*
 * Moves text fields between buffers and writes bytes to the log. The size of the target or of the
 * text fixes how many bytes a field takes, and zeros fill what is lacking.
 */
#include "NetUtils/Utils.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace {

// The cast keeps bytes from 0x80 up from being sign-extended. The width pads with a space: 5 shows
// as " 5 ".
std::string hexDump(std::string_view bytes) {
    std::string dump;
    for (const char byte : bytes) dump += engine::format("%2x ", static_cast<unsigned char>(byte));
    return dump;
}

}  // namespace

void Utils::getStringByBuffer(ByteReader& in, std::span<char> target) {
    const auto end = std::ranges::copy(in.take(target.size()), target.begin()).out;
    std::fill(end, target.end(), '\0');
}

void Utils::getStringByBufferByte(ByteReader& in, std::span<unsigned char> target) {
    getStringByBuffer(in, {reinterpret_cast<char*>(target.data()), target.size()});
}

void Utils::addChars(ByteBuffer& out, std::string_view text) {
    constexpr size_t kCopiedBytes = 255;
    // A text of 300 bytes becomes its first 255 and 45 zeros, so the field keeps its length.
    std::string bytes(text.substr(0, kCopiedBytes));
    bytes.resize(text.size());
    out.putChars(bytes);
}

void Utils::printBuffer(const char* caption, const ByteReader& in) {
    LOG_INFO("Utils::printBuffer---> ByteBuffer =%s:  %s", caption, hexDump(in.rest()).c_str());
}

void Utils::printChar(std::string_view bytes) {
    constexpr size_t kBytesPerLine = 512;
    // 1000 bytes make two log lines, of 512 and 488 bytes.
    for (size_t start = 0; start < bytes.size(); start += kBytesPerLine) {
        LOG_INFO("Utils::printBuffer---> ByteBuffer =  %s", hexDump(bytes.substr(start, kBytesPerLine)).c_str());
    }
    LOG_INFO("Utils::printBuffer---> length = %zu", bytes.size());
}
