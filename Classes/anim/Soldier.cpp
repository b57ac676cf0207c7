/*
 * Status changes, new targets and a resume all end in one choice: the wanted pose is compared with
 * the one on show, and the body's looping action is swapped when they differ. Steps inside that
 * loop call back for sounds, missiles and hits, so the effects keep time with the pictures.
 * Walking runs beside it frame by frame, and an arrival asks for a new choice. Buildings take no
 * part in the choice.
 */
#include "anim/Soldier.h"

#include <algorithm>

#include "anim/Cosmetics.h"
#include "anim/EffectAnimation.h"
#include "anim/Phalanx.h"
#include "anim/SoldierAnimation.h"
#include "engine/base/Numbers.h"
#include "tools/ToolsForLua.h"

using engine::Point;

namespace {

constexpr int kSpeedActionTag = 1001;
constexpr float kCorpseSeconds = 1;

/// The sheets hold no pictures of these directions; each is the mirror image of `kLastMirrored` minus itself.
constexpr int kFirstMirrored = 4;
constexpr int kLastMirrored = 6;

/// A slot that shifts by no more than this starts no walk. In a fight the slots shift all the time.
constexpr float kSlotTolerance = 1;
constexpr float kFightingSlotTolerance = 24;
constexpr float kArrivalDistance = 2;

/// Who stands lower on the screen stands in front.
constexpr float kDepthAtBottom = 20484;
constexpr float kDepthPerPoint = 10;
constexpr int kDustDepth = 2;

constexpr float kThrowingHeight = 50;
constexpr float kHitScatter = 5;
constexpr int kHeavyHitUnitType = 16;
constexpr PassingEffect kHeavyHit{.name = "beattack2"};

/// A whole troop's steps would be a din at the chance that the table gives for the troop.
constexpr float kFootstepRarity = 3;
constexpr int kWaterTerrain = 5;
constexpr PassingEffect kSplash{.name = "fight_shui"};
constexpr PassingEffect kDust{.name = "fight_yan"};

/// The `action` values of the lasting buffs under which a soldier can only stand.
constexpr int kHoldingControlTypes[] = {1, 2};

bool isAttack(SoldierStatus status) {
    using enum SoldierStatus;
    return status == Attack || status == Shoot || status == SecondAttack || status == ThirdAttack;
}

bool holdsStill(int controlType) {
    return std::ranges::count(kHoldingControlTypes, controlType) > 0;
}

// The tag lets changeSpeed() find the running action later and alter its pace without a restart.
void runAtChangeableSpeed(engine::Node& node, engine::Action* action) {
    if (engine::Speed* speed = engine::Speed::create(action, 1)) {
        speed->setTag(kSpeedActionTag);
        node.runAction(speed);
    }
}

void changeSpeed(const engine::Node& node, float speed) {
    if (auto* action = dynamic_cast<engine::Speed*>(node.getActionByTag(kSpeedActionTag))) action->setSpeed(speed);
}

}  // namespace

Soldier* Soldier::create() {
    auto* soldier = engine::makeAutoreleased<Soldier>();
    soldier->scheduleUpdate();
    return soldier;
}

Soldier::Soldier() : body_(engine::Sprite::create()), deathEffect_(engine::Sprite::create()) {
    addChild(body_);
    deathEffect_->setAnchorPoint({0.5F, 0});
    addChild(deathEffect_);
}

void Soldier::initSoldier(const CorpsUnit& unit, int faction, const MonsterInfo& /*monster*/, Phalanx* troop) {
    troop_ = troop;
    faction_ = faction;
    unitType_ = unit.type;
    pictureId_ = unit.chartletID;
    isBuilding_ = unit.isBuilding != UnitKind::kFieldTroop;
    body_->setScale(unit.Magnification);
    deathSounds_ = SoundList(unit.VDie);
    weapon_ = Weapon(unit, faction, troop);
    moveSounds_ = SoundList(unit.VMove);
    // Comes last: it picks the first animation at once, which needs the faction, picture and
    // building flag set above.
    setStatus(SoldierStatus::Stand);
}

void Soldier::setStatus(SoldierStatus status) {
    if (status == status_) return;
    status_ = status;
    chooseAnimation();
}

