#include <algorithm>
#include <span>
#include <utility>

#include "fight/general/CGeneralObj.h"

namespace {

/// Slots 1 and 2. Slot 3 has no counters, so only a passive skill acts from it.
std::span<stGeneralSkill> secondSkills(std::array<stGeneralSkill, kSkillSlotCount>& slots) {
    return std::span(slots).subspan(1, 2);
}

}  // namespace

bool CGeneralObj::AddGeneralSkill(int32_t skillID, int32_t level) {
    return skillID != 0 && level > 0 && oMagicManage.AddSkill(skillID);
}

void CGeneralObj::CheckTriggerSkill(int32_t frame) {
    if (IsDied()) return;
    if (!bFixed) {
        AddPlayerPassivitySkill(frame);
        CheckPlayerUseGeneralSkill();
        CheckAutoUseGeneralSkill(kEnemySide);
    }
    DoChangeAttribute();
}

void CGeneralObj::AddPlayerPassivitySkill(int32_t frame) {
    if (frame != 1) return;
    for (const auto& [id, held] : oMagicManage.mapSkill) {
        const stOtherMagicDataUse& skill = *held.pSkillData;
        if (!CheckPassivityTrigger(skill) || !isReadyToUse(skill)) continue;
        const auto place = std::ranges::find(arrSkill.begin() + 1, arrSkill.end(), id, &stGeneralSkill::nSkillID);
        if (place != arrSkill.end()) AddBuffByMagic(skill, false, place->nLevel);
    }
}

bool CGeneralObj::CheckPlayerUseGeneralSkill() {
    if (btSide == kEnemySide) return false;
    bool used = false;
    for (const stOperatManage& order : battle_.dueSkillOrders()) {
        if (order.btArgument == nGeneralID) used |= useMainSkill(order.nValue) == MainSkillUse::Used;
    }
    if (!used) CheckAutoUseGeneralSkill(btSide);
    return used;
}

/// A side releases at most one main skill by itself in a frame. The player's side records each release as an order,
/// since the server's check knows of them only from the orders. Where the player switched automatic use on, that
/// includes a release that was paid for but left no state: the check, which does not use the skills by itself there,
/// would otherwise keep the power points.
void CGeneralObj::CheckAutoUseGeneralSkill(int side) {
    if (btSide != side) return;
    const stBothSidesFightData& army = battle_.sideData(side);
    const int32_t skillID = arrSkill[kMainSkillSlot].nSkillID;
    const MainSkillUse use =
        army.bAutoSkill && !army.bSkillUsed && CheckIsRealMonster() ? useMainSkill(skillID) : MainSkillUse::NotTried;
    const bool told = use == MainSkillUse::Used || (use == MainSkillUse::PaidFor && battle_.playerSwitchesAutoSkill());
    if (side == kPlayerSide && told) battle_.AutoSkillOperate(nGeneralID, skillID);
    if (use != MainSkillUse::Used) AutoUseGeneralSkillAndSecond();
}

/// The price is paid even when the skill then leaves no state, which counts as not having used it.
CGeneralObj::MainSkillUse CGeneralObj::useMainSkill(int32_t skillID) {
    const stOtherMagicDataUse* skill = CheckCommandPoints() ? oMagicManage.FindSkillByID(skillID) : nullptr;
    if (!skill || !isReadyToUse(*skill)) return MainSkillUse::NotTried;

    const int32_t before = stBaseAttr.nPowerPoint;
    stBaseAttr.nPowerPoint = super_safe_max(wrapSub(before, stCurAttr.nPowerCost), 0);
    nPowerPointChange = wrapSub(stBaseAttr.nPowerPoint, before);
    if (!AddBuffByMagic(*skill, false, arrSkill[kMainSkillSlot].nLevel)) return MainSkillUse::PaidFor;

    bSkillUsed = true;
    nSkillID = skillID;
    battle_.sideData(btSide).bSkillUsed = true;
    return MainSkillUse::Used;
}

