#pragma once

#include <array>
#include <cstdint>

#include "fight/base/FightTypes.h"
#include "fight/driver/FightInput.h"

/// One general's result. The field names are the keys that the scripts receive.
struct stOutHurmData {
    int32_t nGeneralNum = 0;     ///< The general's id; 0 in an unused entry.
    int32_t nGeneralBaseID = 0;  ///< Its monster id.
    int32_t nHurmValue = 0;      ///< The damage that it dealt.
    int32_t nQuality = 0;
    int32_t nHpValue = 0;     ///< Its troops, if it saw the last frame.
    int32_t nPowerPoint = 0;  ///< Its power points, likewise.

    bool operator==(const stOutHurmData&) const = default;
};

/// The results of one side's generals, in the order of their ids.
struct stGeneralOutHurmData {
    std::array<stOutHurmData, kMaxGeneralsPerSide> arrGeneral{};

    void clear() { *this = {}; }
    bool operator==(const stGeneralOutHurmData&) const = default;
};

/// The results of both sides.
struct stClientGetHarmData {
    std::array<stGeneralOutHurmData, kSideCount> arrSide{};

    bool operator==(const stClientGetHarmData&) const = default;
};

/// The outcome of a battle. A live battle fills `arrCamp` and `stHarm`; the verification run fills everything.
struct stReturnData {
    FightResult nResult = FightResult::Running;
    int32_t nFrameCount = 0;
    int32_t nStars = 0;
    FightType nFightType = FightType::None;  ///< The caller of the verification run sets it.
    bool nCheckOk = true;
    int32_t nCheckValue = 0;
    std::array<stSupGeneralCampData, kSideCount> arrCamp{};  ///< The troops left in each main city.
    stClientGetHarmData stHarm;

    void clear() { *this = {}; }
};
