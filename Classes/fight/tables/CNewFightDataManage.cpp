/*
 * Fills the process-wide tables from the bytes of table files. ReadLoadData picks a table and its
 * record reader by name, and readTable runs the loop: it takes the key, lets the record reader
 * take the rest and then inserts the record. The record readers list the fields in the order in
 * which the bytes hold them, so moving one would shift what every later field receives. A false
 * from a record reader ends the load and is passed up to the caller.
 */
#include "fight/tables/CNewFightDataManage.h"

#include <bitset>
#include <utility>

#include "fight/base/FightReader.h"

std::map<int32_t, stOtherMonsterDataLoaderBase> CNewFightDataManage::m_MonsterDataMap;
std::map<int32_t, stOtherMagicDataUse> CNewFightDataManage::m_MagicDataMap;
std::map<int32_t, stOtherOrvaneFightSceneUse> CNewFightDataManage::m_FightSceneInfoMap;
std::map<int32_t, stOtherServerMapInfo> CNewFightDataManage::m_ServerMap;
std::map<int32_t, stOtherRestrainDataUse> CNewFightDataManage::m_RestrainDataMap;

namespace {

/// Reads a count and that many records, each of which begins with its key. The first record of a key stays.
template <class Record>
bool readTable(FightReader& reader, std::map<int32_t, Record>& table,
               bool (*readRecord)(FightReader&, int32_t key, Record&)) {
    // The old records are destroyed before anything is read, so pointers into the table end here,
    // and a load that fails does not bring the old records back.
    table.clear();
    return reader.forEachEntry([&] {
        int32_t key = 0;
        // A new record for every entry lets its lists start empty, with nothing left from the
        // entry before.
        Record record;
        // A record that is cut short is not inserted; those completed before it stay in the table.
        if (!reader.read(key) || !readRecord(reader, key, record)) return false;
        // With the keys 7, 9 and 7, the third record is read in full, which brings the reader to
        // the next entry, and is then dropped.
        table.try_emplace(key, std::move(record));
        return true;
    });
}

bool readMonster(FightReader& reader, int32_t key, stOtherMonsterDataLoaderBase& monster) {
    // readTable has already taken the key from the bytes, so it is set here and is not among the
    // fields read below.
    monster.nMonsterDataID = key;
    return reader.read(monster.arrReserved, monster.arrSkillID, monster.nBaseTroops, monster.nTroopsGrowth,
                       monster.nBaseAttack, monster.nAttackGrowth, monster.nBaseDefence, monster.nDefenceGrowth,
                       monster.nAttackDistance, monster.nMoveSpeed, monster.nViewDistance, monster.nReserved,
                       monster.nAttackFrames, monster.nWalkOrder);
}

bool readEffect(FightReader& reader, stOtherMagicEffect& effect) {
    return reader.read(effect.nEffectID, effect.nFunID, effect.nShowEffectID, effect.nEffectSkillID, effect.nLevelAdd,
                       effect.nTargetKind, effect.nStateKind, effect.nDuration, effect.nParam, effect.nReservedParam,
                       effect.nFixedValue, effect.nRatingValue, effect.nInterval, effect.nLinkFunID, effect.nCanClear,
                       effect.nStackable, effect.nLastTick, effect.nRemain, effect.btFirstApply, effect.nFixedApplied,
                       effect.nRatingApplied, effect.btOrigin, effect.nReleaserID, effect.nReservedLive,
                       effect.nStateLevel);
}

bool readSkill(FightReader& reader, int32_t key, stOtherMagicDataUse& skill) {
    skill.nSkillID = key;
    return reader.read(skill.nUseType, skill.nCoolTime, skill.nTriggerKind, skill.nStartCount, skill.nUseCondition,
                       skill.nReserved, skill.nRange, skill.arrReserved) &&
           reader.readList(skill.listEffect, readEffect);
}

bool readNpc(FightReader& reader, int32_t /*key*/, stOtherNpcMsgInfo& npc) {
    // The key is not stored in the record; it is found only as the key of the scene's map.
    return reader.read(npc.arrReserved, npc.nStartLine) && reader.readList(npc.listAIID);
}

bool readScene(FightReader& reader, int32_t key, stOtherOrvaneFightSceneUse& scene) {
    scene.nSceneID = key;
    return reader.read(scene.nReserved, scene.nMapID, scene.nMaxFrame, scene.nGateTroops, scene.nCityTroops,
                       scene.arrReserved, scene.nGuardLevel) &&
           readTable(reader, scene.mapNpcMsg, readNpc);
}

bool readServerMap(FightReader& reader, int32_t key, stOtherServerMapInfo& map) {
    map.nServerMapID = key;
    return reader.read(map.szMapText1, map.szMapText2, map.arrMapValue);
}

/// Keeps only the pairs that can count, the first of each arms type, because every hit searches them.
bool readRestrain(FightReader& reader, int32_t key, stOtherRestrainDataUse& restrain) {
    restrain.nAttackerType = key;
    std::bitset<UINT8_MAX + 1> listed;
    return reader.forEachEntry([&] {
        stOtherRestrain pair;
        if (!reader.read(pair.nDefenderType, pair.nRestrainRate)) return false;
        // The cast turns a negative type into a huge number, so the one comparison below rejects
        // both -1 and 256, while 0 to 255 pass.
        const auto armsType = static_cast<size_t>(pair.nDefenderType);
        // From pairs for the types 3, 300, 3 and 5, the first and the last are kept, in the order
        // of the file.
        if (armsType < listed.size() && !listed[armsType]) {
            listed[armsType] = true;
            restrain.listRestrain.push_back(pair);
        }
        // A pair that is not kept still answers true, since false would end the load of the whole
        // table.
        return true;
    });
}

}  // namespace

void CNewFightDataManage::InitFightDataMaps() {
    m_MonsterDataMap.clear();
    m_MagicDataMap.clear();
    m_FightSceneInfoMap.clear();
    m_ServerMap.clear();
    m_RestrainDataMap.clear();
}

bool CNewFightDataManage::ReadLoadData(std::string_view name, std::span<const uint8_t> bytes) {
    FightReader reader(bytes);
    if (name == kMonsterTable) return readTable(reader, m_MonsterDataMap, readMonster);
    if (name == kSkillTable) return readTable(reader, m_MagicDataMap, readSkill);
    if (name == kFightSceneTable) return readTable(reader, m_FightSceneInfoMap, readScene);
    if (name == kMapTable) return readTable(reader, m_ServerMap, readServerMap);
    if (name == kRestrainTable) return readTable(reader, m_RestrainDataMap, readRestrain);
    // No table is touched on this path, so whatever was loaded before stays.
    return true;
}
