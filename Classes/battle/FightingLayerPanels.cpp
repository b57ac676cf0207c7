/*
 * Chooses where each troop's panel goes. One pass over the troops sorts them: buildings get a
 * fixed spot, troops in a melee on the screen are set aside, and the others get a spot planned
 * with the earlier ones in view. The melee is then split by height and its panels are spread over
 * two half circles.
 */
#include <algorithm>
#include <numbers>

#include "anim/Phalanx.h"
#include "battle/FightingLayer.h"
#include "battle/PanelLayout.h"
#include "engine/scene/Director.h"

using engine::Point;

namespace {

constexpr Point kPanelOffset{0, 100};
constexpr float kFanRadius = 100;
/// Keeps troops that stand level with each other in one half of the fan.
constexpr float kFanCentreDrop = 5;

/// Spreads the panels over a half circle, from the right; a negative `arc` runs below the troops.
void fanOutHalf(std::vector<Phalanx*>& troops, double arc, float seconds) {
    std::vector<Point> placed;
    for (Phalanx* troop : troops) {
        // The shares of the arc start at 1/n, not at 0: three troops over pi get 60, 120 and 180
        // degrees.
        const double angle = static_cast<double>(placed.size() + 1) * arc / static_cast<double>(troops.size());
        placed.push_back(planCirclePos(troop->getPosition(), kFanRadius, angle, placed));
        troop->setPanelPosition(placed.back());
        troop->updateWithPhalanxInfoPos(seconds, true, true);
    }
}

/// Keeps the panels of a melee out of it: the upper troops' go above, the lower troops' below.
void fanOut(const std::vector<Phalanx*>& melee, float seconds) {
    // With no troops the mean below would divide 0 by 0.
    if (melee.empty()) return;
    float heights = 0;
    for (const Phalanx* troop : melee) heights += troop->getPosition().y;
    // Troops at heights 100 and 104 give 102 - 5 = 97, so both count as upper.
    const float middle = heights / static_cast<float>(melee.size()) - kFanCentreDrop;

    std::vector<Phalanx*> upper;
    std::vector<Phalanx*> lower;
    for (Phalanx* troop : melee) {
        const Point position = troop->getPosition();
        std::vector<Phalanx*>& half = position.y >= middle ? upper : lower;
        const auto isFartherLeft = [&](const Phalanx* other) { return other->getPosition().x < position.x; };
        // Keeps each half sorted from right to left, the order in which `fanOutHalf` hands out its
        // angles. Troops with the same x stay in the order they came.
        half.insert(std::ranges::find_if(half, isFartherLeft), troop);
    }
    fanOutHalf(upper, std::numbers::pi, seconds);
    fanOutHalf(lower, -std::numbers::pi, seconds);
}

}  // namespace

void FightingLayer::adjustPhalanxPos(float seconds) {
    const Point corner = -m_phalanxContainer->getPosition();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Rect visible{corner.x, corner.y, window.width, window.height};

    m_maskPoints.clear();
    std::vector<Phalanx*> melee;
    std::vector<Point> placed;
    for (Phalanx* troop : troops()) {
        if (troop->getFactionID() == kPlayerFaction) m_maskPoints.push_back(troop->convertToWorldSpace({}));
        troop->adjustPhalanxPos(seconds);

        const Point position = troop->getPosition();
        if (troop->isBuilding()) {
            troop->setPanelPosition(position + kPanelOffset);
            troop->updateWithPhalanxInfoPos(seconds, false, false);
        } else if ((troop->isInFight() || troop->isDead()) && visible.contains(position)) {
            // Placed only after the loop, since the dividing height depends on the whole melee.
            melee.push_back(troop);
        } else {
            placed.push_back(planLinePos(position, kPanelOffset, placed));
            troop->setPanelPosition(placed.back());
            troop->updateWithPhalanxInfoPos(seconds, false, true);
        }
    }
    fanOut(melee, seconds);
}
