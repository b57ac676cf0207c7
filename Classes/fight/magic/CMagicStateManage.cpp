/*
 * Lets the handlers act on the unit with a copy of an effect and stores that copy afterwards,
 * because a handler writes into the state what it gave and reads it there to take it back.
 * RunSkillStates walks the active states, counts them down, applies some again at their interval
 * and removes those that ran out. Passive states go through the same handlers but lie in a store
 * of their own, which that walk does not visit. Element damage with an interval is queued in
 * listHurtState when it ticks, instead of being applied again.
 */
#include "fight/magic/CMagicStateManage.h"

#include "fight/general/CGeneralObj.h"

namespace {

/// Further copies of effect 51 are the states 511, 512 and 513.
constexpr int32_t kStackedIDFactor = 10;
constexpr int32_t kMaxStackedCopies = 3;

/// Stores or erases a state as its handler asked; answers the stored one. A state that finds no room has acted all the
/// same, and nothing will ever take that back.
stOtherMagicEffect* settle(CMagicStateManage::StateMap& states, StateResult result, const stOtherMagicEffect& state) {
    // The handler has already undone the state by now, so only the entry is left to drop.
    if (result == StateResult::TakenBack) states.erase(state.nEffectID);
    if (result != StateResult::Applied || states.size() >= CMagicStateManage::kMaxStates) return nullptr;
    return states.insert_or_assign(state);
}

}  // namespace

int32_t CMagicStateManage::AddFightMagicEffectStates(CGeneralObj& releaser, const stOtherMagicEffect& effect,
                                                     StateOrigin origin, int32_t level) {
    stOtherMagicEffect state = effect;
    if (!chooseStateID(state)) return 0;
    // RunSkillStates passes over a state while this is set, and Status_40 records its outcome as a
    // skill effect instead of a troop change.
    state.btFirstApply = 1;
    CheckActivityDoStateRet(DoActivityState(&releaser, state, StateMode::Apply, level), state, origin, level);
    return state.nEffectID;
}

// The held state decides whether another may join it. With 51 and 511 held, a further 51 becomes
// 512; with 513 held as well as those, it is refused. Once 51 itself has ended, the next one takes
// the plain id again, even while its copies still run.
bool CMagicStateManage::chooseStateID(stOtherMagicEffect& state) const {
    const stOtherMagicEffect* held = mapActiveState.find(state.nEffectID);
    if (!held) return true;
    if (held->nStackable == 0) return false;
    for (int32_t copy = 1; copy <= kMaxStackedCopies; ++copy) {
        const int32_t id = wrapAdd(wrapMul(state.nEffectID, kStackedIDFactor), copy);
        if (!mapActiveState.contains(id)) {
            state.nEffectID = id;
            return true;
        }
    }
    return false;
}

StateResult CMagicStateManage::DoActivityState(CGeneralObj* releaser, stOtherMagicEffect& state, StateMode mode,
                                               int32_t level) {
    return runStateHandler({general_, state, releaser, level}, mode);
}

void CMagicStateManage::CheckActivityDoStateRet(StateResult result, const stOtherMagicEffect& state, StateOrigin origin,
                                                int32_t level) {
    if (stOtherMagicEffect* stored = settle(mapActiveState, result, state)) {
        // These go into the stored copy, not the argument. The level has to be kept because later
        // ticks and the removal hand it to the handler again.
        stored->nRemain = stored->nDuration;
        stored->btOrigin = origin;
        stored->nStateLevel = level;
    }
}

