#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/BaseConfig.h"
#include "config/ChapterInfoConfig.h"

/// One fight of the campaign.
struct SceneInfoItem {
    int32_t nFightID = 0;
    std::string szFightName;
    int32_t nChapterID = -1;
    int32_t nFightMapID = -1;
    int32_t nOpenLevl = -1;
    int32_t nOpenPreFightID = -1;
    int32_t nCanAttackNum = -1;
    int32_t nNeedPhysical = -1;
    int32_t nFightTime = -1;
    std::string szNpcID;  ///< "a/b;a/b", each b a general's id.
    std::string szWalkLine;
    std::string szDieDropFactor;  ///< Likewise, each b the drop value of the general at the same position.
    std::string szMonsterAI;
    int32_t nWallDefense = -1;
    int32_t nCampTroops = -1;
    int32_t nFightAwardExp = -1;
    int32_t nFightAwardGold = -1;
    int32_t nFightAwardRmbGold = -1;
    std::string szFightAwardItem;  ///< Likewise, each b an item's id.
    int32_t deleted = -1;

    void clear() { *this = {}; }
};

/// The campaign's fights.
class SceneInfoConfig final : public BaseConfig {
public:
    /// Reads the file anew; null when it does not load.
    static SceneInfoConfig* create() { return loadAutoreleased<SceneInfoConfig>(); }

    SceneInfoConfig() : BaseConfig("config/Scene_Info.xml") {}

    const char* getFightName(int fightId) const;
    SceneInfoItem getSceneInfoItemByFightID(int fightId) const;
    /// The fight that winning `preFightId` opens; when there is none, its chapter is `kNoChapter`.
    SceneInfoItem getSceneInfoByChapterIDandPreFightID(int chapterId, int preFightId) const;
    /// What a fight can yield: the generals that drop, then the award items, each id once.
    std::vector<int32_t> getTeamIDandSthID(int fightId) const;
    /// The fights that award the item, each as often as it lists the item.
    std::vector<const SceneInfoItem*> getCheckpointListByBaseID(int id) const;

    /// Appends the non-empty pieces between the delimiters.
    static void Split(const char* text, const char* delimiters, std::vector<std::string>& pieces);

private:
    void readRows(const TiXmlElement& root) override;
    const SceneInfoItem& findFight(int fightId) const;

    std::vector<SceneInfoItem> fights_;
};
