/*
 * Reads the unit types into a list and looks them up by `type`. Columns with rules of their own go
 * through reader functions: the name is cut to a byte limit, and sound lists are split into
 * numbers.
 */
#include "config/UnitConfig.h"

#include "config/Lookup.h"
#include "config/RowFormat.h"
#include "tools/ToolsForLua.h"

namespace {

/// Reads sound ids such as "3_7_12".
template <auto Member>
void readSounds(CorpsUnit& unit, const char* text) {
    // "3_7_12" appends 3, 7 and 12. Nothing is cleared first, since each row starts from a fresh
    // record with empty lists.
    std::vector<std::string> ids;
    ToolsForLua::StringSplit(text, '_', ids);
    for (const std::string& id : ids) (unit.*Member).push_back(config::toInt(id.c_str()));
}

}  // namespace

void UnitConfig::readRows(const TiXmlElement& root) {
    static const config::RowFormat<CorpsUnit> format{
        .unknownLabel = " ->Name = ",
        .attributes =
            {
                {"type", &CorpsUnit::type},
                {"name", config::cutText<&CorpsUnit::name, CorpsUnit::kMaxNameBytes>},
                {"isBuilding", &CorpsUnit::isBuilding},
                {"formation", &CorpsUnit::formation},
                {"zformation", &CorpsUnit::zformation},
                {"sformation", &CorpsUnit::sformation},
                {"rangedTroop", &CorpsUnit::rangedTroop},
                {"memberNum", &CorpsUnit::memberNum},
                {"space", &CorpsUnit::space},
                {"chartletID", &CorpsUnit::chartletID},
                {"ammotype", &CorpsUnit::ammotype},
                {"attactSpeed", &CorpsUnit::attactSpeed},
                {"fireTime", &CorpsUnit::fireTime},
                {"fireHeight", &CorpsUnit::fireHeight},
                {"ammoSpeed", &CorpsUnit::ammoSpeed},
                {"coefficient", &CorpsUnit::coefficient},
                {"icon", &CorpsUnit::icon},
                {"VDie", readSounds<&CorpsUnit::VDie>},
                {"VAttact", readSounds<&CorpsUnit::VAttact>},
                {"VMove", readSounds<&CorpsUnit::VMove>},
                {"Magnification", config::narrowedDouble<&CorpsUnit::Magnification>},
            },
    };
    units_ = format.readList(config::childrenOf(root));
}

const CorpsUnit& UnitConfig::getItemUnit(int type) const {
    const CorpsUnit* unit = config::find(units_, &CorpsUnit::type, type);
    // The condition groups as `(unit || units_.empty())`: a hit passes through `orCleared`, a miss
    // in an empty table gives the cleared record, and a miss in a filled table gives the first
    // row. The `empty()` test keeps `front()` from running on an empty vector.
    return unit || units_.empty() ? config::orCleared(unit) : units_.front();
}

void CorpsUnit::clear() {
    // The two kept fields are saved in a fresh record before the assignment overwrites this one.
    CorpsUnit cleared;
    cleared.name = name;
    cleared.isBuilding = isBuilding;
    *this = cleared;
}
