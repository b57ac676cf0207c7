/*
 * Turns a unit's configured attack values into pacing, aiming and projectiles. The launch goes
 * through aim first, which proves that the troop and the bearer's parent still exist before either
 * is used.
 */
#include "anim/Weapon.h"

#include "anim/Cosmetics.h"
#include "anim/Phalanx.h"

using engine::Point;

Weapon::Weapon(const CorpsUnit& unit, int faction, Phalanx* troop)
    : troop_(troop),
      sounds_(unit.VAttact),
      ammo_(static_cast<EnumAmmoType>(unit.ammotype)),
      faction_(faction),
      restMilliseconds_(std::max(unit.attactSpeed, 0)),
      releaseFrame_(unit.fireTime),
      ammoSpeed_(unit.ammoSpeed),
      arc_(unit.coefficient) {}

float Weapon::restTime(TimeScale timeScale) const {
    return timeScale.duration(static_cast<float>(restMilliseconds_) / kMillisecondsPerSecond);
}

std::optional<Point> Weapon::aim(const engine::Node& bearer) const {
    if (!troop_ || !bearer.getParent()) return std::nullopt;
    const Point enemy = troop_->getEnemyPos();
    // A position exactly at the origin stands for no enemy, so nothing is launched towards it.
    if (enemy == Point{}) return std::nullopt;
    return bearer.getParent()->convertToNodeSpace(enemy);
}

void Weapon::launch(const engine::Node& bearer, float height, TimeScale timeScale) const {
    const std::optional<Point> target = aim(bearer);
    if (!target) return;

    // A release frame of 4 at speed 2 gives 4 * 0.0625 / 2 = 0.125 seconds.
    const float delay = static_cast<float>(releaseFrame_) * timeScale.duration(kQuickFrameDelay);
    // Like the target, this is in the space of the bearer's parent, to which the projectile is
    // added.
    const Point start = bearer.getPosition() + Point{0, height};
    Thrower* thrower = Thrower::create(ammo_, faction_, delay);
    thrower->setPosition(start);
    bearer.getParent()->addChild(thrower, kMissileDepth);
    thrower->showWithParameter(start, *target, ammoSpeed_, arc_);
    thrower->join(troop_->getRoster());
}
