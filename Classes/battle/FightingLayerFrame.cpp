/*
 * Shows one computed frame of the battle on the troops and reports it to the listener.
 * showFrameData takes the teams of m_curFrame one by one through showTeam, which sorts the records
 * of m_curSkillBuffFrame by what they mean for that team. It then refreshes the troops and
 * buildings, and finally checks whether the fight is over. The passes are separate because a later
 * team can still change an earlier one, for instance by drawing it into a fight. Listener calls
 * may remove the layer, hence the repeated tests of m_isRemoved.
 */
#include <algorithm>

#include "anim/Phalanx.h"
#include "battle/FightingLayer.h"
#include "battle/Simulation.h"
#include "config/WallConfig.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"

namespace {

bool castsPlayerSkill(const BattleTeamInfo& team) {
    return team.skillID > 0 && team.btFactionID == kPlayerFaction;
}

}  // namespace

/// What the effect records of a frame mean for one team.
struct FightingLayer::TeamEffects {
    /// The troop that it turns to: its target, or else the first enemy that its skill hits.
    int32_t facedTeam = 0;
    /// These two pair by position.
    PhalanxList castTargets;
    std::vector<SkillBuffInfo> casts;
    std::vector<SkillBuffInfo> lasting;
};

/// The first of the player's teams that casts its main skill in this frame.
std::optional<int32_t> FightingLayer::findPlayerCaster() const {
    // The order of the effect records decides, not that of the teams. A cast by another faction is
    // passed over and the search goes on.
    for (const SkillBuffInfo& effect : m_curSkillBuffFrame.buffs) {
        if (effect.skillType != EffectKind::kCast) continue;
        for (const BattleTeamInfo& team : m_curFrame.teams) {
            if (team.teamID == effect.casterId && castsPlayerSkill(team)) return team.teamID;
        }
    }
    return std::nullopt;
}

void FightingLayer::showFrameData() {
    m_isLoadingFrame = false;
    m_isShowingFrame = true;
    // Has to be done for all troops beforehand, since showTeam also marks the target, which may
    // stand anywhere in the list.
    for (Phalanx* troop : troops()) troop->setInFight(false);
    m_skillPhalanx = nullptr;
    m_skillPhalanxes.clear();

    for (const BattleTeamInfo& team : m_curFrame.teams) {
        if (m_isRemoved) return;
        if (Phalanx* troop = getPhalanxByTeamId(team.teamID)) showTeam(team, *troop);
    }
    // The frames that are left: 300 in all at index 40 gives 260.
    tell(&FightingListener::setTime, engine::truncate(static_cast<double>(m_frameCount) - m_curFrame.frameIndex));
    if (m_isRemoved) return;

    for (const BattleTeamInfo& team : m_curFrame.teams) {
        if (Phalanx* troop = getPhalanxByTeamId(team.teamID)) troop->refreshPhalanx();
    }
    // Follows showTeam for all teams, so the markers are drawn from this frame's owners and
    // positions.
    resetBuild();
    // Whether a troop is fighting is settled once all teams have been shown, so it is reported
    // here and not in showTeam.
    for (const Phalanx* troop : troops()) {
        tell(&FightingListener::setGeneralInFight, troop->getTeamId(), troop->isInFight());
    }
    if (m_isRemoved) return;

    m_isShowingFrame = false;
    // The frame of an accepted skill has been shown, unless the skill was ordered from one of this frame's events: its
    // frame is the next one, which follows at once.
    const bool isSkillFrameDue = std::exchange(m_isSkillFrameDue, false);
    if (!isSkillFrameDue) m_isUseSkill = false;
    setFightingIsOver(findLastToFall());
    // Comes last, when this frame's fallen troops have been read and m_isShowingFrame is cleared.
    if (isSkillFrameDue) loadFrameData();
}

void FightingLayer::showTeam(const BattleTeamInfo& team, Phalanx& troop) {
    if (Phalanx* target = getPhalanxByTeamId(team.target)) {
        troop.setInFight(true);
        target->setInFight(true);
    }
    if (castsPlayerSkill(team)) highlight(&troop);

    const TeamEffects effects = sortEffects(team, troop);
    troop.setOverTimeSkillID(effects.lasting);
    if (m_isRemoved) return;

    // Kept because setFactionID below overwrites it, and both the skill's flag and the notice of a
    // change of side need the old value.
    const int32_t factionBefore = troop.getFactionID();
    const bool isMainSkill = team.skillID > 0;
    // The main skill takes precedence; the small one is handed over when skillID is zero or less.
    troop.setSkillID(isMainSkill ? team.skillID : team.SmallSkillID, effects.castTargets, effects.casts,
                     isMainSkill && factionBefore == kPlayerFaction);
    troop.setFactionID(team.btFactionID);

    const engine::Point position = positionOf(team);
    tell(&FightingListener::showBattleTeamInfo, team, effects.casts, troop.getUnit().type, troop.getGeneralId(),
         team.btFactionID != factionBefore);
    reportTeam(team, position);

    troop.setEffectShow(kBlankPicture);
    troop.setTerrainTargetAndPosition(m_map->getPathTypeWithIndex(team.Index), effects.facedTeam, position,
                                      WallConfig::getInstance()->getWallInfo(m_mapId, team.Index).face);
}

