#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string_view>

#include "fight/tables/SkillRecords.h"
#include "fight/tables/TableRecords.h"

/// The process-wide fight tables, read from the files "sdata/<name>.SvrFile". A running battle points into them, so
/// load them before it starts.
class CNewFightDataManage {
public:
    static constexpr std::string_view kMonsterTable = "xlq_mydb_BaseMonster_tbl";
    static constexpr std::string_view kSkillBuffTable = "xlq_mydb_skillbuff_tbl";
    static constexpr std::string_view kSkillTable = "xlq_mydb_skill_tbl";
    static constexpr std::string_view kFightSceneTable = "mydb_Fight_Scene_Info_tbl";
    static constexpr std::string_view kMapTable = "mydb_mapinfo_tbl";
    static constexpr std::string_view kRestrainTable = "mydb_restrain_tbl";

    /// Every table, in the order of loading.
    static constexpr std::array kTableNames{kMonsterTable,    kSkillBuffTable, kSkillTable,
                                            kFightSceneTable, kMapTable,       kRestrainTable};

    /// Making or destroying an instance empties every table.
    CNewFightDataManage() { InitFightDataMaps(); }
    ~CNewFightDataManage() { InitFightDataMaps(); }

    /// Empties every table.
    static void InitFightDataMaps();

    /// Replaces the named table. False when the bytes end early; the records before that point stay. The skill-buff
    /// table and unknown names are accepted unread.
    static bool ReadLoadData(std::string_view name, std::span<const uint8_t> bytes);

    static const stOtherOrvaneFightSceneUse* FightSceneFindByID(int32_t id) {
        return findRecord(m_FightSceneInfoMap, id);
    }
    static const stOtherMonsterDataLoaderBase* MonsterDataFindByID(int32_t id) {
        return findRecord(m_MonsterDataMap, id);
    }
    static const stOtherMagicDataUse* MagicDataFindById(int32_t id) { return findRecord(m_MagicDataMap, id); }
    static const stOtherRestrainDataUse* RestrainDataFindById(int32_t id) { return findRecord(m_RestrainDataMap, id); }

    static std::map<int32_t, stOtherMonsterDataLoaderBase> m_MonsterDataMap;
    static std::map<int32_t, stOtherMagicDataUse> m_MagicDataMap;
    static std::map<int32_t, stOtherOrvaneFightSceneUse> m_FightSceneInfoMap;
    static std::map<int32_t, stOtherServerMapInfo> m_ServerMap;
    static std::map<int32_t, stOtherRestrainDataUse> m_RestrainDataMap;  ///< By the attacker's arms type.
};