void Soldier::setTimeScale(float scale) {
    timeScale_ = TimeScale(scale);
    changeSpeed(*body_, timeScale_.speed());
    changeSpeed(*deathEffect_, timeScale_.speed());
}

void Soldier::toDeath() {
    removeFromParent();
}

void Soldier::setSoliderMoveTo(Point target, bool timed) {
    const float tolerance = isAttack(status_) ? kFightingSlotTolerance : kSlotTolerance;
    // The shift counts from the former target, not from where the soldier stands. A fighter whose
    // slot shifts by 20 points stays put; at 30 it walks. A small shift does not end a walk that
    // is under way.
    if (target.distanceTo(moveTarget_) > tolerance) moving_ = true;
    moveIsTimed_ = timed;
    moveStart_ = getPosition();
    moveTarget_ = target;
    if (moving_) ownDirection_ = ToolsForLua::getDirection(moveStart_, moveTarget_);
    chooseAnimation();
}

void Soldier::update(float seconds) {
    if (!moving_ || paused_) return;

    const Point leg = moveTarget_ - moveStart_;
    const float pace = timeScale_.speed() / kBattleFrameSeconds;
    // At speed 1 a timed leg takes one battle frame, however long it is. Any other leg advances
    // `pace` points per call, whatever `seconds` is.
    Point next = getPosition() + (moveIsTimed_ ? leg * (seconds * pace) : leg.normalized() * pace);
    // Measured from the start, so overshooting counts as arrival: 32 points along a leg of 30
    // snaps to the target. The second test also ends a leg of no length.
    if (moveStart_.distanceTo(next) > leg.length() || getPosition().distanceTo(moveTarget_) < kArrivalDistance) {
        // On the march the next leg is about to begin, so the soldier keeps its step.
        moving_ = moveIsTimed_;
        next = moveTarget_;
        chooseAnimation();
    }
    if (status_ == SoldierStatus::Die) return;

    if (const int depth = engine::truncate(kDepthAtBottom - kDepthPerPoint * next.y); depth != getZOrder()) {
        setZOrder(depth);
    }
    setPosition(next);
}

void Soldier::pauseSoldierAction() {
    paused_ = true;
    body_->stopAllActions();
    // Forgetting the pose makes the resume start an animation even when the status is still the
    // same.
    shown_ = {};
}

void Soldier::resumeSoldierAction() {
    paused_ = false;
    chooseAnimation();
}

void Soldier::runOnceAttack() {
    // The single blow has replaced the loop, so the next choice must not take the old pose as
    // still running.
    if (playOnce(SoldierStatus::Attack)) shown_ = {};
}

void Soldier::fightOver() {
    playOnce(SoldierStatus::Stand);
}

// The order of the tests is the priority: death beats a hold, a hold beats walking, walking beats
// fighting. Idle is the walking picture, so a soldier with that status but nowhere to go shows
// Stand.
SoldierStatus Soldier::statusToShow() const {
    if (status_ == SoldierStatus::Die) return status_;
    if (holdsStill(controlType_)) return SoldierStatus::Stand;
    if (moving_) return SoldierStatus::Idle;
    return status_ == SoldierStatus::Idle ? SoldierStatus::Stand : status_;
}

// Once the troop is gone, the soldier falls back on the direction of its own last walk.
int Soldier::troopDirection() const {
    return troop_ ? troop_->getDirection() : ownDirection_;
}

// Directions 4, 5 and 6 use the pictures of 2, 1 and 0. The flip is on the whole figure, so the
// body keeps its own scale.
int Soldier::face(int direction) {
    const bool mirrored = direction >= kFirstMirrored && direction <= kLastMirrored;
    setScaleX(mirrored ? -1 : 1);
    return mirrored ? kLastMirrored - direction : direction;
}

engine::IntervalAction* Soldier::animationOf(Pose pose, float frameDelay) const {
    return SoldierAnimation::getInstance()->getSoldierAnima(
        faction_, pictureId_, pose.direction, static_cast<int>(pose.status), timeScale_.duration(frameDelay));
}

