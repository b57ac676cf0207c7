#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The low `width` bytes of a value, least significant first.
inline std::string toLittleEndian(uint64_t value, size_t width) {
    std::string bytes(width, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(value);
        value >>= CHAR_BIT;
    }
    return bytes;
}

/// The value of up to eight bytes, least significant first.
constexpr uint64_t fromLittleEndian(std::string_view bytes) {
    uint64_t value = 0;
#pragma GCC unroll 8  // A known width then becomes one load.
    for (size_t i = bytes.size(); i-- > 0;) value = value << CHAR_BIT | static_cast<unsigned char>(bytes[i]);
    return value;
}

/// The value of up to eight bytes, most significant first.
constexpr uint64_t fromBigEndian(std::string_view bytes) {
    uint64_t value = 0;
    for (const char byte : bytes) value = value << CHAR_BIT | static_cast<unsigned char>(byte);
    return value;
}

}  // namespace engine
