/*
 * Loads what each level needs and brings into a list, and finds a row by its level. The level is
 * the row's key and is set through keyFromName, not by an entry among the attributes.
 */
#include "config/ExpConfig.h"

#include "config/Lookup.h"
#include "config/RowFormat.h"

void ExpConfig::readRows(const TiXmlElement& root) {
    static const config::RowFormat<nLevelExp> format{
        .keyFromName = &nLevelExp::nLevel,
        .unknownLabel = "ExpConfig attribute->Name() = ",
        .attributes =
            {
                {"i64NeedExp", &nLevelExp::i64NeedExp},
                {"i64GeneralNeedExp", &nLevelExp::i64GeneralNeedExp},
                {"nSpirit", &nLevelExp::nSpirit},
                {"nCommand", &nLevelExp::nCommand},
                {"nFriendNum", &nLevelExp::nFriendNum},
                {"nProvideExp", &nLevelExp::nProvideExp},
                {"nRevenue", &nLevelExp::nRevenue},
                {"deleted", &nLevelExp::deleted},
            },
    };
    levels_ = format.readList(config::sheetRowsOf(root));
}

const nLevelExp& ExpConfig::getNLevelExp(int level) const {
    // For an unknown level nLevel is 0 and the other fields are -1, so a needed experience of -1
    // means that there is no such row.
    return config::orCleared(config::find(levels_, &nLevelExp::nLevel, level));
}
