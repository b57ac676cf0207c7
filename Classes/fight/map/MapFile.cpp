/*
 * Builds a battle map from the bytes of a map file in one forward pass. The helpers each take the
 * reader past one or more sections, storing what the battle needs and skipping the rest, so they
 * must run in the file's order. When one answers false, the chain of && stops and the half-filled
 * map is dropped.
 */
#include <algorithm>

#include "fight/base/FightReader.h"
#include "fight/map/CSupFightMap.h"

// A map file has ten sections. The simulation keeps the roads of the third and the terrain of the fourth, insists on
// the first seven and leaves the rest to the battle scene.

namespace {

constexpr size_t kByte = 1;
constexpr size_t kInt = 4;
constexpr size_t kDouble = 8;

constexpr size_t kRoadNameBytes = 54;
constexpr size_t kRoadNameLength = 52;
constexpr int kPointListsPerTile = 3;
constexpr int32_t kPicturePixels = 2048;

bool skipStrongholds(FightReader& reader) {
    return reader.forEachEntry([&] {
        int32_t listSize = 0;
        // Five fixed bytes lie between the count and its entries, so the count is held until they
        // are passed.
        return reader.read(listSize) && reader.skip(kInt + kByte) && reader.skipEntries(listSize, kInt) &&
               reader.skip(kInt + kInt + kByte + kInt);
    });
}

bool skipCurves(FightReader& reader) {
    const auto skipPath = [&] { return reader.skip(kInt + kDouble + kByte) && reader.skipList(kInt); };
    return reader.forEachEntry([&] { return reader.skip(kInt + kInt) && reader.forEachEntry(skipPath); });
}

bool readRoad(FightReader& reader, stRoadsStrongHold& road) {
    std::array<char, kRoadNameBytes> name{};
    if (!reader.read(road.nID, name)) return false;
    // A name with no zero among its first 52 bytes ends there; the last two bytes of the field are
    // never looked at.
    road.szName.assign(name.begin(), std::find(name.begin(), name.begin() + kRoadNameLength, '\0'));
    return reader.readList(road.listCell);
}

bool skipTilePoints(FightReader& reader) {
    for (int list = 0; list < kPointListsPerTile; ++list) {
        if (!reader.skipList(kInt + kInt)) return false;
    }
    return true;
}

bool readTiles(FightReader& reader, std::vector<CSupMapCellinfo>& cells) {
    size_t index = 0;
    return reader.forEachEntry([&] {
        CSupMapCellinfo cell;
        if (!reader.read(cell.nTerrain, cell.nTileValue)) return false;
        // Tiles beyond the grid are read but not kept; cells that a short list does not reach stay
        // as they were.
        if (index < cells.size()) cells[index++] = cell;
        // Dropped tiles have their points skipped too, or the next tile would be read from the
        // middle of them.
        return skipTilePoints(reader);
    });
}

bool skipValuesAndPoints(FightReader& reader) {
    return reader.skipList(kDouble) && reader.skipList(kDouble + kDouble) && reader.skip(kInt + kInt);
}

}  // namespace

std::unique_ptr<CSupFightMap> CSupFightMap::fromFile(int32_t mapID, std::span<const uint8_t> bytes) {
    auto map = std::make_unique<CSupFightMap>(mapID, "");
    // The grid is laid out first, because readTiles fills cells that are already there and adds
    // none.
    map->IniMapCell(kGridCells, kGridCells);
    map->stPixelSize = {kPicturePixels, kPicturePixels};

    FightReader reader(bytes);
    const bool complete = skipStrongholds(reader) && skipCurves(reader) &&
                          reader.readList(map->listRoadStrongHold, readRoad) && readTiles(reader, map->pCells) &&
                          skipValuesAndPoints(reader);
    return complete ? std::move(map) : nullptr;
}
