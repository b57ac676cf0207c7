#include <algorithm>

#include "fight/general/CGeneralObj.h"

// The effects that do more than fill the buff block. Unless a comment says otherwise, the unit is the skill's releaser
// and the target carries the state.

namespace {

constexpr int32_t kBeatBackCells = 2;
constexpr int32_t kKnockOutDamage = 999'999'999;
constexpr int32_t kSharedAnger = 1000;

int32_t signOf(int32_t value) {
    return (value > 0 ? 1 : 0) - (value < 0 ? 1 : 0);
}

int32_t doubledIf(bool condition, int32_t damage) {
    return condition ? saturatingMul(damage, 2) : damage;
}

bool isDebuff(const stOtherMagicEffect& state) {
    return state.nStateKind == StateKind::Debuff;
}

bool isClearableBuff(const stOtherMagicEffect& state) {
    return state.nCanClear == 1 && state.nStateKind == StateKind::Buff;
}

/// The slot that back water can raise for an effect type.
std::optional<Slot> linkedSlot(EffectType type) {
    switch (type) {
    case EffectType::Defence: return Slot::Defence;
    case EffectType::Attack: return Slot::Attack;
    case EffectType::AttackRange: return Slot::AttackRange;
    case EffectType::Speed: return Slot::Speed;
    case EffectType::Rebound: return Slot::Rebound;
    case EffectType::CommonHarmTaken: return Slot::CommonHarmTaken;
    case EffectType::SkillDistance: return Slot::SkillDistance;
    case EffectType::FireHarmTaken: return Slot::FireHarmTaken;
    case EffectType::WaterHarmTaken: return Slot::WaterHarmTaken;
    case EffectType::StoneHarmTaken: return Slot::StoneHarmTaken;
    case EffectType::SmokeHarmTaken: return Slot::SmokeHarmTaken;
    case EffectType::SkillHarmTaken: return Slot::SkillHarmTaken;
    default: return std::nullopt;
    }
}

}  // namespace

/// Carries out a skill hit by its effect type and answers its base damage.
int32_t CGeneralObj::RunAllMagicHarm(CGeneralObj& target, const SkillHit& hit) {
    switch (hit.state.nFunID) {
    case EffectType::CommonHarm: return elementHarm(CommonHarmValue(target), target, hit);
    case EffectType::FireHarm: return elementHarm(FireHarmValue(target), target, hit);
    case EffectType::WaterHarm: return elementHarm(WaterHarmValue(target), target, hit);
    case EffectType::StoneHarm: return elementHarm(StoneHarmValue(target), target, hit);
    case EffectType::SmokeHarm: return elementHarm(SmokeHarmValue(target), target, hit);
    case EffectType::Lonely: return CheckGeneralLonely(hit.range, target);
    case EffectType::StrikeWeak: return CheckGeneralnStrikeWeak(target);
    case EffectType::KnockOut: hit.state.nRemain = 0; return target.knockOutHarm();
    default:
        if (runHarmlessEffect(target, hit.state)) hit.state.nRemain = 0;
        return 0;
    }
}

/// Answers whether the state is used up.
bool CGeneralObj::runHarmlessEffect(CGeneralObj& target, const stOtherMagicEffect& state) {
    switch (state.nFunID) {
    case EffectType::Taunt: RunChaoFeng(target); return false;
    case EffectType::ClearOwnBuffs:
        if (flag(Flag::ClearOwnBuffs) != 0) oMagicStateManage.expireStates(isClearableBuff);
        return false;
    case EffectType::StateTransition:
        if (!target.boGeneralStateTransition()) return false;
        handOverDebuffs(target);
        return true;
    case EffectType::Induce: target.useChainedSkill(target.boGeneralStateInduce()); return false;
    case EffectType::Befall:
        if (target.boGeneralBefall()) jumpNextTo(target);
        return target.boGeneralBefall();
    case EffectType::Traction:
        if (target.boGeneralTraction()) target.jumpNextTo(*this);
        return target.boGeneralTraction();
    case EffectType::BeatBack:
        if (target.boGeneralBeatBack()) target.GeneralBeatBack(*this);
        return true;
    case EffectType::AngerEqually:
        if (target.boGeneralAngerEqually()) shareAnger(target, state);
        return true;
    default: return false;
    }
}

