#pragma once

#include <cmath>

inline constexpr int kPlayerFaction = 1;
inline constexpr int kEnemyFaction = 2;

/// The values of `CorpsUnit::isBuilding`.
namespace UnitKind {
inline constexpr int kFieldTroop = 0;
inline constexpr int kSmallBuilding = 1;
inline constexpr int kLargeBuilding = 2;
inline constexpr int kMainCity = 3;
}  // namespace UnitKind

/// The values of `SkillBuffInfo::buffType`: the attribute that an effect changes.
namespace ChangedAttribute {
inline constexpr int kMaxTroops = 1;
inline constexpr int kTroops = 2;
inline constexpr int kDefence = 3;
inline constexpr int kAttack = 4;
inline constexpr int kSpeed = 5;
inline constexpr int kAttackRange = 6;
inline constexpr int kSkillRange = 7;
}  // namespace ChangedAttribute

/// Tables and records give their times in milliseconds.
inline constexpr float kMillisecondsPerSecond = 1000;
/// One battle frame at run speed 1.
inline constexpr float kBattleFrameSeconds = 0.5F;
/// The frame delay of a soldier's looping animations, and that at which eight frames fill one battle frame.
inline constexpr float kLoopFrameDelay = 1.0F / 8;
inline constexpr float kQuickFrameDelay = kBattleFrameSeconds / 8;

/// The picture that shows nothing.
inline constexpr char kBlankPicture[] = "common/blank.png";

/// The run speed, as troops, soldiers and panels apply it.
class TimeScale {
public:
    TimeScale() = default;
    /// A speed that is negative or not finite counts as 0.
    explicit TimeScale(float speed) : speed_(speed > 0 && std::isfinite(speed) ? speed : 0) {}

    /// At 0 nothing walks.
    float speed() const { return speed_; }
    /// How long something lasts that takes `seconds` at speed 1. The battle goes on at a speed of 0, so what starts
    /// then takes its usual time: an endless one would outlast the next change of speed.
    float duration(float seconds) const { return speed_ > 0 ? seconds / speed_ : seconds; }

private:
    float speed_ = 1;
};
