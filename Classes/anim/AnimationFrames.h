#pragma once

#include <functional>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/scene/Animation.h"

using Frames = std::vector<engine::Ref<engine::SpriteFrame>>;
/// Gives the name of the frame with a number.
using FrameNamer = std::function<std::string(int number)>;

inline constexpr int kNoLastFrame = std::numeric_limits<int>::max() - 1;

/// Adds a sheet to the shared frame cache, with its own texture unless one is given.
void loadSheet(const std::string& sheet, engine::Texture* texture = nullptr);
/// Whether the search paths lead to the sheet.
bool sheetExists(const std::string& sheet);

/// The cached frames from `first` to `last`, up to the first that is missing.
Frames collectFrames(const FrameNamer& nameOf, int first, int last = kNoLastFrame);
/// The same for a sequence that may begin at 0 or at 1.
Frames collectFramesFromStart(const FrameNamer& nameOf, int last = kNoLastFrame);

/// Puts an animation of the frames into the shared cache; null, and nothing cached, without frames.
engine::Animation* cacheAnimation(const std::string& name, Frames frames, float frameDelay);

/// The animations that were looked for in vain. Hundreds of soldiers ask for theirs in every frame, and must not search
/// the disk each time.
std::unordered_set<std::string>& missingAnimations();
