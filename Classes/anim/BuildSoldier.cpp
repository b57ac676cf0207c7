/*
 * Fires from a building in an endless loop of one attack and one rest. `initSoldier` fills in the
 * weapon and must come before the first attack; any change to another status stops the loop.
 */
#include "anim/BuildSoldier.h"

#include "anim/Cosmetics.h"

namespace {

constexpr float kBattlementHeight = 70;

}  // namespace

BuildSoldier* BuildSoldier::create() {
    return engine::makeAutoreleased<BuildSoldier>();
}

void BuildSoldier::initSoldier(const CorpsUnit& unit, int faction, const MonsterInfo& /*monster*/, Phalanx* troop) {
    weapon_ = Weapon(unit, faction, troop);
    setStatus(SoldierStatus::Stand);
}

void BuildSoldier::setStatus(SoldierStatus status) {
    // Repeating `Attack` must not restart the loop, which would fire at once and skip the rest.
    if (status == status_) return;
    status_ = status;
    stopAllActions();
    if (status != SoldierStatus::Attack) return;

    // The rest is worked out once, when the loop is built, whereas each launch reads the current
    // time scale.
    runAction(engine::RepeatForever::create(engine::Sequence::create(
        {callOwner(this, &BuildSoldier::attackBegin), engine::Delay::create(weapon_.restTime(timeScale_))})));
}

void BuildSoldier::attackBegin() {
    weapon_.playSounds(*this);
    startShootThrower();
}

void BuildSoldier::startShootThrower() {
    weapon_.launch(*this, kBattlementHeight, timeScale_);
}
