/*
 * Turns each child element of the XML root into one tip, in file order, and finds a tip by id with
 * a linear scan in which the first match wins.
 */
#include "config/LoadingConfig.h"

#include "config/Lookup.h"
#include "config/RowFormat.h"

void LoadingConfig::readRows(const TiXmlElement& root) {
    static const config::RowFormat<LoadingInfo> format{
        .unknownLabel = "LoadingConfig attribute->Name() = ",
        .attributes =
            {
                {"id", &LoadingInfo::id},
                {"str", &LoadingInfo::str},
            },
    };
    tips_ = format.readList(config::childrenOf(root));
}

const LoadingInfo& LoadingConfig::getLoadingInfoById(int id) const {
    return config::orCleared(config::find(tips_, &LoadingInfo::id, id));
}
