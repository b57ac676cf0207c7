/*
 * Loads the values of the military offices into a list and finds one of them by type and level
 * together.
 */
#include "config/ArmyOfficeConfig.h"

#include "config/Lookup.h"
#include "config/RowFormat.h"

void ArmyOfficeConfig::readRows(const TiXmlElement& root) {
    static const config::RowFormat<Military> format{
        .attributes =
            {
                {"MilitaryLevel", &Military::MilitaryLevel},
                {"MilitaryType", &Military::MilitaryType},
                {"MilitaryAttract", &Military::MilitaryAttract},
                {"MilitaryDefense", &Military::MilitaryDefense},
                {"MilitaryNumber", &Military::MilitaryNumber},
                {"MilitaryCost", &Military::MilitaryCost},
                {"deleted", &Military::deleted},
            },
    };
    // The assignment drops the rows of an earlier load, so nothing has to be cleared first.
    offices_ = format.readList(config::sheetRowsOf(root));
}

const Military& ArmyOfficeConfig::getMilitaryInfo(int type, int level) const {
    // The result is cast away because the lookup goes on either way. Both limits are inclusive:
    // type 5 passes and type 6 is reported.
    static_cast<void>(ENGINE_CHECK(type <= kMaxType && level <= kMaxLevel, "getMilitaryInfo:parameter wrong"));
    return config::orCleared(config::findIf(offices_, [&](const Military& office) {
        return office.MilitaryType == type && office.MilitaryLevel == level;
    }));
}
