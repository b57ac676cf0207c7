#pragma once

#include <optional>

#include "anim/SoundList.h"
#include "anim/Thrower.h"
#include "anim/TroopTerms.h"
#include "config/UnitConfig.h"

class Phalanx;

/// How one member of a troop attacks: its sounds, its pace and what it launches at the troop's enemy.
class Weapon {
public:
    Weapon() = default;
    Weapon(const CorpsUnit& unit, int faction, Phalanx* troop);

    bool shootsArrows() const { return ammo_ == EnumAmmoType::Arrow; }
    bool isRanged() const { return shootsArrows() || ammo_ == EnumAmmoType::Stone; }
    /// The seconds between two attacks.
    float restTime(TimeScale timeScale) const;

    void playSounds(const engine::Node& bearer) const { sounds_.playEach(bearer); }
    /// Where the enemy is, in the space of the bearer's parent; none without an enemy or a parent.
    std::optional<engine::Point> aim(const engine::Node& bearer) const;
    /// Launches a projectile from `height` above the bearer, if there is something to aim at.
    void launch(const engine::Node& bearer, float height, TimeScale timeScale) const;

private:
    engine::WeakRef<Phalanx> troop_;
    SoundList sounds_;
    EnumAmmoType ammo_{};
    int faction_ = 0;
    int restMilliseconds_ = 0;
    int releaseFrame_ = 0;  ///< The frame of the attack animation in which the projectile shows.
    int ammoSpeed_ = 0;
    float arc_ = 0;
};