void CGeneralObj::AutoUseGeneralSkillAndSecond() {
    for (stGeneralSkill& second : secondSkills(arrSkill)) {
        const stOtherMagicDataUse* skill = oMagicManage.FindSkillByID(second.nSkillID);
        if (!skill || CheckPassivityTrigger(*skill)) continue;
        if (!CheckCoolTimeAndCountTrigger(second) || !isReadyToUse(*skill)) continue;
        if (AddBuffByMagic(*skill, false, second.nLevel)) {
            bSkillUsed = true;
            nSmallSkillID = second.nSkillID;
        }
        return;
    }
}

void CGeneralObj::CheckCoolTimeStartTrigger(TriggerKind kind) {
    for (stGeneralSkill& second : secondSkills(arrSkill)) {
        if (second.nTriggerKind == kind) ++(second.btStarted ? second.nCoolCounter : second.nStartCounter);
    }
}

/// A skill that is not looked at in the very frame in which its start count is met never starts.
bool CGeneralObj::CheckCoolTimeAndCountTrigger(stGeneralSkill& skill) {
    if (!skill.btStarted) {
        skill.btStarted = skill.nStartCounter == skill.nStartCount;
        return skill.btStarted;
    }
    if (skill.nCoolCounter < skill.nCoolTime) return false;
    skill.nCoolCounter = 0;
    return true;
}

bool CGeneralObj::CheckUseSkillStopAiRun() {
    return std::exchange(bSkillUsed, false);
}

bool CGeneralObj::AddBuffByMagic(const stOtherMagicDataUse& skill, bool checkOnly, int32_t level) {
    CheckObjInAttackRange(skill);
    if (checkOnly) {
        if (CheckActiveSkillUse(skill)) return true;
        ClearAttackSkill();
        return false;
    }

    // The use takes the candidates of its try for its own: an effect can make this unit try a skill again before the
    // use is over, and that try lists its candidates anew. Both lists come from the unit's spares and go back to them,
    // so that a unit that uses skills turn after turn finds the room for them already there.
    Units candidates = borrowList();
    candidates.swap(listSkillCandidates);
    Units targets = borrowList();
    bool stored = false;
    for (const stOtherMagicEffect& effect : skill.listEffect) {
        pickTargets(effect.nTargetKind, candidates, targets);
        for (CGeneralObj* target : targets) {
            if (CheckPlayerCanOrNoAttack(*target, effect)) stored |= putEffectOn(*target, effect, skill, level);
        }
    }
    giveBack(std::move(targets));
    giveBack(std::move(candidates));
    return stored;
}

/// An empty list, with the room of one given back earlier when there is one.
CGeneralObj::Units CGeneralObj::borrowList() {
    if (spareLists_.empty()) return {};
    Units list = std::move(spareLists_.back());
    spareLists_.pop_back();
    return list;
}

/// Keeps a list that a use is done with, emptied, so that the unit's next use finds its room.
void CGeneralObj::giveBack(Units&& list) {
    list.clear();
    spareLists_.push_back(std::move(list));
}

/// Leaves the effect on the target as a state and hits it with that. False when no state was stored.
bool CGeneralObj::putEffectOn(CGeneralObj& target, const stOtherMagicEffect& effect, const stOtherMagicDataUse& skill,
                              int32_t level) {
    const stGeneralAttribute before = target.stCurAttr;
    const StateOrigin origin = CheckPassivityTrigger(skill) ? StateOrigin::PassiveSkill : StateOrigin::ActiveSkill;
    CMagicStateManage& states = target.oMagicStateManage;
    stOtherMagicEffect* state =
        states.FindSkillBuffByID(states.AddFightMagicEffectStates(*this, effect, origin, level));
    if (!state) return false;

    state->nLastTick = battle_.currentFrame();
    const SkillHit hit{*state, HarmFormula::Use, skill.nRange};
    stOutputParam unreported;
    MonsterFight(target, unreported, &hit);

    target.DoChangeAttribute();
    const stGeneralAttribute change = target.stCurAttr.GetDifferenceAttribute(before);
    target.CheckAttributeDifferent(
        {RecordKind::SkillEffect, state, &change, this, {0, std::exchange(nPowerPointChange, 0)}});
    return true;
}
