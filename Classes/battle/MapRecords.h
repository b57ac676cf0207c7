#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The records of a battle map file. A member named `valueN` has a place in the file but no meaning to the scene.

/// A stronghold.
struct PitchPointVO {
    int32_t value1 = -1;
    int32_t value2 = -1;
    std::vector<int32_t> entries;
    int32_t value3 = -1;
    int32_t value4 = 0;
    uint8_t value5 = 0;
    int32_t value6 = 0;
};

/// One curve of a road.
struct PathVO {
    int32_t id = 0;
    double value = 0;
    int32_t flag = -1;
    /// Into the map's points. Three at a time make a quadratic Bezier segment, whose end starts the next.
    std::vector<int32_t> pointIndexes;
};

struct RoadVO {
    int32_t value1 = -1;
    int32_t value2 = -1;
    std::vector<PathVO> paths;
};

/// A line along which the simulation marches troops.
struct WayVO {
    int32_t id = -1;
    std::string name;
    std::vector<int32_t> cells;
};

/// A place inside a tile, in quarter cells: x goes with the row and y with the column.
struct Point_INT {
    int32_t x = -1;
    int32_t y = -1;
};

/// One cell of the grid.
struct TileVO {
    uint8_t type = 255;  ///< The terrain code.
    int32_t value = -1;
    /// Where the picture covers the troops.
    std::array<std::vector<Point_INT>, 3> points;
};

/// A point in picture pixels; y grows downward.
struct KsPoint {
    double x = -1;
    double y = -1;
};

/// A gate or another building.
struct BuildVo {
    /// The `gateId` of a building that the map does not have.
    static constexpr int32_t kNoGate = INT32_MIN;

    double x = -1;
    double y = -1;
    int32_t gateId = -1;
    int32_t cellIndex = -1;
    int32_t buildValue = 0;
    bool isSet = false;  ///< The gate is shown broken and will not change again.
};
