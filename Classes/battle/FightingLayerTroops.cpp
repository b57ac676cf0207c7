#include <cstdlib>

#include "anim/Phalanx.h"
#include "battle/FightingLayer.h"
#include "battle/Simulation.h"
#include "engine/base/Log.h"
#include "tools/ToolsForLua.h"

using engine::Node;
using engine::Ref;

namespace {

constexpr float kNoRange = -1;

bool isPlayerFieldTroop(const Phalanx& troop) {
    return troop.getFactionID() == kPlayerFaction && !troop.isBuilding();
}

/// Keeps the nodes' z orders, actions and timers.
void moveNodes(const std::vector<Ref<Node>>& nodes, Node* from, Node* to) {
    from->detachChildren(nodes);
    for (Node* node : nodes) {
        node->removeFromParent(false);  // A script or an earlier spotlight may have put it elsewhere.
        to->addChild(node);
    }
}

}  // namespace

Phalanx* FightingLayer::getPhalanxByTeamId(int32_t teamId) const {
    return teamId < 1 ? nullptr : m_roster->findTroop(teamId);
}

void FightingLayer::setFocusPhalanxId(int32_t teamId) {
    setTeamSelected(m_roster->findTroop(teamId));
}

void FightingLayer::setTeamSelected(Phalanx* troop) {
    if (!troop || troop->isDead()) return;
    const Ref<FightingLayer> keepAlive(this);
    for (Phalanx* other : troops()) {
        if (other == troop) continue;
        other->setSelected(false);
        other->setEffectShow(kBlankPicture);
        other->setRange(false, kNoRange);
    }
    m_selectedPhalanx = troop;
    m_isCameraFollow = true;
    tell(&FightingListener::setTeamSelected, troop->getTeamId());
    if (m_selectedPhalanx != troop) return;  // The script has chosen another.

    troop->setSelected(true);
    if (isPlayerFieldTroop(*troop)) showEffectRange(troop);
}

void FightingLayer::showEffectRange(Phalanx* troop) {
    // "TEAM:EFFECT,EFFECT;" for each team that the skill would touch now.
    const std::string preview = simulation().GetMonsterSkillBuffID(troop->getTeamId());
    const float range = m_fightingData.getRangeSize(troop->getTeamId());
    const bool hasTargets = !preview.empty() && range > 0;

    std::vector<std::string> items;
    if (hasTargets) ToolsForLua::StringSplit(preview, ';', items);
    for (const std::string& item : items) {
        Phalanx* target = getPhalanxByTeamId(std::atoi(item.c_str()));
        if (!target) continue;
        std::vector<std::string> effects;
        ToolsForLua::StringSplit(item.substr(item.find(':') + 1), ',', effects);
        target->setEffectVector(effects);
    }
    troop->setRange(hasTargets, range);
}

void FightingLayer::phalanxSkillEffectStart(Phalanx* /*troop*/, bool spotlight) {
    if (!spotlight) return;
    ++m_spotlightCount;
    pauseUpdateFight(true);
    std::vector<NodeRef> lifted;
    for (Phalanx* troop : m_skillPhalanxes) {
        lifted.emplace_back(troop);
        lifted.insert(lifted.end(), troop->getAllSoldiers().begin(), troop->getAllSoldiers().end());
    }
    moveNodes(lifted, m_phalanxNode, m_skillPhalanxNode);
    m_bottomEffectLayer->setZOrder(kSpotlightEffectPlane);
}

void FightingLayer::phalanxSkillEffectFinish(Phalanx* /*troop*/, bool spotlight) {
    if (!spotlight) return;
    // All that is up there: a frame or a death may have changed `m_skillPhalanxes` since it was lifted.
    moveNodes(std::vector(m_skillPhalanxNode->getChildren()), m_skillPhalanxNode, m_phalanxNode);
    m_skillPhalanxes.clear();
    m_isSkillShow = false;
    m_bottomEffectLayer->setZOrder(kBottomEffectPlane);

    // A presentation that never started has no pause of its own to lift.
    if (m_spotlightCount == 0) return;
    --m_spotlightCount;
    resumeUpdateFight(true);
}

void FightingLayer::phalanxBloodDidChanged(Phalanx* troop, int maximum, int value) {
    bloodDidChanged(troop->getTeamId(), maximum, value);
}

void FightingLayer::phalanxEnergyDidChanged(Phalanx* troop, int maximum, int value) {
    energyDidChanged(troop->getTeamId(), maximum, value);
}

void FightingLayer::bloodDidChanged(int32_t teamId, int32_t maximum, int32_t value) {
    LOG_INFO("bloodDidChanged: %d, %d", value, maximum);
    tell(&FightingListener::setGeneralBlood, teamId, value, maximum);
}

void FightingLayer::energyDidChanged(int32_t teamId, int32_t /*maximum*/, int32_t value) {
    tell(&FightingListener::setEnergy, teamId, value);
}

void FightingLayer::phalanxDead(Phalanx* troop) {
    std::erase(m_skillPhalanxes, troop);
    if (m_selectedPhalanx != troop) return;

    const Ref<FightingLayer> keepAlive(this);
    m_selectedPhalanx = nullptr;
    // Each survivor in turn, and the scripts hear of each; the last one stays selected.
    for (Phalanx* survivor : troops()) {
        if (isPlayerFieldTroop(*survivor)) setTeamSelected(survivor);
    }
}
