// A map file, as the battle scene reads it.

#include "Fuzz.h"
#include "battle/MapData.h"
#include "battle/Maps.h"

void fuzz::run(std::string_view input) {
    MapData map;
    map.initWithData({reinterpret_cast<const uint8_t*>(input.data()), input.size()});
    // The results are dropped; the calls matter because their arguments come from the map just
    // read.
    for (const KsPoint& point : map.getPoints()) map.scalePoint(point);
    for (const BuildVo& build : map.getBuilds()) {
        map.getBuild(build.cellIndex);
        map.getPathTypeWithIndex(build.cellIndex);
    }
}

std::vector<std::string> fuzz::seeds() {
    builder::MapFile map = support::testMap();
    // Only the last two tiles stay, which keeps the seed short and lets more of the mutations hit
    // the other fields.
    map.tiles.erase(map.tiles.begin(), map.tiles.end() - 2);
    return {support::mapFile(map)};
}

void fuzz::mutate(std::string& input, Random& random) {
    mutateBytes(input, random);
}
