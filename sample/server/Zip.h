#pragma once

#include <string>
#include <vector>

namespace sample {

/// A file, or a folder when the name ends in "/".
struct ZipEntry {
    std::string name;
    std::string content = {};
    bool deflated = true;
};

/// The bytes of a ZIP archive; none when the temporary file that minizip needs cannot be written.
std::string zip(const std::vector<ZipEntry>& entries);

}  // namespace sample
