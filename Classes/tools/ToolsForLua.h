#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Sprite;
}

/// Small utilities for scripts, tables and the battle scene. It has instances only because scripts may make them.
class ToolsForLua {
public:
    /// Logs and gives the low 32 bits of `getTime`.
    static int32_t printTime(const std::string& label = {});
    /// Milliseconds since the epoch.
    static int64_t getTime();
    /// Logs and gives a line with the milliseconds since the previous call.
    static std::string getTimeStr();

    /// A sprite of a picture below the writable path, read anew each time; null when it is missing or no picture.
    static engine::Sprite* getSpriteFromWriteablePath(const std::string& file);
    /// The whole of `file` in the folder of `relativeTo`, found along the search paths.
    static std::optional<std::string> getData(const std::string& file, const std::string& relativeTo = {});
    /// The whole of `file`, found along the search paths.
    static std::optional<std::string> getDataFromResources(const std::string& file);

    /// The eighth of the circle in which `to` lies: 7 starts straight up, then 0 to 6 follow clockwise.
    static int getDirection(engine::Point from, engine::Point to);

    /// Replaces `fields` with those of the text. One leading and one trailing separator give no field.
    static void StringSplit(std::string_view text, char separator, std::vector<std::string>& fields);

    /// The next integer up, ignoring fractions below a thousandth; a negative number goes toward zero.
    static int roundup(float x);
};
