#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "fight/base/FightMath.h"
#include "fight/base/FightTypes.h"
#include "fight/map/KnownPaths.h"

/// The ground of a cell. Every code but `Blocked` can be walked on, named here or not.
enum class Terrain : uint8_t {
    Blocked = 0,
    Plain = 1,
    Forest = 2,
    Hills = 3,
    Town = 4,
    Water = 5,
    Pass = 6,
    PlayerCity = 8,
    PlayerGateSite = 9,
    PlayerStronghold = 10,
    PlayerSidePosition = 11,
    PlayerSideGateSite = 12,
    EnemyCity = 14,
    EnemyGate = 15,
    EnemyStronghold = 16,
    EnemySidePosition = 17,
    EnemySideGate = 18,
    GuardPost = 19,
};

/// A size in pixels, or in rows (width) and columns (height).
struct SupMapSize {
    int32_t nWidth = 0;
    int32_t nHeight = 0;
};

/// One cell of the grid.
struct CSupMapCellinfo {
    Terrain nTerrain = Terrain::Blocked;
    bool bOccupied = false;
    int32_t nTileValue = 0;  ///< The line of a stronghold, or the map index of the gate that a guard post serves.
};

/// A road (line): the map indexes of its waypoints in walking order.
struct stRoadsStrongHold {
    int32_t nID = 0;
    std::string szName;
    std::vector<int32_t> listCell;
};

/// A cell whose terrain belongs to a side, such as the site of a building.
struct stMonsterInfo {
    int nSide = 0;
    Terrain nKind{};
    int32_t nCellIndex = 0;
    int32_t nValue = 0;
};

/// A post from which archers guard the gate on the cell of index `nValue`.
struct stGateGuard {
    int32_t nCellIndex = 0;
    int32_t nValue = 0;
};

/// The ground of a battle: a grid of cells with terrain and occupancy, and the roads across it. Every operation
/// accepts cells outside the grid; they are blocked and never occupied.
class CSupFightMap {
public:
    static constexpr int32_t kCellPixels = 48;
    static constexpr int32_t kGridCells = 90;

    CSupFightMap(int32_t mapID, const char* name);

    /// Builds the map of a ".svrmap" file; null when the bytes end before the part that the simulation needs.
    static std::unique_ptr<CSupFightMap> fromFile(int32_t mapID, std::span<const uint8_t> bytes);

    /// Makes a grid of blocked cells.
    void IniMapCell(int32_t rows, int32_t columns);

    /// Readies the map for a battle: frees every cell and lists the sides' cells and the guard posts. The terrain does
    /// not change once it is read, so the lists are made by the first battle on the map and kept for the others.
    /// The paths found in the battle before are forgotten.
    void scanTerrain();

    int32_t rows() const { return stCellSize.nWidth; }
    int32_t columns() const { return stCellSize.nHeight; }
    const stRoadsStrongHold* findRoad(int32_t id) const;

    int32_t GetMapIndex(Points cell) const { return wrapAdd(wrapMul(cell.x, columns()), cell.y); }
    Points AnalysisMapIndex(int32_t index) const;

    /// Null outside the grid.
    const CSupMapCellinfo* GetSuperMapCellInfo(Points cell) const {
        return contains(cell) ? &pCells[GetMapIndex(cell)] : nullptr;
    }

    Terrain GetMapCellType(Points cell) const {
        const CSupMapCellinfo* info = GetSuperMapCellInfo(cell);
        return info ? info->nTerrain : Terrain::Blocked;
    }

    /// Whether the cell is marked as occupied.
    bool GetMapCellWalkType(Points cell) const {
        const CSupMapCellinfo* info = GetSuperMapCellInfo(cell);
        return info && info->bOccupied;
    }

    bool GetCanWalk(Points cell, bool avoidOccupied) const {
        return GetMapCellType(cell) != Terrain::Blocked && !(avoidOccupied && GetMapCellWalkType(cell));
    }

    /// One mark per cell, however many units stand on it: the first to leave frees it.
    void SetMapCellObjet(Points cell, bool occupied);

    /// A length in pixels as the nearest number of cells.
    static int32_t GetCellNumByDirection(int32_t pixels) { return wrapAdd(pixels, kCellPixels / 2) / kCellPixels; }

