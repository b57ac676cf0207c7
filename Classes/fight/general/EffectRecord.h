#pragma once

#include <cstdint>

#include "fight/general/GeneralAttribute.h"

class CGeneralObj;
struct stOtherMagicEffect;

enum class RecordKind : int32_t {
    None = 0,
    SkillEffect = 1,
    TroopChange = 2,  ///< By a state, a transfer or a revive; also the report that a state goes on.
    NormalHit = 3,
    Kill = 4,
};

/// How the power points of the two parties changed.
struct PowerChanges {
    int32_t nTargetPowerChange = 0;
    int32_t nReleaserPowerChange = 0;
};

/// A change to one unit that the battle scene is to show.
struct stInPutGeneralAttribut {
    RecordKind nRecordKind = RecordKind::None;
    const stOtherMagicEffect* pEffect = nullptr;
    const stGeneralAttribute* pAttrDiff = nullptr;
    const CGeneralObj* pReleaser = nullptr;
    PowerChanges power{};

    void clear() { *this = {}; }
};
