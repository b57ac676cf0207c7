#pragma once

#include <string>

namespace support {

/// The bytes with the first `from` in them replaced.
inline std::string tampered(std::string bytes, const std::string& from, const std::string& to) {
    return bytes.replace(bytes.find(from), from.size(), to);
}

}  // namespace support
