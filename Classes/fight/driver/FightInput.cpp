/*
 * Decodes the bytes of a battle request into a stSendFightDataMsg and keeps one record per player
 * id in mapPlayerInput, where the order methods later find it. The header comes first, then the
 * player's side and the enemy's, then the orders of a replay. Reading stops at the first part that
 * fails, and no record is then stored.
 */
#include "fight/driver/FightInput.h"

#include "fight/base/FightReader.h"
#include "fight/driver/CSupFightManager.h"

namespace {

bool readCamp(FightReader& reader, stSupGeneralCampData& camp) {
    stSupGeneralCampData whole;
    if (!reader.read(whole.dwCityTroops, whole.dwCityDefence, whole.dwGateTroops, whole.dwCityArmsType)) return false;
    camp = whole;
    return true;
}

bool readGeneral(FightReader& reader, stToFightSvrSup& general) {
    return reader.read(general.btNpcID, general.dwMonsterID, general.btArmsType, general.dwTroops, general.dwMaxTroops,
                       general.dwDefence, general.dwAttack, general.btSkillLevel, general.btStartLine,
                       general.btQuality, general.dwPowerPoint);
}

// generalCount must not exceed kMaxGeneralsPerSide, which ReadFightDataInit checks before the
// call. Slots past the count are not written.
bool readSide(FightReader& reader, int32_t generalCount, stGeneralToFightDataSup& side) {
    if (!readCamp(reader, side.stCamp)) return false;
    for (int32_t slot = 0; slot < generalCount; ++slot) {
        if (!readGeneral(reader, side.arrGeneral[slot])) return false;
    }
    return true;
}

bool readOperation(FightReader& reader, stOperatManage& operation) {
    return reader.read(operation.btKind, operation.btArgument, operation.nFrame, operation.nValue);
}

}  // namespace

bool CSupFightManager::ReadFightDataInit(std::span<const uint8_t> bytes, stSendFightDataMsg& input) {
    // A span without data counts as success: input stays as the caller filled it and no record is
    // stored.
    if (!bytes.data()) return true;

    FightReader reader(bytes);
    int32_t ownCount = 0;
    int32_t enemyCount = 0;
    if (!reader.read(input.dwPlayerID, input.dwSceneID, nFightType, nCheckFrame, ownCount, enemyCount)) return false;
    if (ownCount > kMaxGeneralsPerSide || enemyCount > kMaxGeneralsPerSide) return false;
    if (!readSide(reader, ownCount, input.arrSide[kPlayerSide])) return false;
    if (!readSide(reader, enemyCount, input.arrSide[kEnemySide])) return false;

    const bool isReplay = nFightType == FightType::AutomaticReplay || nFightType == FightType::Replay;
    if (isReplay && !reader.readList(input.listOperate, readOperation)) return false;

    // Keeps a record that the player already has; FightDataFillManage replaces it instead.
    mapPlayerInput.try_emplace(input.dwPlayerID, input);
    return true;
}

void CSupFightManager::FightDataFillManage(const stSendFightDataMsg& input, int32_t playerID) {
    mapPlayerInput.insert_or_assign(playerID, input);
}
