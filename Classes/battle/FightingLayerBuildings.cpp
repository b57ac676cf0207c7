/*
 * Puts a picture marker on the battlefield for a team whose place on the map has a gate or
 * building, and redraws it as the fight goes on. addBuild hangs the marker under a tag made from
 * the team id and stores the building in m_builds under the same number. resetBuild walks
 * m_builds, turns each key back into the team id to find the troop, and has a gate drawn by its
 * state and another building by its owner. This relies on the troop being a child of m_phalanxNode
 * tagged with its team id.
 */
#include <algorithm>

#include "anim/EffectAnimation.h"
#include "anim/Phalanx.h"
#include "battle/FightingLayer.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"

using engine::Node;
using engine::Point;
using engine::Sprite;

namespace {

/// A building's marker is tagged with its team id plus this.
constexpr int32_t kMarkerTagBase = 4000;
constexpr int kGateDepth = 0;
constexpr int kBuildingDepth = 1;
constexpr Point kTopLeft{0, 1};

/// The digits of a gate id that name its set of pictures.
constexpr size_t kPictureSetDigits = 3;
constexpr char kOpenGate[] = "01";
constexpr char kBrokenGate[] = "12";
constexpr char kPlayerBuilding[] = "04";
constexpr char kEnemyBuilding[] = "03";

constexpr float kBreakEffectScale = 0.8F;

/// The gates whose door is not in the middle of their picture.
constexpr struct {
    std::array<int32_t, 6> gateIds;
    Point door;
} kOffCentreDoors[] = {
    {{11001, 11011, 11012, 31001, 31011, 31012}, {128, 101}},
    {{11101, 11111, 11112, 21101, 21111, 21112}, {61, 99}},
};

Point positionOfBuild(const BuildVo& build) {
    return {static_cast<float>(build.x), static_cast<float>(build.y)};
}

/// The marker with the building's picture of that variant, or with none for a null variant. Null when that fails.
Sprite* redrawMarker(Node& parent, int32_t tag, const BuildVo& build, const char* variant, const char* complaint) {
    auto* marker = dynamic_cast<Sprite*>(parent.getChildByTag(tag));
    if (!marker) {
        LOG_INFO(" gate == NULL");
        return nullptr;
    }
    // Gate 11011 belongs to set "110", so it shows gate/11001.png when open and gate/11012.png
    // when broken.
    const std::string set = std::to_string(build.gateId).substr(0, kPictureSetDigits);
    // A null variant keeps the marker in the tree with the blank picture, so a later call can
    // still find it by its tag and draw on it again.
    const std::string picture = variant ? "gate/" + set + variant + ".png" : kBlankPicture;
    if (!marker->initWithFile(picture)) {
        LOG_INFO("%s: %s", complaint, picture.c_str());
        return nullptr;
    }
    marker->setAnchorPoint(kTopLeft);
    return marker;
}

// Gate 11011 gets {128, 101} from the table. A gate that is not listed gets the middle of its
// picture: {100, 60} for one of 200 by 120.
Point doorOf(int32_t gateId, engine::Size picture) {
    for (const auto& gates : kOffCentreDoors) {
        if (std::ranges::count(gates.gateIds, gateId) > 0) return gates.door;
    }
    return {picture.width / 2, picture.height / 2};
}

void playBreakEffect(Sprite& marker, int32_t gateId) {
    engine::Action* action = EffectAnimation::getInstance()->getActionIntervalByName("gateBreak");
    // Checked before the sprite is made, so a missing animation leaves no empty child on the
    // marker.
    if (!action) return;
    Sprite* effect = Sprite::create();
    effect->setScale(kBreakEffectScale);
    effect->setPosition(doorOf(gateId, marker.getContentSize()));
    marker.addChild(effect);
    effect->runAction(action);
}

}  // namespace

void FightingLayer::addBuild(const BattleTeamInfo& team, int32_t unitType, Phalanx& troop) {
    const BuildVo build = m_map->getBuild(team.Index);
    if (build.gateId == BuildVo::kNoGate) return;

    // Team 7 gets key 4007. The sum is formed in double, so adding the base to a large id cannot
    // overflow int32_t.
    const int32_t key = engine::truncate(static_cast<double>(team.teamID) + kMarkerTagBase);
    Sprite* marker = Sprite::create();
    marker->initWithFile("black.png");
    marker->setAnchorPoint(kTopLeft);
    marker->setPosition(positionOfBuild(build));
    m_phalanxNode->addChild(marker, unitType == kGateUnitType ? kGateDepth : kBuildingDepth, key);
    m_builds[key] = build;
    troop.setGate(build.gateId);
}

void FightingLayer::resetBuild() {
    for (auto& [key, build] : m_builds) {
        // Once a gate has fallen its marker is left alone, which makes the break effect play a
        // single time.
        if (build.isSet) continue;
        const auto* troop = dynamic_cast<Phalanx*>(m_phalanxNode->getChildByTag(key - kMarkerTagBase));
        if (!troop) continue;

        if (troop->getUnit().type == kGateUnitType) {
            // build is a reference into m_builds, so the flag lasts until the next call; this call
            // still draws the broken gate.
            build.isSet = troop->isDead();
            reshowGate(key, build, gateStateOf(*troop, build));
        } else {
            // This branch leaves isSet as it is, so the marker is redrawn at the next call too and
            // follows the building to a new owner.
            reshowBuild(key, build, troop->getFactionID());
        }
    }
}

/// A gate stands open while the troop nearest to it is a friend.
FightingLayer::GateState FightingLayer::gateStateOf(const Phalanx& gate, const BuildVo& build) const {
    if (gate.isDead()) return GateState::Broken;
    const Phalanx* nearest = nullptr;
    float nearestDistance = 0;
    for (const Phalanx* troop : troops()) {
        if (troop->isDead() || troop->getUnit().type == kGateUnitType) continue;
        const float distance = positionOfBuild(build).distanceTo(troop->getPosition());
        // On equal distances the troop found first stays. With a friend at 80 and an enemy at 60
        // the enemy is nearest, and the gate is shut.
        if (nearest && !(distance < nearestDistance)) continue;
        nearest = troop;
        nearestDistance = distance;
    }
    // With no living field troop left there is no nearest one, and the gate counts as shut.
    return nearest && nearest->getFactionID() == gate.getFactionID() ? GateState::Open : GateState::Shut;
}

void FightingLayer::reshowGate(int32_t key, const BuildVo& build, GateState state) {
    // The map's own picture shows the gate shut.
    const char* variant = state == GateState::Open ? kOpenGate : state == GateState::Broken ? kBrokenGate : nullptr;
    Sprite* marker = redrawMarker(*m_phalanxNode.get(), key, build, variant, "找不到城门图片");
    if (marker && state == GateState::Broken) playBreakEffect(*marker, build.gateId);
}

void FightingLayer::reshowBuild(int32_t key, const BuildVo& build, int32_t owner) {
    // An owner that is neither of the two factions gets the blank picture.
    const char* variant = owner == kPlayerFaction ? kPlayerBuilding : owner == kEnemyFaction ? kEnemyBuilding : nullptr;
    redrawMarker(*m_phalanxNode.get(), key, build, variant, "找不到建筑图片");
}
