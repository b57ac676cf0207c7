#pragma once

#include <vector>

#include "engine/base/Object.h"

class Phalanx;
class PhalanxInfo;
class Thrower;

using PhalanxList = std::vector<engine::Ref<Phalanx>>;

/// The troops, panels and projectiles of one battle.
///
/// The battle layer owns the roster and everything else knows it weakly, so that what a script keeps of an old battle
/// can never reach into the next one.
class TroopRoster : public engine::Object {
public:
    TroopRoster();
    ~TroopRoster() override;

    /// The first troop with this team id, or null.
    Phalanx* findTroop(int teamId) const;

    /// In the order of their creation; the battle layer appends them.
    PhalanxList phalanxManager;
    /// Panels and projectiles enter and leave these two by themselves.
    std::vector<engine::Ref<PhalanxInfo>> phalanxInfoManager;
    std::vector<engine::Ref<Thrower>> throwerManager;
};