/// Sends the target after whoever taunted it.
void CGeneralObj::RunChaoFeng(CGeneralObj& target) const {
    if (target.bFixed) return;
    const CGeneralObj* taunter = battle_.FindGeneralByID(boIsChaoFeng(target), kEitherSide);
    if (taunter && !taunter->IsDied() && target.planPathTo(taunter->cell())) target.nFollowUpID = taunter->nGeneralID;
}

void CGeneralObj::handOverDebuffs(CGeneralObj& target) {
    bStateTransition = true;
    std::vector<stOtherMagicEffect> debuffs;  // Taken first: the target may be the unit itself.
    for (const stOtherMagicEffect& state : oMagicStateManage.mapActiveState) {
        if (isDebuff(state)) debuffs.push_back(state);
    }
    for (stOtherMagicEffect& copy : debuffs) {
        copy.nFixedApplied = 0;  // Its end must take back only what it adds to the target.
        copy.nRatingApplied = 0;
        target.oMagicStateManage.AddFightMagicEffectStates(*this, copy, copy.btOrigin, 1);
    }
}

/// Uses any skill of the table, held or not, at level 1 and for free.
void CGeneralObj::useChainedSkill(int32_t skillID) {
    const stOtherMagicDataUse* skill = skillID == 0 ? nullptr : CNewFightDataManage::MagicDataFindById(skillID);
    if (skill && battle_.allowChainedSkill()) AddBuffByMagic(*skill, false, 1);
}

/// Moves the unit off its path, so that it must plan again.
void CGeneralObj::jumpTo(Points destination) {
    moveToCell(destination);
    GeneralOutViewFollowUp(nFollowUpID);
}

void CGeneralObj::jumpNextTo(const CGeneralObj& other) {
    if (const std::optional<Points> place = FormationOperaterByCell(other, 1, false)) jumpTo(*place);
}

/// On the unit that is beaten back.
void CGeneralObj::GeneralBeatBack(const CGeneralObj& releaser) {
    const Points from = cell();
    const Points source = releaser.cell();
    const Points to{from.x + kBeatBackCells * signOf(from.x - source.x),
                    from.y + kBeatBackCells * signOf(from.y - source.y)};
    if (to != from && to.x > 0 && to.y > 0 && map_.GetCanWalk(to, true)) jumpTo(to);
}

void CGeneralObj::shareAnger(const CGeneralObj& target, const stOtherMagicEffect& state) const {
    const auto takesPart = [&](const CGeneralObj* unit) { return unit != this && unit->isLivingTroop(); };
    const auto count = static_cast<int32_t>(std::ranges::count_if(target.ownSide().troops(), takesPart));
    for (CGeneralObj* troop : target.ownSide().troops()) {
        if (!takesPart(troop)) continue;
        troop->CheckAttributeDifferent({.nRecordKind = RecordKind::SkillEffect,
                                        .pEffect = &state,
                                        .pReleaser = &target,
                                        .power = {.nTargetPowerChange = troop->gainPower(kSharedAnger / count)}});
    }
}

/// On the target: the damage that a knock-out does to it.
int32_t CGeneralObj::knockOutHarm() const {
    const int32_t threshold = boGeneralKnockOut();
    if (threshold == 0) return 0;
    const float left = static_cast<float>(stCurAttr.nTroops) / static_cast<float>(stCurAttr.nMaxTroops) * kRatingUnit;
    return static_cast<float>(threshold) >= left ? kKnockOutDamage : slot(Slot::KnockOut).nFixed;
}

