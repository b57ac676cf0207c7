/*
 * Maps each child of the XML root by its `baseid`; an unknown id gets a default record, whose
 * voice ids are 0.
 */
#include "config/PrelogueConfig.h"

#include "config/Lookup.h"
#include "config/RowFormat.h"

void PrelogueConfig::readRows(const TiXmlElement& root) {
    static const config::RowFormat<PrelogueInfo> format{
        .unknownLabel = "PrelogueConfig attribute->Name() = ",
        .attributes =
            {
                {"baseid", &PrelogueInfo::baseid},
                {"desTitle", &PrelogueInfo::desTitle},
                {"description", &PrelogueInfo::description},
                {"start", &PrelogueInfo::start},
                {"skill", &PrelogueInfo::skill},
                {"die", &PrelogueInfo::die},
                {"win", &PrelogueInfo::win},
            },
    };
    // A later row replaces an earlier one whole, so attributes that only the earlier row had go
    // back to their defaults.
    prologues_ = format.readMap(config::childrenOf(root), &PrelogueInfo::baseid, config::Keep::Last);
}

const PrelogueInfo& PrelogueConfig::getPrelogueInfo(int baseid) const {
    return config::orCleared(config::find(prologues_, baseid));
}
