#pragma once

#include <string>
#include <string_view>

/// What an update server says about a channel: "VERSION|SIZE", or the version alone.
struct VersionFile {
    /// Any text is a version file. Of the size only the integer part counts.
    static VersionFile parse(std::string_view text);

    std::string version;
    float packageSize = 0;
};
