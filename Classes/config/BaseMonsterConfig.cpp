/*
 * Reads the generals and monsters into a map by id and answers lookups from it. Most attributes go
 * straight into one field, while the name and the arms type pass through functions that fill two
 * fields each. The military class has no attribute of its own; it is derived from the arms type
 * while a row is read.
 */
#include "config/BaseMonsterConfig.h"

#include <algorithm>
#include <limits>

#include "config/Lookup.h"
#include "config/RowFormat.h"

namespace {

/// The arms types up to `lastArmType` that no earlier band holds.
struct ArmsBand {
    // Inclusive end of the band; the band starts one above the end of the band before it.
    int32_t lastArmType;
    int32_t militaryClass;
};
// Keep this sorted by lastArmType, as readArmType searches it by halves. The last band ends at the
// largest int32_t, so the search finds a band for every type and its result can be dereferenced
// unchecked. The classes do not rise with the types: 6 to 10 give 3, but 11 to 15 give 2.
constexpr ArmsBand kArmsBands[] = {{5, 1}, {10, 3}, {15, 2}, {17, 4}, {std::numeric_limits<int32_t>::max(), 5}};

// Sets the type and the class together so that they agree in a loaded row. lower_bound picks the
// first band whose end is not below the type: 10 gives class 3, 11 moves on to the band ending at
// 15 and gives 2, and 18 gives 5. Zero, negative numbers and texts without a number end up in the
// first band, class 1.
void readArmType(MonsterInfo& monster, const char* text) {
    monster.nArmType = config::toInt(text);
    monster.nMilitaryClass =
        std::ranges::lower_bound(kArmsBands, monster.nArmType, {}, &ArmsBand::lastArmType)->militaryClass;
}

// One attribute fills both name fields: szName takes the whole text, szNameBuf at most its first
// 63 bytes.
void readName(MonsterInfo& monster, const char* text) {
    monster.szName = text;
    monster.szNameBuf = engine::utf8Prefix(text, MonsterInfo::kMaxNameBufBytes);
}

}  // namespace

void BaseMonsterConfig::readRows(const TiXmlElement& root) {
    // Built once, on the first call, and used again by later loads. The id is not among the
    // attributes; it is set through keyFromName.
    static const config::RowFormat<MonsterInfo> format{
        .keyFromName = &MonsterInfo::nMonsterID,
        .attributes =
            {
                {"nHeadId", &MonsterInfo::nHeadId},
                {"nBodyId", &MonsterInfo::nBodyId},
                {"nStarLvl", &MonsterInfo::nStarLvl},
                {"szName", readName},
                {"nMaxArmsCount", &MonsterInfo::nMaxArmsCount},
                {"nArmsGrowthValue", &MonsterInfo::nArmsGrowthValue},
                {"nAttack", &MonsterInfo::nAttack},
                {"nAttackGrowthValue", &MonsterInfo::nAttackGrowthValue},
                {"nDefend", &MonsterInfo::nDefend},
                {"nDefendGrowthValue", &MonsterInfo::nDefendGrowthValue},
                {"nFrequency", &MonsterInfo::nFrequency},
                {"nAttackDistance", &MonsterInfo::nAttackDistance},
                {"nSpeed", &MonsterInfo::nSpeed},
                {"nViewDistance", &MonsterInfo::nViewDistance},
                {"nSellPrice", &MonsterInfo::nSellPrice},
                {"nActiveSkillID", &MonsterInfo::nActiveSkillID},
                {"nExpRate", &MonsterInfo::nExpRate},
                {"nProvideExp", &MonsterInfo::nProvideExp},
                {"nMonsterType", &MonsterInfo::nMonsterType},
                {"nArmType", readArmType},
                {"nCommander", &MonsterInfo::nCommander},
                {"nPassiveSkillID", &MonsterInfo::nPassiveSkillID},
                {"nActiveSkillLvl", &MonsterInfo::nActiveSkillLvl},
                {"nUpStarTargetLvl", &MonsterInfo::nUpStarTargetLvl},
                {"deleted", &MonsterInfo::deleted},
                {"nSoundId", &MonsterInfo::nSoundId},
                {"nInitlevel", &MonsterInfo::nInitlevel},
                {"nMaxlevel", &MonsterInfo::nMaxlevel},
                {"nUpStarTargetID", &MonsterInfo::nUpStarTargetID},
                {"szUpStarItemID", &MonsterInfo::szUpStarItemID},
                {"nUpStarNeedGold", &MonsterInfo::nUpStarNeedGold},
                {"nGeneralSign", &MonsterInfo::nGeneralSign},
                {"nPictureID", &MonsterInfo::nPictureID},
                {"nItemClass", &MonsterInfo::nItemClass},
                {"nItemType", &MonsterInfo::nItemType},
                {"nSpecialSkillID1", &MonsterInfo::nSpecialSkillID1},
                {"nSpecialSkillID2", &MonsterInfo::nSpecialSkillID2},
                {"nSpecialSkillID3", &MonsterInfo::nSpecialSkillID3},
                {"nPath", &MonsterInfo::nPath},
                {"nQuality", &MonsterInfo::nQuality},
                {"nNeedLevel", &MonsterInfo::nNeedLevel},
                {"nCompositionNum", &MonsterInfo::nCompositionNum},
                {"nItemChange", &MonsterInfo::nItemChange},
                {"ItemIntro", config::cutText<&MonsterInfo::ItemIntro, MonsterInfo::kMaxIntroBytes>},
            },
    };
    // Which row wins matters as soon as an id occurs twice: Keep::Last, as in EffectNumConfig,
    // would change what such ids give.
    monsters_ = format.readMap(config::sheetRowsOf(root), &MonsterInfo::nMonsterID, config::Keep::First);
}

const MonsterInfo& BaseMonsterConfig::getMonsterInfo(int id) const {
    return config::orCleared(config::find(monsters_, id));
}

void MonsterInfo::clear() {
    MonsterInfo cleared;
    // Has to be saved before the assignment below, which overwrites the whole row. A row with
    // deleted 1 and nAttack 50 ends up with deleted 1 and nAttack 1.
    cleared.deleted = deleted;
    *this = cleared;
}
