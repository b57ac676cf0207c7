/*
 * Carries a projectile from launch to removal in one action sequence: wait, appear, fly, show the
 * impact, leave. The roster's list knows the projectiles in flight, and each landing takes out its
 * own entry and trims the list to its limit.
 */
#include "anim/Thrower.h"

#include "anim/Cosmetics.h"
#include "anim/ThrowerBezier.h"

using engine::Point;

namespace {

constexpr float kArrowScatter = 50;
/// Just below 1: a little faster at both ends than at the top of the arc.
constexpr float kFlightEasing = 0.9F;
constexpr PassingEffect kStoneImpact{.name = "stoneblow"};

}  // namespace

Thrower* Thrower::create(EnumAmmoType type, int faction, float delay) {
    auto* thrower = engine::makeAutoreleased<Thrower>();
    thrower->init(type, faction, delay);
    return thrower;
}

void Thrower::init(EnumAmmoType type, int /*faction*/, float delay) {
    type_ = type == EnumAmmoType::Arrow ? EnumAmmoType::Arrow : EnumAmmoType::Stone;
    delay_ = delay;
    initWithFile(type_ == EnumAmmoType::Arrow ? "arrow.png" : "stone.png");
    setOpacity(0);
}

void Thrower::showWithParameter(Point start, Point target, int speed, float coefficient) {
    const bool isArrow = type_ == EnumAmmoType::Arrow;
    // Scattered once and stored, so the flight and the impact agree on the spot.
    landingPoint_ = isArrow ? scattered(target, kArrowScatter) : target;

    const float distance = start.distanceTo(landingPoint_);
    // A control point that the curve does not reach. From (0, 0) to (400, 0) with coefficient 0.5
    // it is (200, 200), and the arc peaks at 4/9 of that height, about 89.
    const Point apex = landingPoint_ + Point{(start.x - landingPoint_.x) / 2, coefficient * distance};
    const float duration = speed > 0 ? distance / static_cast<float>(speed) : 0;
    // The curve leaves from wherever the node is when the flight begins; nothing here moves it to
    // `start`.
    auto* flight = ThrowerBezierTo::create(duration, {landingPoint_, start, apex}, isArrow);

    // The impact needs the parent, so it has to come before the removal.
    runAction(engine::Sequence::create({engine::Delay::create(delay_), engine::FadeIn::create(0),
                                        engine::EaseInOut::create(flight, kFlightEasing),
                                        callOwner(this, &Thrower::didMoveEnd), callOwner(this, &Thrower::autoRemove)}));
}

void Thrower::join(TroopRoster* roster) {
    roster_ = roster;
    if (roster) roster->throwerManager.emplace_back(this);
}

void Thrower::didMoveEnd() {
    const PassingEffect impact = type_ == EnumAmmoType::Arrow ? PassingEffect::randomHit() : kStoneImpact;
    impact.play(getParent(), landingPoint_, kMissileDepth);
}

void Thrower::autoRemove() {
    // Leaving the scene and the list may drop the last references, and the loop below still reads
    // `roster_`.
    const engine::Ref<Thrower> self = this;
    cleanThrower(this);
    while (roster_ && roster_->throwerManager.size() > kMaxInFlight) cleanThrower(roster_->throwerManager.back());
}

void Thrower::cleanThrower(engine::Node* thrower) {
    if (!thrower) return;
    const engine::Ref<Node> held = thrower;
    // Must precede the clean-up of the list, which drops whatever has no parent. That also makes
    // the loop in autoRemove() end.
    thrower->removeFromParent();
    // This also forgets those that a script has taken out of the scene, which would never land.
    if (roster_) std::erase_if(roster_->throwerManager, [](const Thrower* listed) { return !listed->getParent(); });
}
