#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle-builder/ByteWriter.h"
#include "fight/map/CSupFightMap.h"

namespace builder {

/// The map index of a cell.
constexpr int32_t indexOf(Points cell) {
    return cell.x * CSupFightMap::kGridCells + cell.y;
}

/// A ".svrmap" file with all ten sections. The simulation uses `lines` and the terrain and value of `tiles`; the battle
/// scene also the tiles' points, the picture and the buildings; the map editor alone the rest.
struct MapFile {
    /// In the pixels of the picture, y downward.
    struct PicturePoint {
        double x = 0;
        double y = 0;
    };

    struct Stronghold {
        int32_t value1 = -1;
        uint8_t value2 = 255;
        std::vector<int32_t> list{};
        int32_t value3 = -1;
        int32_t value4 = 0;
        uint8_t value5 = 0;
        int32_t value6 = 0;
    };

    /// Quadratic Bezier segments through `MapFile::points`, three indexes at a time with overlap.
    struct Path {
        int32_t id = -1;
        double value = 0;
        uint8_t flag = 255;
        std::vector<int32_t> pointIndexes{};
    };

    /// A road as it is drawn.
    struct Road {
        int32_t value1 = -1;
        int32_t value2 = -1;
        std::vector<Path> paths{};
    };

    /// A road as units walk it: the map indexes of its waypoints.
    struct Line {
        int32_t id = 0;
        std::string name{};
        std::vector<int32_t> cells{};
    };

    struct Tile {
        Terrain terrain = Terrain::Blocked;
        int32_t value = 0;
        std::array<std::vector<Points>, 3> points{};  ///< The overlay, in quarter cells.
    };

    struct Building {
        PicturePoint position{};
        int32_t cellIndex = 0;
        int32_t gateId = 0;
        int32_t buildValue = 0;
    };

    std::vector<Stronghold> strongholds{};
    std::vector<Road> roads{};
    std::vector<Line> lines{};
    std::vector<Tile> tiles{};  ///< By map index; cells beyond the last tile are blocked.
    std::vector<double> values{};
    std::vector<PicturePoint> points{};
    std::array<int32_t, 2> integers{};
    std::string picturePath{};
    std::array<double, 2> doubles{};
    std::vector<Building> buildings{};

    /// The tile of a cell; `tiles` grows to hold it.
    Tile& tile(Points cell);
    void set(Points cell, Terrain terrain, int32_t value = 0);
    /// Sets the terrain of a rectangle, both corners included.
    void fill(Points first, Points last, Terrain terrain);
    void addLine(int32_t id, const std::vector<Points>& waypoints);

    Bytes bytes() const;
};

}  // namespace builder
