#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fight/magic/StateHandlers.h"
#include "fight/magic/StateStore.h"
#include "fight/tables/SkillRecords.h"

class CGeneralObj;

/// The magic states of one unit: it adds them, ticks them and ends them. A hit keeps hold of its state while skills
/// that it sets off add others, so a stored state never moves; only its owner's turn removes it.
class CMagicStateManage {
public:
    using StateMap = StateStore;

    static constexpr size_t kMaxStates = StateStore::kCapacity;

    explicit CMagicStateManage(CGeneralObj& owner) : general_(owner) {}

    /// Applies a copy of the effect and stores it. Answers the state's id, stored or not; 0 when it cannot stack.
    int32_t AddFightMagicEffectStates(CGeneralObj& releaser, const stOtherMagicEffect& effect, StateOrigin origin,
                                      int32_t level);

    /// Counts the states down, ticks them and removes those that ran out. True when any was looked at and the owner
    /// survived.
    bool RunSkillStates(int32_t frame);

    stOtherMagicEffect* FindSkillBuffByID(int32_t id);

    template <class Test>
    bool hasState(Test test) const {
        for (const stOtherMagicEffect& state : mapActiveState) {
            if (test(state)) return true;
        }
        return false;
    }

    /// Lets the chosen states run out: the owner's next turn removes them.
    template <class Test>
    void expireStates(Test test) {
        for (stOtherMagicEffect& state : mapActiveState) {
            if (test(state)) state.nRemain = 0;
        }
    }

    /// Adds a state that never ticks and never runs out.
    StateResult AddMagicPassvieEffectStates(const stOtherMagicEffect& effect);
    StateResult DoPassvieState(stOtherMagicEffect& state, StateMode mode);
    void CheckDoPassvieStateRet(StateResult result, const stOtherMagicEffect& state);

    StateMap mapActiveState;
    StateMap mapPassiveState;
    std::vector<stOtherMagicEffect> listHurtState;  ///< Element damage that falls due in this turn.

private:
    bool chooseStateID(stOtherMagicEffect& state) const;
    StateResult DoActivityState(CGeneralObj* releaser, stOtherMagicEffect& state, StateMode mode, int32_t level);
    void CheckActivityDoStateRet(StateResult result, const stOtherMagicEffect& state, StateOrigin origin,
                                 int32_t level);
    bool runState(stOtherMagicEffect& state, int32_t frame);
    bool reapply(stOtherMagicEffect& state);
    bool ChcekIsHurtSkill(const stOtherMagicEffect& state, bool queue);
    bool DeductHarmActivity() const;
    CGeneralObj* FindUseSkillGeneral(int32_t id) const;

    CGeneralObj& general_;
};
