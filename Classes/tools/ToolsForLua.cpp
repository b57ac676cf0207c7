/*
 * Gives scripts and battle code static helpers for time, files, directions, splitting and
 * rounding. They work independently, apart from the clock that the time helpers share and the file
 * reading that `getData` passes on to `getDataFromResources`. The only state kept here is the time
 * of the last `getTimeStr` call.
 */
#include "tools/ToolsForLua.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kDirections = 8;
constexpr float kFullCircle = 360;
constexpr float kDegreesPerDirection = kFullCircle / kDirections;
constexpr int kRoundingSteps = 1000;

// Shared by all callers of `getTimeStr`. It starts at 0, so the first call reports the whole time
// since the epoch.
int64_t g_preTime = 0;

}  // namespace

int32_t ToolsForLua::printTime(const std::string& label) {
    // The low 32 bits wrap about every 49.7 days and can be negative, so use the value for short
    // differences and not as a date.
    const auto time = static_cast<int32_t>(getTime());
    LOG_INFO("%s -> System  Time : %ld ", label.c_str(), long{time});
    return time;
}

int64_t ToolsForLua::getTime() {
    using namespace std::chrono;
    // The system clock can be adjusted, so a later call may return a smaller number.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string ToolsForLua::getTimeStr() {
    const int64_t now = getTime();
    const long long elapsed = now - std::exchange(g_preTime, now);
    std::string line = engine::format("loading time:%lld", elapsed);
    LOG_INFO("%s", line.c_str());
    return line;
}

engine::Sprite* ToolsForLua::getSpriteFromWriteablePath(const std::string& file) {
    auto image = engine::Image::load(engine::FileUtils::getInstance()->getWritablePath() + file);
    return image ? engine::Sprite::createWithTexture(engine::Texture::create(std::move(*image))) : nullptr;
}

std::optional<std::string> ToolsForLua::getData(const std::string& file, const std::string& relativeTo) {
    return getDataFromResources(engine::pathBeside(relativeTo, file));
}

std::optional<std::string> ToolsForLua::getDataFromResources(const std::string& file) {
    return engine::FileUtils::getInstance()->readFile(file);
}

int ToolsForLua::getDirection(engine::Point from, engine::Point to) {
    const engine::Point way = to - from;
    // Rounding can push the component slightly past 1, where `acos` would give NaN; hence the
    // clamp. The angle covers only 0 to 180 degrees, and the sign of `way.x` picks the half.
    const float fromUp = std::acos(std::clamp(way.normalized().y, -1.0F, 1.0F)) * engine::kDegreesPerRadian;
    const float clockwise = way.x < 0 ? kFullCircle - fromUp : fromUp;
    // Adding 8 keeps the value positive before truncation. Straight up gives 0 - 1 + 8 = 7;
    // straight right, at 90 degrees, gives 1 + 8 = 9, which wraps to 1.
    return engine::truncate((clockwise - kDegreesPerDirection) / kDegreesPerDirection + kDirections) % kDirections;
}

// Empty fields in the middle are kept: ",a,,b," gives "a", "" and "b". An empty text, or a lone
// separator, leaves `fields` empty.
void ToolsForLua::StringSplit(std::string_view text, char separator, std::vector<std::string>& fields) {
    std::vector<std::string> found;  // The text may be one of the old fields.
    found.reserve(static_cast<size_t>(std::ranges::count(text, separator)) + 1);
    if (text.starts_with(separator)) text.remove_prefix(1);
    while (!text.empty()) {
        const size_t length = std::min(text.find(separator), text.size());
        found.emplace_back(text.substr(0, length));
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    fields = std::move(found);
}

// 2.5 becomes 2500, whose remainder 500 lifts the result to 3. 2.0004 becomes 2000 with no
// remainder and gives 2, and -2.5 has a negative remainder and gives -2.
int ToolsForLua::roundup(float x) {
    // The product is rounded, which must not lend a large whole number a fraction.
    const bool hasFraction = x != std::trunc(x) && engine::truncate<int64_t>(x * kRoundingSteps) % kRoundingSteps > 0;
    return engine::truncate(x) + (hasFraction ? 1 : 0);
}
