#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "fight/base/FightTypes.h"

/// The record of a key, or null.
template <class Table>
auto* findRecord(Table& table, int32_t key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

/// The unit types of the buildings that a map brings with it.
inline constexpr int32_t kMainCityMonster = 999;
inline constexpr int32_t kGateMonster = 888;
inline constexpr int32_t kStrongholdMonster = 777;

/// A unit type. The growth values are per level, in ten-thousandths.
struct stOtherMonsterDataLoaderBase {
    int32_t nMonsterDataID = 0;
    std::array<int32_t, 3> arrReserved{};
    std::array<int32_t, kSkillSlotCount> arrSkillID{};
    int32_t nBaseTroops = 0;
    int32_t nTroopsGrowth = 0;
    int32_t nBaseAttack = 0;
    int32_t nAttackGrowth = 0;
    int32_t nBaseDefence = 0;
    int32_t nDefenceGrowth = 0;
    int32_t nAttackDistance = 0;
    int32_t nMoveSpeed = 0;
    int32_t nViewDistance = 0;
    int32_t nReserved = 0;
    int32_t nAttackFrames = 0;
    int32_t nWalkOrder = 0;
};

/// How a fight scene wants one of its generals to behave.
struct stOtherNpcMsgInfo {
    std::array<int32_t, 3> arrReserved{};
    int32_t nStartLine = 0;
    std::vector<int32_t> listAIID;
};

/// The fixed part of a fight-scene record.
struct stOtherOrvaneFightSceneLoaderBase {
    int32_t nSceneID = 0;
    int32_t nReserved = 0;
    int32_t nMapID = 0;
    int32_t nMaxFrame = 0;
    int32_t nGateTroops = 0;
    int32_t nCityTroops = 0;
    std::array<int32_t, 3> arrReserved{};
    int32_t nGuardLevel = 0;
};

/// A fight scene: the map, the frame limit, the strength of the buildings and the generals' behaviour.
struct stOtherOrvaneFightSceneUse : stOtherOrvaneFightSceneLoaderBase {
    std::map<int32_t, stOtherNpcMsgInfo> mapNpcMsg;
};

/// A row of the server's map list. The texts are raw bytes and need not be terminated.
struct stOtherServerMapInfo {
    int32_t nServerMapID = 0;
    std::array<char, 48> szMapText1{};
    std::array<char, 48> szMapText2{};
    std::array<int32_t, 8> arrMapValue{};
};

/// How well an arms type does against one other, in ten-thousandths.
struct stOtherRestrain {
    int32_t nDefenderType = 0;
    int32_t nRestrainRate = 0;
};

/// The fixed part of a restraint record.
struct stOtherRestrainDataLoaderBase {
    int32_t nAttackerType = 0;
};

/// How well an arms type does against the others.
struct stOtherRestrainDataUse : stOtherRestrainDataLoaderBase {
    std::vector<stOtherRestrain> listRestrain;
};
