/*
 * Reads the fights from the grandchildren of the XML root and answers queries with linear scans in
 * file order. Several columns are packed lists of the form "a/b;a/b", which stay text and are
 * parsed anew by each query that needs them. `getTeamIDandSthID` goes from a fight to what it can
 * yield, and `getCheckpointListByBaseID` goes the other way, from an item to the fights that award
 * it.
 */
#include "config/SceneInfoConfig.h"

#include <algorithm>

#include "config/Lookup.h"
#include "config/RowFormat.h"

namespace {

/// The b of each entry of "a/b;a/b"; 0 for an entry that has none.
std::vector<int32_t> secondNumbers(const std::string& list) {
    std::vector<int32_t> numbers;
    for (const std::string& entry : config::splitTokens(list, ";")) {
        const std::vector<std::string> parts = config::splitTokens(entry, "/");
        // An entry without a "/" still takes a place in the result, because generals and drop
        // values are matched by position: "1/20;3;4/50" gives 20, 0, 50.
        numbers.push_back(parts.size() > 1 ? config::toInt(parts[1].c_str()) : 0);
    }
    return numbers;
}

// An id of 0 counts as no entry. Generals and items are collected in the same vector, so an item
// whose id is already there as a general's is not added again.
bool isNewId(int32_t id, const std::vector<int32_t>& ids) {
    return id != 0 && std::ranges::find(ids, id) == ids.end();
}

void addDroppedGenerals(const SceneInfoItem& fight, std::vector<int32_t>& ids) {
    const std::vector<int32_t> generals = secondNumbers(fight.szNpcID);
    const std::vector<int32_t> drops = secondNumbers(fight.szDieDropFactor);
    // The shorter list sets the limit, so a general without a drop value is left out. Generals 7,
    // 8, 9 with drop values 0, 5 add only 8.
    for (size_t i = 0; i < std::min(generals.size(), drops.size()); ++i) {
        if (drops[i] == 0 || !isNewId(generals[i], ids)) continue;
        if (!ids.empty()) LOG_INFO("人_getsthID.push_back(%d);", generals[i]);
        ids.push_back(generals[i]);
    }
}

void addAwardItems(const SceneInfoItem& fight, std::vector<int32_t>& ids) {
    for (const int32_t item : secondNumbers(fight.szFightAwardItem)) {
        if (!isNewId(item, ids)) continue;
        if (!ids.empty()) {
            LOG_INFO("getsthID.size() == %zu,vec_cout == %zu", ids.size(), ids.size());
            LOG_INFO("物_getsthID.push_back(%d);", item);
        }
        ids.push_back(item);
    }
}

}  // namespace

void SceneInfoConfig::readRows(const TiXmlElement& root) {
    static const config::RowFormat<SceneInfoItem> format{
        .keyFromName = &SceneInfoItem::nFightID,
        .unknownLabel = " ScenetInfoConfig::attribute -> ",
        .attributes =
            {
                {"szFightName", &SceneInfoItem::szFightName},
                {"nChapterID", &SceneInfoItem::nChapterID},
                {"nFightMapID", &SceneInfoItem::nFightMapID},
                {"nOpenLevl", &SceneInfoItem::nOpenLevl},
                {"nOpenPreFightID", &SceneInfoItem::nOpenPreFightID},
                {"nCanAttackNum", &SceneInfoItem::nCanAttackNum},
                {"nNeedPhysical", &SceneInfoItem::nNeedPhysical},
                {"nFightTime", &SceneInfoItem::nFightTime},
                {"szNpcID", &SceneInfoItem::szNpcID},
                {"szWalkLine", &SceneInfoItem::szWalkLine},
                {"szDieDropFactor", &SceneInfoItem::szDieDropFactor},
                {"szMonsterAI", &SceneInfoItem::szMonsterAI},
                {"nWallDefense", &SceneInfoItem::nWallDefense},
                {"nCampTroops", &SceneInfoItem::nCampTroops},
                {"nFightAwardExp", &SceneInfoItem::nFightAwardExp},
                {"nFightAwardGold", &SceneInfoItem::nFightAwardGold},
                {"nFightAwardRmbGold", &SceneInfoItem::nFightAwardRmbGold},
                {"szFightAwardItem", &SceneInfoItem::szFightAwardItem},
                {"deleted", &SceneInfoItem::deleted},
            },
    };
    fights_ = format.readList(config::sheetRowsOf(root));
}

const SceneInfoItem& SceneInfoConfig::findFight(int fightId) const {
    return config::orCleared(config::find(fights_, &SceneInfoItem::nFightID, fightId));
}

// The text belongs to the stored row, so the pointer must not outlive this config's rows. An
// unknown id gives an empty string, not null.
const char* SceneInfoConfig::getFightName(int fightId) const {
    return findFight(fightId).szFightName.c_str();
}

SceneInfoItem SceneInfoConfig::getSceneInfoItemByFightID(int fightId) const {
    return findFight(fightId);
}

SceneInfoItem SceneInfoConfig::getSceneInfoByChapterIDandPreFightID(int chapterId, int preFightId) const {
    // If several fights of the chapter name the same predecessor, the first in file order is
    // taken.
    const SceneInfoItem* found = config::findIf(fights_, [&](const SceneInfoItem& row) {
        return row.nChapterID == chapterId && row.nOpenPreFightID == preFightId;
    });
    // The chapter is changed in a copy, since the cleared row is shared by all misses.
    SceneInfoItem fight = config::orCleared(found);
    if (!found) fight.nChapterID = kNoChapter;
    return fight;
}

std::vector<int32_t> SceneInfoConfig::getTeamIDandSthID(int fightId) const {
    const SceneInfoItem& fight = findFight(fightId);
    std::vector<int32_t> ids;
    addDroppedGenerals(fight, ids);
    addAwardItems(fight, ids);
    return ids;
}

std::vector<const SceneInfoItem*> SceneInfoConfig::getCheckpointListByBaseID(int id) const {
    std::vector<const SceneInfoItem*> matches;
    for (const SceneInfoItem& fight : fights_) {
        // Unlike in `getTeamIDandSthID`, an entry counts only when a ";" closes it, and by its last number.
        int32_t number = 0;
        for (const char character : fight.szFightAwardItem) {
            // The comparison must come before the reset. In "1/20;3/40;" the "/" discards 1, the
            // first ";" compares 20 and then clears it, and the last ";" compares 40.
            if (character == ';' && number == id) matches.push_back(&fight);
            if (character == ';' || character == '/') number = 0;
            if (config::isDigit(character)) number = config::appendDigit(number, character);
        }
    }
    // The pointers lead into `fights_` and hold only as long as its rows do.
    return matches;
}

void SceneInfoConfig::Split(const char* text, const char* delimiters, std::vector<std::string>& pieces) {
    config::appendTokens(text, delimiters, pieces);
}
