/*
 * Turns the bytes of a battle map file into records. Each record's readOne() names its fields in
 * file order, and take() cuts their bytes off the front of what is left. After one failed take()
 * all later ones fail too, so isIntact() can be tested once at the end.
 */
#include "battle/MapFileReader.h"

#include <algorithm>
#include <bit>

#include "engine/base/ByteOrder.h"

namespace {

constexpr size_t kWayNameBytes = 54;

}  // namespace

std::span<const uint8_t> MapFileReader::take(size_t count) {
    intact_ = intact_ && count <= rest_.size();
    if (!intact_) return {};
    const auto taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
}

uint64_t MapFileReader::takeLittleEndian(size_t width) {
    const auto bytes = take(width);
    return engine::fromLittleEndian({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

int32_t MapFileReader::takeByte() {
    return static_cast<int32_t>(takeLittleEndian(1));
}

void MapFileReader::readOne(double& value) {
    value = std::bit_cast<double>(takeLittleEndian(sizeof value));
}

void MapFileReader::readOne(std::string& text) {
    uint16_t length = 0;
    read(length);
    const auto bytes = take(length);
    if (intact_) text.assign(bytes.begin(), bytes.end());
}

void MapFileReader::readOne(PitchPointVO& stronghold) {
    // Here alone, a count does not stand right before its list.
    int32_t entryCount = 0;
    read(entryCount, stronghold.value1);
    stronghold.value2 = takeByte();
    readEntries(stronghold.entries, entryCount);
    read(stronghold.value3, stronghold.value4, stronghold.value5, stronghold.value6);
}

void MapFileReader::readOne(PathVO& path) {
    read(path.id, path.value);
    // One byte in the file but 32 bits in the record, so read() would take three bytes too many.
    path.flag = takeByte();
    read(path.pointIndexes);
}

void MapFileReader::readOne(RoadVO& road) {
    read(road.value1, road.value2, road.paths);
}

void MapFileReader::readOne(WayVO& way) {
    read(way.id);
    const auto name = take(kWayNameBytes);
    // All 54 bytes are already taken, so the cells start at the same place however short the name
    // is; without a zero byte the name is all 54.
    way.name.assign(name.begin(), std::ranges::find(name, 0));
    read(way.cells);
}

void MapFileReader::readOne(Point_INT& point) {
    read(point.x, point.y);
}

void MapFileReader::readOne(TileVO& tile) {
    read(tile.type, tile.value, tile.points);
}

void MapFileReader::readOne(KsPoint& point) {
    read(point.x, point.y);
}

void MapFileReader::readOne(BuildVo& build) {
    // The file has cellIndex before gateId, the reverse of the struct, and does not hold isSet.
    read(build.x, build.y, build.cellIndex, build.gateId, build.buildValue);
}
