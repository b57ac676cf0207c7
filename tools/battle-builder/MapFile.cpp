/*
 * Builds a battle map in memory and writes it as the binary sections of a map file. `set`, `fill`
 * and `addLine` edit the tiles and lines, and `bytes` then writes every section through the
 * `write` overload of its record type. The order of the fields in those overloads is the file
 * format.
 */
#include "battle-builder/MapFile.h"

namespace builder {
namespace {

constexpr size_t kLineNameBytes = 54;

void write(ByteWriter& out, const MapFile::Stronghold& stronghold) {
    // The count stands two fields ahead of its entries, so `ByteWriter::list`, which writes them
    // together, does not fit.
    out.put(static_cast<int32_t>(stronghold.list.size()), stronghold.value1, stronghold.value2, stronghold.list,
            stronghold.value3, stronghold.value4, stronghold.value5, stronghold.value6);
}

void write(ByteWriter& out, const MapFile::Road& road) {
    out.put(road.value1, road.value2);
    out.list(road.paths, [&](const MapFile::Path& path) {
        out.put(path.id, path.value, path.flag);
        out.list(path.pointIndexes);
    });
}

void write(ByteWriter& out, const MapFile::Line& line) {
    out.put(line.id);
    out.text(line.name, kLineNameBytes);
    out.list(line.cells);
}

void write(ByteWriter& out, const MapFile::Tile& tile) {
    out.put(tile.terrain, tile.value);
    for (const auto& points : tile.points) out.list(points, [&](Points point) { out.put(point.x, point.y); });
}

void write(ByteWriter& out, MapFile::PicturePoint point) {
    out.put(point.x, point.y);
}

void write(ByteWriter& out, const MapFile::Building& building) {
    write(out, building.position);
    out.put(building.cellIndex, building.gateId, building.buildValue);
}

}  // namespace

// Growing fills the skipped cells with blocked tiles and may move all tiles, so a returned
// reference lasts only until the next growth. A y of `kGridCells` or more would land in a later
// column.
MapFile::Tile& MapFile::tile(Points cell) {
    const auto index = static_cast<size_t>(indexOf(cell));
    if (index >= tiles.size()) tiles.resize(index + 1);
    return tiles[index];
}

void MapFile::set(Points cell, Terrain terrain, int32_t value) {
    tile(cell).terrain = terrain;
    tile(cell).value = value;
}

// Goes through `set`, which also resets each value to 0, so cells with a terrain or value of their
// own must be set after the fill.
void MapFile::fill(Points first, Points last, Terrain terrain) {
    for (int32_t x = first.x; x <= last.x; ++x) {
        for (int32_t y = first.y; y <= last.y; ++y) set({x, y}, terrain);
    }
}

void MapFile::addLine(int32_t id, const std::vector<Points>& waypoints) {
    Line& line = lines.emplace_back(Line{.id = id});
    for (const Points cell : waypoints) line.cells.push_back(indexOf(cell));
}

Bytes MapFile::bytes() const {
    ByteWriter out;
    const auto section = [&](const auto& records) {
        out.list(records, [&](const auto& record) { write(out, record); });
    };
    section(strongholds);
    section(roads);
    section(lines);
    section(tiles);
    out.list(values);
    section(points);
    // These three parts carry no 32-bit count: both arrays have a fixed size, and the path has a
    // 16-bit length in front.
    out.put(integers, static_cast<uint16_t>(picturePath.size()), picturePath, doubles);
    section(buildings);
    return out.bytes;
}

}  // namespace builder
