#include <algorithm>
#include <cmath>
#include <numbers>

#include "anim/Phalanx.h"
#include "engine/base/Numbers.h"
#include "tools/ToolsForLua.h"

using engine::Point;
using std::numbers::pi;

namespace {

/// The terrain codes on which a troop stands otherwise than in the open.
constexpr int kSpecialFormationTerrains[] = {3, 6, 9, 12, 15, 18};
constexpr int kShootingTerrain = 6;
constexpr int kWallTerrain = 13;
constexpr int kGuardPostTerrain = 19;
constexpr int kGuardPostFormation = 107;

/// The two ways in which a piece of wall can run.
constexpr int kFirstFacing = 1;
constexpr int kSecondFacing = 2;

constexpr float kShortestMarch = 10;
/// The ground is seen at a slant.
constexpr float kForeshortening = 0.63F;
/// Seen from this far behind, the order of the slots is that along the way of the march.
constexpr float kLeadDistance = 1000;
constexpr float kFarthestSlotSquared = 2147483648.0F;

/// Turns a formation to stand along the wall, on the side that it is nearer to facing.
float snappedToWall(float angle, int facing) {
    const bool facesAway = angle > pi / 4 && angle <= 5 * pi / 4;
    if (facing == kSecondFacing) return static_cast<float>(facesAway ? pi / 4 : 5 * pi / 4);
    if (facing == kFirstFacing) return static_cast<float>(facesAway ? -pi / 4 : 3 * pi / 4);
    return angle;
}

/// Where the slots lie at the end of a leg, the foremost first.
std::vector<Point> goalsFrontToBack(const FormationSlots& slots, float angle, Point legStart, Point legEnd) {
    const Point lead = legEnd != legStart ? (legEnd - legStart).normalized() * kLeadDistance : Point{};
    const auto advance = [&](Point goal) { return (goal + lead - legStart).lengthSquared(); };

    std::vector<Point> goals;
    goals.reserve(slots.size());
    for (auto slot = slots.find(0); slot != slots.end() && slot->first == std::ssize(goals); ++slot) {
        const Point turned = slot->second.rotated(angle);
        const Point goal = Point{turned.x, turned.y * kForeshortening} + legEnd;
        goals.insert(std::ranges::find_if(goals, [&](Point other) { return advance(other) < advance(goal); }), goal);
    }
    return goals;
}

}  // namespace

void Phalanx::setTerrainTargetAndPosition(int terrain, int targetTeamId, Point destination, int facing) {
    target_ = {};
    for (Phalanx* troop : allTroops()) {
        if (troop->teamId_ == targetTeamId) target_ = troop;
    }
    if (selected_ && targetTeamId != targetTeamId_) markTarget(targetTeamId, true);

    terrain_ = terrain;
    targetTeamId_ = targetTeamId;
    facing_ = facing;
    legStart_ = getPosition();
    legEnd_ = destination;
    moving_ = legStart_.distanceTo(legEnd_) > kShortestMarch;
    if (target_) {
        direction_ = ToolsForLua::getDirection(legEnd_, target_->legEnd_);
    } else if (moving_) {
        direction_ = ToolsForLua::getDirection(legStart_, legEnd_);
    }
}

void Phalanx::refreshPhalanx() {
    if (moving_) marchSounds_.playEach(*this);
    if (const int formation = chooseFormation(); formation != formation_) useFormation(formation);
    assignSlots(formationAngle());
    if (inFight_) {
        attack();
    } else {
        setSoldiersStatus(SoldierStatus::Idle);
    }
}

void Phalanx::adjustPhalanxPos(float seconds) {
    if (paused_) return;
    advanceOnLeg(seconds);
    if (!isBuilding()) trimSoldiers();
    dead_ = blood_.value <= 0;
}

void Phalanx::updateWithPhalanxInfoPos(float seconds, bool fromOwnPosition, bool smooth) {
    panel_->adjustPost(seconds, panelPosition_, fromOwnPosition ? getPosition() : panelPosition_, smooth);
}

