#pragma once

#include <cstdint>

#include "fight/base/FightMath.h"

/// The attributes of a unit, or a change of them. Lengths are pixels.
struct stGeneralAttribute {
    int32_t nMaxTroops = 0;
    int32_t nTroops = 0;
    int32_t nDefence = 0;
    int32_t nAttack = 0;
    int32_t nSpeed = 0;  ///< Per frame.
    int32_t nAttackRange = 0;
    int32_t nViewRange = 0;
    int32_t nSkillDistance = 0;
    int32_t nPowerPoint = 0;
    int32_t nPowerCost = 0;

    /// Each field of this, less that of `other`.
    stGeneralAttribute GetDifferenceAttribute(const stGeneralAttribute& other) const {
        return {wrapSub(nMaxTroops, other.nMaxTroops),   wrapSub(nTroops, other.nTroops),
                wrapSub(nDefence, other.nDefence),       wrapSub(nAttack, other.nAttack),
                wrapSub(nSpeed, other.nSpeed),           wrapSub(nAttackRange, other.nAttackRange),
                wrapSub(nViewRange, other.nViewRange),   wrapSub(nSkillDistance, other.nSkillDistance),
                wrapSub(nPowerPoint, other.nPowerPoint), wrapSub(nPowerCost, other.nPowerCost)};
    }

    /// The unit's part of the sum by which the server checks a battle.
    int32_t GetAttributeCheckValue() const {
        int32_t sum = 0;
        for (const int32_t field : {nMaxTroops, nTroops, nDefence, nAttack, nSpeed, nAttackRange}) addTo(sum, field);
        return sum;
    }
};
