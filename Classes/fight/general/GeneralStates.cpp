/*
 * Works out what a state is worth at a skill level, deals the element damage queued on a unit and
 * ends states early. The endings go through the unit's state manager, with a predicate that picks
 * states by kind, origin, effect type or releaser. For the cleansings, flags on the unit decide
 * first whether anything is picked at all.
 */
#include "fight/general/CGeneralObj.h"

namespace {

/// A value of 0 stays 0 at any level.
int32_t formulaValue(const stOtherMagicEffect& state, int32_t value, int32_t level) {
    if (state.nEffectID == 0 || value == 0) return 0;
    // With a value of 50, a level add of 10 and level 3 this gives 80. Callers that got addLevel
    // as false pass level 0 and get the bare 50.
    return wrapAdd(value, wrapMul(level, state.nLevelAdd));
}

void expireClearable(CGeneralObj& unit, Flag cause, EffectType type, StateKind kind) {
    if (unit.flag(cause) == 0) return;
    unit.oMagicStateManage.expireStates([&](const stOtherMagicEffect& state) {
        return state.nFunID == type && state.nStateKind == kind && state.nCanClear != 0;
    });
}

}  // namespace

int32_t CGeneralObj::CheckFixedFormulaValue(const stOtherMagicEffect& state, int32_t level, bool addLevel) {
    return formulaValue(state, state.nFixedValue, addLevel ? level : 0);
}

int32_t CGeneralObj::CheckRatingFormulaValue(const stOtherMagicEffect& state, int32_t level, bool addLevel) {
    return formulaValue(state, state.nRatingValue, addLevel ? level : 0);
}

/// Deals the element damage that the states have queued, each in the name of its releaser.
void CGeneralObj::RunSkillHurt() {
    if (IsDied()) return;
    for (stOtherMagicEffect& state : oMagicStateManage.listHurtState) {
        CGeneralObj* releaser = battle_.FindGeneralByID(state.nReleaserID, kEitherSide);
        // An entry whose releaser cannot be found deals nothing and is dropped with the rest by
        // the clear below.
        if (!releaser) continue;
        const SkillHit hit{state, HarmFormula::Tick};
        stOutputParam unreported;
        releaser->MonsterFight(*this, unreported, &hit);
    }
    oMagicStateManage.listHurtState.clear();
}

void CGeneralObj::CheckAllClearSkill() {
    ClearSkillBuffByType(Cleansing::PassiveDebuffs);
    ClearSkillBuffByType(Cleansing::AttackDebuffs);
    ClearSkillBuffByType(Cleansing::DefenceDebuffs);
    ClearSkillBuffByType(Cleansing::AttackBuffs);
    ClearSkillBuffByType(Cleansing::DefenceBuffs);
}

void CGeneralObj::ClearSkillBuffByType(Cleansing kind) {
    switch (kind) {
    case Cleansing::PassiveDebuffs:
        // A unit that handed its debuffs over has bStateTransition set, which opens this cleansing
        // even without the flag. The reset makes one hand-over good for one clearing.
        if (flag(Flag::Cleanse) == 0 && !bStateTransition) return;
        bStateTransition = false;
        return oMagicStateManage.expireStates([](const stOtherMagicEffect& state) {
            return state.nStateKind == StateKind::Debuff && state.btOrigin != StateOrigin::ActiveSkill &&
                   state.nCanClear != 0;
        });
    case Cleansing::AttackDebuffs:
        return expireClearable(*this, Flag::ClearAttackDebuffs, EffectType::Attack, StateKind::Debuff);
    case Cleansing::DefenceDebuffs:
        return expireClearable(*this, Flag::ClearDefenceDebuffs, EffectType::Defence, StateKind::Debuff);
    case Cleansing::AttackBuffs:
        return expireClearable(*this, Flag::ClearAttackBuffs, EffectType::Attack, StateKind::Buff);
    case Cleansing::DefenceBuffs:
        return expireClearable(*this, Flag::ClearDefenceBuffs, EffectType::Defence, StateKind::Buff);
    }
}

// Unlike the cleansings, this ignores nCanClear, kind and origin.
void CGeneralObj::ClearSkillByFunID(EffectType type) {
    oMagicStateManage.expireStates([&](const stOtherMagicEffect& state) { return state.nFunID == type; });
}

/// What a passive skill left on the unit ends with the death of its releaser, or of that one's namesake on the other
/// side.
void CGeneralObj::CheckReleaserDieDeletedBuff() {
    // An id that a side does not know counts as not fallen, so a state stays until a dead unit is
    // found under its releaser's id.
    const auto hasFallen = [&](int32_t id, int side) {
        const CGeneralObj* releaser = battle_.generals(side).find(id);
        return releaser && releaser->IsDied();
    };
    oMagicStateManage.expireStates([&](const stOtherMagicEffect& state) {
        return state.btOrigin == StateOrigin::PassiveSkill &&
               (hasFallen(state.nReleaserID, kPlayerSide) || hasFallen(state.nReleaserID, kEnemySide));
    });
}

// Counts just the debuffs of active skills, which the PassiveDebuffs cleansing leaves in place.
bool CGeneralObj::CheckHaveDeBuff() const {
    return oMagicStateManage.hasState([](const stOtherMagicEffect& state) {
        return state.nStateKind == StateKind::Debuff && state.btOrigin == StateOrigin::ActiveSkill;
    });
}
