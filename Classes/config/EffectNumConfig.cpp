/*
 * Loads the effects into a map by ID, with the attributes taken from EffectNumInfo::kFields, so
 * that a field added there is read here without further change.
 */
#include "config/EffectNumConfig.h"

#include "config/Lookup.h"
#include "config/RowFormat.h"

void EffectNumConfig::readRows(const TiXmlElement& root) {
    static const config::RowFormat<EffectNumInfo> format{
        .unknownLabel = "EffectNumConfig attribute->Name() = ",
        .attributes = {std::begin(EffectNumInfo::kFields), std::end(EffectNumInfo::kFields)}};
    effects_ = format.readMap(config::sheetRowsOf(root), &EffectNumInfo::ID, config::Keep::Last);
}

const EffectNumInfo& EffectNumConfig::getEffectNumInfo(int id) const {
    return config::orCleared(config::find(effects_, id));
}