Point Phalanx::getEnemyPos() const {
    return target_ && getParent() ? getParent()->convertToWorldSpace(target_->legEnd_) : Point{};
}

void Phalanx::useFormation(int formation) {
    formation_ = formation;
    slots_ = FormationConfig::getInstance()->getItemPostionAndIndex(formation, unit_.space);
}

int Phalanx::chooseFormation() {
    if (std::ranges::count(kSpecialFormationTerrains, terrain_) > 0) return unit_.sformation;
    if (terrain_ == kGuardPostTerrain) return kGuardPostFormation;
    // Only in the open does the panel show that the troop has an enemy.
    panel_->setEnemyID(targetTeamId_);
    return inFight_ ? unit_.zformation : unit_.formation;
}

float Phalanx::formationAngle() const {
    const Point heading = inFight_ && target_ ? target_->legEnd_ - legEnd_ : legEnd_ - legStart_;
    // Formations are laid out facing up.
    const auto angle = static_cast<float>(heading.angle() - pi / 2);
    return terrain_ == kWallTerrain || terrain_ == kGuardPostTerrain ? snappedToWall(angle, facing_) : angle;
}

void Phalanx::assignSlots(float angle) {
    std::vector<BaseSoldier*> waiting(soldiers_.begin(), soldiers_.end());
    for (const Point goal : goalsFrontToBack(slots_, angle, legStart_, legEnd_)) {
        const auto distanceOf = [goal](const BaseSoldier* one) { return (one->getPosition() - goal).lengthSquared(); };
        const auto nearest = std::ranges::min_element(waiting, {}, distanceOf);
        if (nearest == waiting.end() || !(distanceOf(*nearest) < kFarthestSlotSquared)) continue;
        (*nearest)->setSoliderMoveTo(goal, moving_);
        waiting.erase(nearest);
    }
}

void Phalanx::attack() {
    if (Phalanx* enemy = findTroop(targetTeamId_)) enemy->setBeingAttacked();
    setSoldiersStatus(terrain_ == kShootingTerrain ? SoldierStatus::Shoot : SoldierStatus::Attack);
}

void Phalanx::setSoldiersStatus(SoldierStatus status) {
    for (BaseSoldier* soldier : soldiers_) soldier->setStatus(status);
}

void Phalanx::advanceOnLeg(float seconds) {
    if (legEnd_ == Point{}) return;
    const Point leg = legEnd_ - legStart_;
    const Point next = getPosition() + leg * (seconds * timeScale_.speed() / kBattleFrameSeconds);
    setPosition(legStart_.distanceTo(next) > leg.length() ? legEnd_ : next);
    if (bottomEffects_) bottomEffects_->setPosition(getPosition());
}

int Phalanx::strengthFor(Gauge blood) const {
    // The share cannot be taken of a maximum of 0: such a troop counts as whole, as its bar does. A negative maximum
    // with hit points above 0 gives a share below 0, and so the least number of soldiers.
    if (blood.maximum == 0) return unit_.memberNum;
    const float share =
        static_cast<float>(unit_.memberNum) * static_cast<float>(blood.value) / static_cast<float>(blood.maximum);
    return std::max(engine::truncate(std::ceil(share)), unit_.memberNum / 2);
}

void Phalanx::trimSoldiers() {
    if (blood_.value > 0) {
        const int strength = strengthFor(blood_);
        while (strength > 0 && std::ssize(soldiers_) > strength) {
            soldiers_.front()->setStatus(SoldierStatus::Die);
            soldiers_.erase(soldiers_.begin());
        }
    } else if (!dead_) {
        setSoldiersStatus(SoldierStatus::Die);
        soldiers_.clear();
        scheduleOnce(
            "die", [this](float) { die(); }, timeScale_.duration(kBattleFrameSeconds) / 2);
    }
}

void Phalanx::die() {
    if (const auto listener = listener_.lock()) listener->phalanxDead(this);
    if (faction_ == kPlayerFaction) speak(voices_.die);
    setVisible(false);
    panel_->setVisible(false);
    updateBuffEffects({});  // No later frame lists this troop, and its effects on the ground are not its children.
}
