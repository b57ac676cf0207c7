#pragma once

#include <string>
#include <vector>

namespace support {

struct ZipEntry {
    std::string name;
    std::string content = {};
    bool deflated = true;
};

/// The bytes of a ZIP archive.
std::string zip(const std::vector<ZipEntry>& entries);

/// The bytes with the first `from` in them replaced.
std::string tampered(std::string bytes, const std::string& from, const std::string& to);

}  // namespace support