int32_t CGeneralObj::CheckGeneralLonely(int32_t range, const CGeneralObj& target) {
    const bool inCompany = target.ownSide().anyNear(target.stPos, range, [&](const CGeneralObj& ally) {
        return &ally != &target && !ally.IsDied() && target.isWithin(ally, range);
    });
    return doubledIf(!inCompany, target.slot(Slot::Lonely).nFixed);
}

int32_t CGeneralObj::CheckGeneralnStrikeWeak(const CGeneralObj& target) {
    return doubledIf(target.oMagicStateManage.hasState(isDebuff), target.slot(Slot::StrikeWeak).nFixed);
}

/// On the unit whose troops changed: with its back to the water it grows stronger by each loss, for good.
void CGeneralObj::CheckBackWater(int32_t oldTroops, int32_t newTroops) {
    if (slot(Slot::BackWater).nFixed == 0) return;
    const int32_t lost = wrapSub(oldTroops, newTroops);
    for (const stOtherMagicEffect& state : oMagicStateManage.mapActiveState) {
        if (state.nFunID != EffectType::BackWater) continue;
        const int32_t fixed = CheckFixedFormulaValue(state, state.nStateLevel);
        const int32_t rating = CheckRatingFormulaValue(state, state.nStateLevel);
        if (fixed == 0 && rating == 0) continue;
        const std::optional<Slot> linked = linkedSlot(state.nLinkFunID);
        if (!linked) return;

        if (fixed == 0) {
            addTo(slot(*linked).nRating, scaled(lost, rating, stCurAttr.nMaxTroops));
        } else if (linked != Slot::SkillHarmTaken) {
            addTo(slot(*linked).nFixed, scaled(lost, fixed, stCurAttr.nMaxTroops));
        }
        const stGeneralAttribute before = stCurAttr;
        DoChangeAttribute();
        const stGeneralAttribute change = stCurAttr.GetDifferenceAttribute(before);
        CheckAttributeDifferent({.nRecordKind = RecordKind::TroopChange, .pAttrDiff = &change, .pReleaser = this});
    }
}

/// On the unit that died: its last skill.
void CGeneralObj::CheckFlyUpHeaven() {
    if (castingOnDeath_) return;  // The skill may harm the unit itself, which dies again.
    castingOnDeath_ = true;
    useChainedSkill(slot(Slot::CastOnDeath).nFixed);
    castingOnDeath_ = false;
}

/// On the killer.
void CGeneralObj::SkillOffBloodRitual() {
    const stTempOneProperty ritual = slot(Slot::BloodRitual);
    if (ritual.nFixed > 0) {
        heal(ritual.nFixed);
    } else if (ritual.nRating > 0) {
        heal(ratedShare(ritual.nRating, stCurAttr.nMaxTroops));
    }
}

/// On the unit whose troops changed: revives it when it is dead. Each part of the slot is good for one life.
bool CGeneralObj::BelieveQuillo() {
    stTempOneProperty& revive = slot(Slot::Revive);
    if (!IsDied() || (revive.nFixed <= 0 && revive.nRating <= 0)) return false;
    const int32_t amount = revive.nFixed > 0 ? revive.nFixed : ratedShare(revive.nRating, stCurAttr.nMaxTroops);
    (revive.nFixed > 0 ? revive.nFixed : revive.nRating) = 0;

    const int32_t before = stBaseAttr.nTroops;
    addTo(stCurAttr.nTroops, amount);
    stBaseAttr.nTroops = super_safe_min(wrapAdd(before, amount), stCurAttr.nMaxTroops);
    const stGeneralAttribute change{.nTroops = wrapSub(stBaseAttr.nTroops, before)};
    CheckAttributeDifferent({.nRecordKind = RecordKind::TroopChange, .pAttrDiff = &change, .pReleaser = this});
    return true;
}
