#include "LuaCustom/update/VersionFile.h"

#include <algorithm>
#include <cstdlib>

VersionFile VersionFile::parse(std::string_view text) {
    const size_t bar = text.find('|');
    // Neither the package's URL nor the settings can hold a zero byte, and a version must match the one on record.
    VersionFile file{.version = std::string(text.substr(0, std::min(bar, text.find('\0'))))};
    if (bar != std::string_view::npos) {
        constexpr int kDecimal = 10;
        const std::string size(text.substr(bar + 1));
        file.packageSize = static_cast<float>(std::strtoll(size.c_str(), nullptr, kDecimal));
    }
    return file;
}
