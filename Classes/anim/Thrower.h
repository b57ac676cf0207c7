#pragma once

#include "anim/BlendSprite.h"
#include "anim/TroopRoster.h"

/// The values of `CorpsUnit::ammotype` that make a unit shoot. Any other flies as a stone when it is launched.
enum class EnumAmmoType : int { Arrow = 1, Stone = 2 };

/// An arrow or a stone: it waits unseen, flies in an arc, shows its impact and goes.
class Thrower : public BlendSprite {
public:
    /// After each landing the newest projectiles beyond this many are dropped.
    static constexpr size_t kMaxInFlight = 100;

    /// Without its picture a projectile flies unseen. Both factions' look alike.
    static Thrower* create(EnumAmmoType type, int faction, float delay);
    void init(EnumAmmoType type, int faction, float delay);

    /// The points are in the parent's space, the speed in points a second; at 0 or below the projectile lands at once.
    /// The arc's height is `coefficient` times its length.
    void showWithParameter(engine::Point start, engine::Point target, int speed, float coefficient);
    /// Enters `throwerManager` until the landing.
    void join(TroopRoster* roster);

    void didMoveEnd();
    void autoRemove();
    /// Takes a projectile of the same battle out of the scene and the roster.
    void cleanThrower(engine::Node* thrower);

private:
    engine::WeakRef<TroopRoster> roster_;
    EnumAmmoType type_ = EnumAmmoType::Stone;
    engine::Point landingPoint_;
    float delay_ = 0;
};
