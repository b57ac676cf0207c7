/*
 * Fills the process-wide tables again from the files that are found now. The config tables go
 * through `reload`, which falls back to an empty document, while the fight tables are first
 * initialised together and then loaded one by one from their bytes.
 */
#include "support/BattleTables.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "config/BaseMonsterConfig.h"
#include "config/EffectNumConfig.h"
#include "config/FormationConfig.h"
#include "config/PrelogueConfig.h"
#include "config/SkillConfig.h"
#include "config/UnitConfig.h"
#include "config/VideoConfig.h"
#include "config/WallConfig.h"
#include "engine/files/FileUtils.h"
#include "fight/tables/CNewFightDataManage.h"

namespace support {
namespace {

// `empty` is the document that stands in for a missing file, and has to have the shape that this
// table's parser expects.
void reload(BaseConfig& table, const char* empty) {
    if (engine::FileUtils::getInstance()->fileExists(table.getConfigFileName())) {
        table.initConfig();
    } else {
        table.loadXml(empty);
    }
}

}  // namespace

void reloadBattleTables() {
    for (BaseConfig* table : std::initializer_list<BaseConfig*>{
             UnitConfig::getInstance(), FormationConfig::getInstance(), BaseMonsterConfig::getInstance(),
             PrelogueConfig::getInstance(), VideoConfig::getInstance(), EffectNumConfig::getInstance(),
             WallConfig::getInstance()}) {
        reload(*table, "<root/>");
    }
    reload(*SkillConfig::getInstance(), "<root><sheet/></root>");  // Its file is made of sheets.
}

void reloadFightTables() {
    CNewFightDataManage::InitFightDataMaps();
    for (const std::string_view name : CNewFightDataManage::kTableNames) {
        // A table "abc" would come from "sdata/abc.SvrFile". A file that cannot be read gives no
        // bytes, and the table is still loaded, from an empty vector.
        const std::string file =
            engine::FileUtils::getInstance()->readFile("sdata/" + std::string(name) + ".SvrFile").value_or("");
        CNewFightDataManage::ReadLoadData(name, std::vector<uint8_t>(file.begin(), file.end()));
    }
}

}  // namespace support
