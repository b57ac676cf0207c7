#pragma once

#include <cstdint>
#include <vector>

#include "content/Roster.h"

namespace sample {

inline constexpr int kMapId = 1;
inline constexpr int kSceneId = 1;
inline constexpr int kFrameCount = 180;

/// The input of the sample's one battle, as the combat-readiness reply carries it. An army of more than five generals
/// (16 at most) repeats the roster.
std::vector<uint8_t> battleInput(int32_t playerId, size_t generalsPerSide = kPlayerArmy.size());

}  // namespace sample