    /// The squares are summed in single precision and the root is taken in double, as on the server.
    static int32_t GetDistanceByPixel(Points from, Points to) {
        const auto dx = static_cast<float>(wrapSub(from.x, to.x));
        const auto dy = static_cast<float>(wrapSub(from.y, to.y));
        const double distance = std::sqrt(static_cast<double>(dx * dx + dy * dy));
        return static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(distance), INT32_MAX));
    }

    /// Whether `GetDistanceByPixel(from, to) <= range`, without the root. The sum of squares is a whole number in
    /// single precision, and the root of a whole number below (range + 1)^2 rounds down to at most `range`, as long as
    /// that square is exact in double precision with room to spare. Longer ranges take the root.
    static bool isWithinPixels(Points from, Points to, int32_t range) {
        if (range < 0) return false;
        if (range >= kLongestRangeWithoutRoot) return GetDistanceByPixel(from, to) <= range;
        const double bound = static_cast<double>(range) + 1;
        return static_cast<double>(squaredPixels(from, to)) < bound * bound;
    }

    /// Whether the test of `isWithinPixels` for this range may compare squares: any range from 0 to far beyond what the
    /// tables give a unit.
    static bool comparesSquares(int32_t range) { return range >= 0 && range < kLongestRangeWithoutRoot; }

    /// d x d + e x e of `GetDistanceByPixel`, summed in single precision as there.
    static float squaredPixels(Points from, Points to) {
        const auto dx = static_cast<float>(wrapSub(from.x, to.x));
        const auto dy = static_cast<float>(wrapSub(from.y, to.y));
        return dx * dx + dy * dy;
    }

    /// For a range that `comparesSquares`: the sums of squares strictly below this are those of `isWithinPixels`.
    /// Its bound (range + 1)^2 is exact in double precision; the least single that is not below it leaves the same
    /// singles below it, so the test can stay in single precision.
    static float squaredBound(int32_t range) {
        const double bound = (static_cast<double>(range) + 1) * (static_cast<double>(range) + 1);
        const auto single = static_cast<float>(bound);
        return static_cast<double>(single) < bound ? std::nextafter(single, INFINITY) : single;
    }

    /// The distance of two cells in pixels.
    static int32_t GetDistanceByPoint(Points from, Points to) {
        return GetDistanceByPixel(PointChangePointPixel(from), PointChangePointPixel(to));
    }

    /// Whether the step between two cells is diagonal.
    static bool GetMapNextDirection(Points from, Points to) { return from.x != to.x && from.y != to.y; }

    /// The pixel at the centre of a cell.
    static Points PointChangePointPixel(Points cell) { return {centreOf(cell.x), centreOf(cell.y)}; }

    /// The cell that holds a pixel.
    static Points PointPixelChangePoint(Points pixel) { return {cellOf(pixel.x), cellOf(pixel.y)}; }

    SupMapSize stPixelSize;
    SupMapSize stCellSize;
    int32_t nMapID;
    std::array<char, 47> szMapName{};
    std::vector<stRoadsStrongHold> listRoadStrongHold;
    std::vector<stGateGuard> vecGateGuard;  ///< In ascending map index.
    /// Row by row. Their terrain is read by the first search after `IniMapCell`, and then kept, as it never changes.
    std::vector<CSupMapCellinfo> pCells;
    std::vector<stMonsterInfo> listSpecial;  ///< In ascending map index.

private:
    friend class CAStar;

    static constexpr int32_t kLongestRangeWithoutRoot = 1 << 25;

    void listSites();
    void freeAllCells();

    bool contains(Points cell) const { return cell.x >= 0 && cell.x < rows() && cell.y >= 0 && cell.y < columns(); }

    static int32_t centreOf(int32_t cell) { return wrapAdd(wrapMul(cell, kCellPixels), kCellPixels / 2); }
    static int32_t cellOf(int32_t pixel) { return pixel >= 0 ? pixel / kCellPixels : (pixel + 1) / kCellPixels - 1; }

    /// Kept by the path search, which is why these may change on a map that the battle only reads.
    mutable KnownPaths crossingPaths_;
    /// The search's grid: the cells, row by row, with a border of blocked cells around, so that every cell of the map
    /// has its eight neighbours in it. By cell, the cost below which a way into it is worth a note: none for a blocked
    /// cell, and between searches any for a walkable one. A search notes an open cell's cost so far, to take only a
    /// cheaper way, and a closed cell's cost as its complement, below zero, to take none. Empty until the first search.
    mutable std::vector<int32_t> pathLimits_;

    bool sitesListed_ = false;
    /// The cells marked since the battle began, so that the next one frees only those; when there are as many as
    /// cells, it frees them all.
    std::vector<int32_t> markedCells_;
};
