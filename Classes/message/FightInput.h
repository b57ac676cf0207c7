#pragma once

#include <cstdint>
#include <vector>

/// The battle input of the last combat-readiness reply (0x070b); empty until the first one. The next such reply
/// replaces it, so a battle takes a copy. Main thread only.
extern std::vector<uint8_t> static_fightDataByte;

inline int32_t static_fightDataByteLength() {
    return static_cast<int32_t>(static_fightDataByte.size());
}
