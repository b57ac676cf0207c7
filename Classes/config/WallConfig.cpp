/*
 * Loads the wall table into nested maps, from wall key to piece id to piece, and answers lookups
 * from them. Each reading clears the table first, so nothing of an earlier one remains.
 */
#include "config/WallConfig.h"

#include "config/Lookup.h"
#include "config/RowFormat.h"

namespace {

void readDeviationX(WallInfo& piece, const char* text) {
    piece.deviationX = static_cast<float>(config::toInt(text));
}

// The sign is flipped here: 12 in the file is stored as -12. Negating in 64 bits keeps the lowest
// 32-bit value from overflowing.
void readDeviationY(WallInfo& piece, const char* text) {
    piece.deviationY = static_cast<float>(-int64_t{config::toInt(text)});
}

}  // namespace

void WallConfig::readRows(const TiXmlElement& root) {
    static const config::RowFormat<WallInfo> format{
        .unknownLabel = "WallConfig attribute->Name() = ",
        .attributes =
            {
                {"id", &WallInfo::id},
                {"deviationX", readDeviationX},
                {"deviationY", readDeviationY},
                {"face", &WallInfo::face},
            },
    };
    walls_.clear();
    for (const TiXmlElement* wall : config::childrenOf(root)) {
        // Assigning replaces all pieces of an earlier wall with the same key; the two are not
        // merged.
        walls_[config::groupKeyOf(*wall, 0)] =
            format.readMap(config::childrenOf(*wall), &WallInfo::id, config::Keep::Last);
    }
}

const WallConfig::Pieces& WallConfig::getWallInfoMap(int wallId) const {
    return config::orCleared(config::find(walls_, wallId));
}

const WallInfo& WallConfig::getWallInfo(int wallId, int id) const {
    return config::orCleared(config::find(getWallInfoMap(wallId), id));
}

void WallConfig::showWallInfoMap(int wallId) const {
    for (const auto& [id, piece] : getWallInfoMap(wallId)) {
        LOG_INFO("Wall info:wallId=%d,id=%d,deviationX=%g,deviationY=%g", wallId, id, piece.deviationX,
                 piece.deviationY);
    }
}
