#pragma once

#include <cstdint>

#include "fight/tables/SkillRecords.h"

class CGeneralObj;

/// What a handler is asked to do with a state.
enum class StateMode : uint8_t { Remove = 1, Cancel = 2, Apply = 3, Meet = 4, Probe = 5 };

enum class StateResult : uint8_t { Nothing = 0, Applied = 1, Replace = 2, TakenBack = 3, Probed = 4 };

/// One call of a handler.
struct StateCall {
    CGeneralObj& owner;
    stOtherMagicEffect& state;
    CGeneralObj* releaser;  ///< Null on removal, and once the releaser has left the battle.
    int32_t level;
};

/// What the states of one effect type do to their owner.
struct StateHandler {
    /// False when the state has nothing to give; it is then not stored.
    bool (*apply)(const StateCall&) = nullptr;
    void (*takeBack)(const StateCall&) = nullptr;
    /// When given, a state that fails this test is ignored in every mode.
    bool (*admits)(const StateCall&) = nullptr;
};

/// Runs the handler of the state's effect type, if it has one.
StateResult runStateHandler(const StateCall& call, StateMode mode);