void Soldier::chooseAnimation() {
    if (paused_ || isBuilding_) return;
    // The flip is set even when the loop stays: a turn from 1 to 5 needs the same pictures, so the
    // animation runs on without a jump.
    const Pose pose{face(moving_ ? ownDirection_ : troopDirection()), statusToShow()};
    if (pose == shown_) return;
    // Frame delays and the rest after a blow are fixed when the routine is built, so another speed
    // needs a new one. Otherwise the stored one runs again.
    if (pose != routine_.pose || timeScale_.speed() != routine_.speed) {
        engine::IntervalAction* animation = animationOf(pose, kLoopFrameDelay);
        if (!animation) return;
        routine_ = {pose, timeScale_.speed(), actionAround(animation, pose.status)};
    }

    shown_ = pose;
    body_->stopAllActions();
    runAtChangeableSpeed(*body_, routine_.action);
    if (pose.status == SoldierStatus::Die) {
        runAtChangeableSpeed(*deathEffect_, EffectAnimation::getInstance()->getActionIntervalByName("soliderDead"));
    }
}

// Death runs once and ends by removing the soldier; the other routines loop until something stops
// them. A missile leaves before the swing, while a hit shows after it and before the rest.
engine::Action* Soldier::actionAround(engine::IntervalAction* animation, SoldierStatus status) {
    using engine::Delay, engine::RepeatForever, engine::Sequence;
    if (status == SoldierStatus::Die) {
        return Sequence::create({callOwner(this, &Soldier::dieBegin), animation, Delay::create(kCorpseSeconds),
                                 callOwner(this, &Soldier::toDeath)});
    }
    if (isAttack(status)) {
        return RepeatForever::create(
            Sequence::create({callOwner(this, &Soldier::attackBegin), animation,
                              callOwner(this, &Soldier::attackFinish), Delay::create(weapon_.restTime(timeScale_))}));
    }
    if (status == SoldierStatus::Idle) {
        return RepeatForever::create(Sequence::create({callOwner(this, &Soldier::walkBegin), animation}));
    }
    return RepeatForever::create(animation);
}

// Plays the bare animation without the callbacks, so it brings no sounds, missiles or hits. It
// does not look at `paused_`, so a paused soldier can still strike.
bool Soldier::playOnce(SoldierStatus status) {
    if (isBuilding_) return false;
    engine::IntervalAction* animation = animationOf({face(troopDirection()), status}, kQuickFrameDelay);
    if (!animation) return false;

    body_->stopAllActions();
    body_->runAction(animation);
    return true;
}

// Both ends of an attack ask this, so one swing yields either a missile or a hit, not both.
bool Soldier::attacksFromAfar() const {
    return weapon_.isRanged() || shown_.status == SoldierStatus::Shoot;
}

void Soldier::attackBegin() {
    weapon_.playSounds(*this);
    if (attacksFromAfar()) startShootThrower();
}

void Soldier::attackFinish() {
    if (attacksFromAfar()) return;
    const std::optional<Point> enemy = weapon_.aim(*this);
    if (!enemy) return;

    if (unitType_ == kHeavyHitUnitType) {
        kHeavyHit.play(getParent(), *enemy, kMissileDepth);
    } else {
        PassingEffect::randomHit().play(getParent(), scattered(*enemy, kHitScatter), kMissileDepth);
    }
}

void Soldier::startShootThrower() {
    if (!paused_) weapon_.launch(*this, weapon_.shootsArrows() ? 0 : kThrowingHeight, timeScale_);
}

void Soldier::walkBegin() {
    // Up to half a scaled battle frame, which keeps a troop's steps from falling together.
    const float delay = static_cast<float>(randomFraction()) * timeScale_.duration(kBattleFrameSeconds) / 2;
    scheduleOnce(
        "walkEffect", [this](float) { showWalkEffect(); }, delay);
}

void Soldier::showWalkEffect() {
    moveSounds_.playEach(*this, kFootstepRarity);
    const bool wades = troop_ && troop_->getTerrain() == kWaterTerrain;
    (wades ? kSplash : kDust).play(getParent(), getPosition(), kDustDepth);
}

void Soldier::dieBegin() {
    deathSounds_.playFirst(*this);
}
