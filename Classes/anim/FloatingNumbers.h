#pragma once

#include <vector>

#include "battlebase/BattleRecords.h"
#include "engine/actions/Action.h"

/// A number or an icon that is to rise from a panel, with the motion that it makes there.
struct Floater {
    engine::Node* node = nullptr;
    engine::IntervalAction* motion = nullptr;
};

/// What one record shows on a panel, to be used within the frame.
struct FloatingNumbers {
    /// `tempo` is how long a second of the motions takes.
    FloatingNumbers(const SkillBuffInfo& record, float tempo);

    /// Whether the next record must wait. A change of attributes takes its turn even when it has no picture.
    static bool takesTurn(const SkillBuffInfo& record);

    std::vector<Floater> floaters;
};
