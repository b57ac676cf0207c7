#include "anim/TroopRoster.h"

#include <algorithm>

#include "anim/AnimationFrames.h"
#include "anim/Phalanx.h"
#include "anim/Thrower.h"

TroopRoster::TroopRoster() {
    // A hot update since the last battle may have brought them.
    missingAnimations().clear();
}

TroopRoster::~TroopRoster() = default;

Phalanx* TroopRoster::findTroop(int teamId) const {
    const auto found = std::ranges::find(phalanxManager, teamId, [](Phalanx* troop) { return troop->getTeamId(); });
    return found != phalanxManager.end() ? found->get() : nullptr;
}
