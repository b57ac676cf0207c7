/*
 * Describes a general or monster as a row with default values and offers the table that finds it
 * by id. The table is created and loaded by the first getInstance call and shared from then on.
 * The short getters go through getMonsterInfo, so they treat an unknown id as it does.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "config/BaseConfig.h"

/// One general or monster: the leader of a troop.
struct MonsterInfo {
    // Counts bytes, not characters, so a name in a script with several bytes per character is cut
    // after fewer than 63 characters.
    static constexpr size_t kMaxNameBufBytes = 63;
    static constexpr size_t kMaxIntroBytes = 499;

    int32_t nMonsterID = 0;
    int32_t nHeadId = 0;
    int32_t nBodyId = 0;
    // The defaults are not all 0, and clear() returns to them: a cleared row has 2 here, and 1 for
    // attack, defence and speed.
    int32_t nStarLvl = 2;
    std::string szName;
    int32_t nMaxArmsCount = 1;
    int32_t nArmsGrowthValue = 0;
    int32_t nAttack = 1;
    int32_t nAttackGrowthValue = 0;
    int32_t nDefend = 1;
    int32_t nDefendGrowthValue = 0;
    int32_t nFrequency = 0;
    int32_t nAttackDistance = 0;
    int32_t nSpeed = 1;
    int32_t nViewDistance = 0;
    int32_t nSellPrice = 0;
    int32_t nActiveSkillID = 0;
    int32_t nExpRate = 0;
    int32_t nProvideExp = 0;
    int32_t nMonsterType = 0;
    // The default 1 matches the default nMilitaryClass of 1, as the first arms band gives. Code
    // that changes this field by hand has to change the class too.
    int32_t nArmType = 1;
    int32_t nCommander = 0;
    int32_t nPassiveSkillID = 0;
    int32_t nActiveSkillLvl = 0;
    int32_t nMilitaryClass = 1;  ///< Follows from `nArmType`.
    int32_t nUpStarTargetLvl = 1;
    int32_t deleted = 0;
    int32_t nSoundId = 0;
    int32_t nInitlevel = 1;
    int32_t nMaxlevel = 0;
    int32_t nUpStarTargetID = 0;
    std::string szUpStarItemID;
    int32_t nUpStarNeedGold = 0;
    std::string szNameBuf;     ///< The start of `szName`.
    int32_t nGeneralSign = 0;  ///< An id in PrelogueConfig.
    int32_t nPictureID = 0;
    int32_t nItemClass = 0;
    int32_t nItemType = 0;
    int32_t nSpecialSkillID1 = 0;
    int32_t nSpecialSkillID2 = 0;
    int32_t nSpecialSkillID3 = 0;
    int32_t nPath = 0;
    int32_t nQuality = 0;
    int32_t nNeedLevel = 0;
    int32_t nCompositionNum = 0;
    int32_t nItemChange = 0;
    std::string ItemIntro;

    /// Keeps `deleted`.
    void clear();
};

/// The generals and monsters. The first row of an id counts.
class BaseMonsterConfig final : public BaseConfig {
public:
    // A failed load is not tried again: the instance is kept whatever initConfig returns.
    static BaseMonsterConfig* getInstance() { return loadOnce(_MonsterConfig); }

    BaseMonsterConfig() : BaseConfig("config/BaseMonster.xml") {}

    const MonsterInfo& getMonsterInfo(int id) const;
    // An unknown id gives 0, the same as a row whose head id is 0.
    int getMonsterHeadID(int id) const { return getMonsterInfo(id).nHeadId; }
    int getCommander(int id) const { return getMonsterInfo(id).nCommander; }

private:
    void readRows(const TiXmlElement& root) override;

    static inline BaseMonsterConfig* _MonsterConfig = nullptr;

    std::map<int, MonsterInfo> monsters_;
};