bool CMagicStateManage::RunSkillStates(int32_t frame) {
    bool anyHandled = false;
    // Which state comes next is fixed before this one is handled: a state that a handler adds in between waits for
    // the next frame, as on the server.
    for (stOtherMagicEffect* state = mapActiveState.firstFrom(INT32_MIN); state;) {
        const int32_t id = state->nEffectID;
        // The greatest id has no successor, and adding one to it would overflow.
        const stOtherMagicEffect* next = id == INT32_MAX ? nullptr : mapActiveState.firstFrom(id + 1);
        // Kept as a number and looked up again below: if that state is gone by then, the walk goes
        // on with the one after it.
        const int32_t nextID = next ? next->nEffectID : 0;
        if (!state->btFirstApply) {
            anyHandled = true;
            // A rest shorter than the interval is dropped. With nRemain 100 and nInterval 30,
            // three ticks leave 70, 40 and 10, and the next turn removes the state.
            if (state->nRemain < 1 || state->nRemain < state->nInterval) {
                // This must come before the erase, as the handler reads from the state what it has
                // to take back.
                DoActivityState(nullptr, *state, StateMode::Remove, state->nStateLevel);
                mapActiveState.erase(id);
            } else if (!runState(*state, frame)) {
                // The owner is dead, so the states after this one are neither counted down nor
                // removed.
                return false;
            }
        }
        state = next ? mapActiveState.firstFrom(nextID) : nullptr;
    }
    return anyHandled;
}

/// False when the state killed its owner.
bool CMagicStateManage::runState(stOtherMagicEffect& state, int32_t frame) {
    // Without an interval each turn costs one: an nRemain of 5 lasts five turns and the sixth
    // removes the state. Only TroopsOverTime acts again each turn; the others did their work when
    // they were added.
    if (state.nInterval == 0) {
        --state.nRemain;
        return state.nFunID != EffectType::TroopsOverTime || reapply(state);
    }
    if (wrapSub(frame, state.nLastTick) < state.nInterval) return true;

    takeFrom(state.nRemain, state.nInterval);
    // Queued damage skips the handler, which would otherwise add to the damage slot once more at
    // every tick.
    if (!ChcekIsHurtSkill(state, true) && !reapply(state)) return false;
    state.nLastTick = frame;
    return true;
}

// The releaser is looked up by id at each tick because it may have left the battle since; the
// handler then gets null. Only TroopsOverTime is followed by a check for the owner's death.
bool CMagicStateManage::reapply(stOtherMagicEffect& state) {
    DoActivityState(FindUseSkillGeneral(state.nReleaserID), state, StateMode::Apply, state.nStateLevel);
    return state.nFunID != EffectType::TroopsOverTime || DeductHarmActivity();
}

bool CMagicStateManage::ChcekIsHurtSkill(const stOtherMagicEffect& state, bool queue) {
    switch (state.nFunID) {
    case EffectType::CommonHarm:
    case EffectType::FireHarm:
    case EffectType::WaterHarm:
    case EffectType::StoneHarm:
    case EffectType::SmokeHarm:
        // The queue gets a copy, so the damage still falls due if the state is removed first.
        if (queue) listHurtState.push_back(state);
        return true;
    default: return false;
    }
}

bool CMagicStateManage::DeductHarmActivity() const {
    return !general_.IsDied();
}

stOtherMagicEffect* CMagicStateManage::FindSkillBuffByID(int32_t id) {
    return id == 0 ? nullptr : mapActiveState.find(id);
}

CGeneralObj* CMagicStateManage::FindUseSkillGeneral(int32_t id) const {
    return general_.battle().FindGeneralByID(id, kEitherSide);
}

// Passive states do not stack. The handlers answer Nothing to Meet, so a second state with a held
// id leaves the first as it was.
StateResult CMagicStateManage::AddMagicPassvieEffectStates(const stOtherMagicEffect& effect) {
    stOtherMagicEffect state = effect;
    if (stOtherMagicEffect* held = mapPassiveState.find(state.nEffectID)) {
        const StateResult answer = DoPassvieState(*held, StateMode::Meet);
        if (answer == StateResult::Replace) *held = state;
        if (answer == StateResult::Replace || answer == StateResult::Nothing) return answer;
    }
    const StateResult result = DoPassvieState(state, StateMode::Apply);
    CheckDoPassvieStateRet(result, state);
    return result;
}

// The owner counts as its own releaser, and passive states work at level 1.
StateResult CMagicStateManage::DoPassvieState(stOtherMagicEffect& state, StateMode mode) {
    return DoActivityState(&general_, state, mode, 1);
}

void CMagicStateManage::CheckDoPassvieStateRet(StateResult result, const stOtherMagicEffect& state) {
    settle(mapPassiveState, result, state);
}