FightingLayer::TeamEffects FightingLayer::sortEffects(const BattleTeamInfo& team, Phalanx& troop) {
    TeamEffects effects;
    effects.facedTeam = team.target;
    for (const SkillBuffInfo& effect : m_curSkillBuffFrame.buffs) {
        // A record names a receiver and a causer, and its kind decides which of them it concerns.
        // A troop that is both still gets it once, because each case asks for one side.
        const bool receives = effect.teamID == team.teamID;
        const bool causes = effect.casterId == team.teamID;
        if (!receives && !causes) continue;
        LOG_INFO("teamInfo.teamID!!!!!: %d, %d", effect.skillType, effect.teamEnergy);

        switch (effect.skillType) {
        case EffectKind::kCast:
            if (causes) addCast(effects, team, troop, effect);
            break;
        case EffectKind::kLasting:
            if (receives) effects.lasting.push_back(effect);
            break;
        case EffectKind::kOnTarget:
            if (receives) troop.addEffectAndChangeNumber(effect);
            break;
        case EffectKind::kOnCaster:
            if (causes) troop.addEffectAndChangeNumber(effect);
            break;
        default: break;
        }
    }
    return effects;
}

void FightingLayer::addCast(TeamEffects& effects, const BattleTeamInfo& team, Phalanx& caster,
                            const SkillBuffInfo& cast) {
    // Done before the target is looked up, so the camera turns to the caster even if the target
    // has no troop. It also ends the player's own dragging of the view.
    if (castsPlayerSkill(team)) {
        m_skillPhalanx = &caster;
        m_isCameraFollow = true;
    }
    Phalanx* target = getPhalanxByTeamId(cast.teamID);
    if (!target) return;

    if (castsPlayerSkill(team)) highlight(target);
    effects.castTargets.emplace_back(target);
    // Pushed together with castTargets, after the null test, so that both lists keep the same
    // length and order.
    effects.casts.push_back(cast);
    // A skill on one's own side neither starts a fight nor turns the caster.
    if (target->getFactionID() == caster.getFactionID()) return;

    caster.setInFight(true);
    target->setInFight(true);
    // An id below 1 means that nobody is faced yet. With no target of its own, a team that hits
    // enemies 12 and then 15 turns to 12.
    if (effects.facedTeam < 1) effects.facedTeam = target->getTeamId();
}

void FightingLayer::highlight(Phalanx* troop) {
    // A troop can be caster and target, or be hit repeatedly; it is listed once.
    if (std::find(m_skillPhalanxes.begin(), m_skillPhalanxes.end(), troop) != m_skillPhalanxes.end()) return;
    m_isSkillShow = true;
    m_skillPhalanxes.emplace_back(troop);
}

void FightingLayer::reportTeam(const BattleTeamInfo& team, engine::Point position) {
    // A living team is sent to its new place over the length of one frame; one with no strength
    // left is taken off the map.
    if (team.total > 0) {
        tell(&FightingListener::setMapTeamRun, team.btFactionID, team.teamID, frameSeconds(), position);
    } else {
        tell(&FightingListener::removeTeamOnPre, team.teamID);
    }
    tell(&FightingListener::setCanUseSkill, team.teamID, simulation().ClientCheckCanUseSkill(team.teamID));
}

/// What the camera shows at the end: the first main city that lies fallen in this frame, or else the last field troop.
Phalanx* FightingLayer::findLastToFall() const {
    // If field troops 3 and 8 and a plain building lie fallen, the result is 8; a fallen main city
    // is returned at once. Null means that nothing of the kind has fallen.
    Phalanx* found = nullptr;
    for (const BattleTeamInfo& team : m_curFrame.teams) {
        Phalanx* troop = team.total <= 0 ? getPhalanxByTeamId(team.teamID) : nullptr;
        if (!troop) continue;
        if (troop->getUnit().isBuilding == UnitKind::kMainCity) return troop;
        if (!troop->isBuilding()) found = troop;
    }
    return found;
}
