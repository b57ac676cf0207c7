#include "fight/map/CAStar.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <optional>
#include <span>
#include <utility>

#include "fight/map/CSupFightMap.h"

namespace {

constexpr int32_t kStraightCost = 10;
constexpr int32_t kDiagonalCost = 14;
constexpr int32_t kIDsPerRow = 1000;
/// The cost limits of cells that the search has not reached: any way into a walkable one is worth a note, and none
/// into a blocked one.
constexpr int32_t kUnreached = INT32_MAX;
constexpr int32_t kBlocked = INT32_MIN;

/// The three by three cells around a cell, row by row and column by column: the neighbour bits, as the server visits
/// them. Bit 3 (dx + 1) + (dy + 1) is the step (dx, dy); the diagonal steps are the even bits but the centre's.
constexpr std::array<Points, 9> kNeighbours{
    {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 0}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};
constexpr uint8_t kCentreBit = 4;

int32_t fewestSteps(Points from, Points to) {
    return std::max(std::abs(from.x - to.x), std::abs(from.y - to.y));
}

}  // namespace

bool CAStar::FindPathByIndex(Points start, Points target, const CSupFightMap& map, std::vector<Points>& path,
                             Occupied occupied) {
    return search(start, target, map, &path, INT32_MAX, occupied);
}

bool CAStar::FindPathCheckDistance(Points start, Points target, const CSupFightMap& map, std::vector<Points>* path,
                                   int32_t maxPixels, Occupied occupied) {
    return search(start, target, map, path, maxPixels / CSupFightMap::kCellPixels, occupied);
}

int32_t CAStar::GetNowCountID(Points cell) {
    return wrapAdd(wrapMul(cell.x, kIDsPerRow), cell.y);
}

int32_t CAStar::GetnValueH(Points from, Points to) {
    return (std::abs(from.x - to.x) + std::abs(from.y - to.y)) * kStraightCost;
}

bool CAStar::search(Points start, Points target, const CSupFightMap& map, std::vector<Points>* path, int32_t maxSteps,
                    Occupied occupied) {
    if (start == target || !map.GetCanWalk(start, false) || !map.GetCanWalk(target, false)) return false;
    // No path takes fewer steps than this, so a search that could only be refused for its length is not made.
    if (fewestSteps(start, target) > maxSteps) return false;

    const std::span<const Points> found = pathOf(start, target, map, occupied);
    if (found.empty() || found.size() - 1 > static_cast<size_t>(maxSteps)) return false;
    if (path) path->assign(found.begin(), found.end());
    return true;
}

/// The steps are followed back from the target by the neighbour bit noted on each cell, which needs neither a pointer
/// per cell nor a division to find a parent's cell; the start is the one cell reached by no step.
std::span<const Points> CAStar::pathOf(Points start, Points target, const CSupFightMap& map, Occupied occupied) {
    const int32_t from = map.GetMapIndex(start);
    const int32_t to = map.GetMapIndex(target);
    if (occupied == Occupied::Cross) {
        if (const std::optional<std::span<const Points>> known = map.crossingPaths_.find(from, to)) return *known;
    }

    static CAStar searcher;  // Kept only for its memory: no search sees anything of the one before.
    static std::vector<Points> found;
    found.clear();
    if (searcher.FindPath(start, target, map, occupied)) {
        Points cell = target;
        found.push_back(cell);
        for (int32_t index = searcher.gridIndex(target); index != searcher.gridIndex(start);) {
            const uint8_t step = searcher.vecStep[static_cast<size_t>(index)];
            cell = {cell.x - kNeighbours[step].x, cell.y - kNeighbours[step].y};
            index -= searcher.stepIndex_[step];
            found.push_back(cell);
        }
        std::ranges::reverse(found);
    }
    if (occupied == Occupied::Cross) map.crossingPaths_.remember(from, to, found);
    return found;
}

/// The terrain does not change once the map is read, so this is done once, by the first search after `IniMapCell`.
void CAStar::layOutGrid(const CSupFightMap& map) {
    const int32_t columns = map.columns();
    const auto gridColumns = static_cast<size_t>(columns) + 2;
    std::vector<int32_t>& limits = map.pathLimits_;
    limits.assign((static_cast<size_t>(map.rows()) + 2) * gridColumns, kBlocked);
    for (int32_t x = 0; x < map.rows(); ++x) {
        const CSupMapCellinfo* ground = &map.pCells[static_cast<size_t>(x) * static_cast<size_t>(columns)];
        int32_t* row = &limits[(static_cast<size_t>(x) + 1) * gridColumns + 1];
        for (int32_t y = 0; y < columns; ++y) row[y] = ground[y].nTerrain == Terrain::Blocked ? kBlocked : kUnreached;
    }
}

/// The search leaves the map's grid as it found it (see `forget`), so that it keeps no note on any cell: the next
/// search, on this map or on another, starts from the terrain alone.
bool CAStar::FindPath(Points start, Points target, const CSupFightMap& map, Occupied occupied) {
    begin(map);
    target_ = target;
    targetIndex_ = gridIndex(target);
    bAvoidOccupied = occupied == Occupied::Avoid;
    UpdateNode(gridIndex(start), start, kCentreBit, 0);

    bool reached = false;
    while (!openList().empty()) {
        const OpenEntry node = GetFirst();
        // A node closes with the complement of its cost. With two entries the list can hand out a closed node once
        // more (see below), and it is then expanded again with the cost it closed with.
        int32_t& limit = limits_[node.index];
        const int32_t costG = limit < 0 ? ~limit : limit;
        limit = ~costG;
        // The server's search drops the front entry of its list here, whichever node won. With two entries these can
        // differ: the dropped one stays open and is never expanded, and the winner stays in the list. Paths must
        // match, so this does the same.
        ++openBegin_;
        if (node.index == targetIndex_) {
            reached = true;
            break;
        }
        visitNeighbours(node, costG);
    }
    forget();
    return reached;
}

/// Readies the search on a map: its grid, made once, the steps of index for its width, and room for every cell.
void CAStar::begin(const CSupFightMap& map) {
    static_assert(kNeighbours.size() == kCellsAround);
    if (map.pathLimits_.empty()) layOutGrid(map);
    limits_ = map.pathLimits_.data();
    pFightMap = &map;
    gridColumns_ = map.columns() + 2;
    for (size_t step = 0; step < kNeighbours.size(); ++step) {
        stepIndex_[step] = kNeighbours[step].x * gridColumns_ + kNeighbours[step].y;
        stepMapIndex_[step] = kNeighbours[step].x * map.columns() + kNeighbours[step].y;
    }
    openBegin_ = openEnd_ = 0;
    vecStep.resize(map.pathLimits_.size());
    vecPlace.resize(map.pathLimits_.size());
    vecOpen.resize(map.pCells.size());
}

/// Only the cells that this search reached were touched, and `vecOpen` lists them all.
void CAStar::forget() {
    for (const OpenEntry& entry : std::span(vecOpen).first(openEnd_)) limits_[entry.index] = kUnreached;
}

/// The eight cells around, row by row and column by column, as the server visits them. A diagonal step between two
/// blocked cells is allowed: the server makes no corner test.
///
/// Whether a neighbour is worth a note (walkable, not closed, new or reached more cheaply) is hard to foresee cell by
/// cell, so the answers for the three by three cells are first gathered as bits, without a branch, and only the cells
/// whose bit is set are then visited, in the same order. This is exact: a note on one cell changes no other cell's
/// answer, and the cell of `from` itself, closed just before, never has its bit set. The grid's limits answer all
/// but the units: every cell of the map has its eight neighbours in the grid, and the border and blocked cells take
/// no way. A search around units then drops the occupied cells, which lie within the map.
void CAStar::visitNeighbours(const OpenEntry& from, int32_t costG) {
    const int32_t straight = costG + kStraightCost;
    const int32_t diagonal = costG + kDiagonalCost;
    const int32_t* around = limits_ + from.index;
    uint32_t worth = 0;
    for (size_t step = 0; step < kNeighbours.size(); ++step) {
        const int32_t cost = step % 2 == 0 ? diagonal : straight;
        if (step != kCentreBit) worth |= uint32_t{cost < around[stepIndex_[step]]} << step;
    }

    if (bAvoidOccupied) {
        const CSupMapCellinfo* ground = &pFightMap->pCells[static_cast<size_t>(pFightMap->GetMapIndex(from.cell))];
        for (uint32_t bits = worth; bits != 0; bits &= bits - 1) {
            const int step = std::countr_zero(bits);
            // The target is never avoided, though a unit stands on it.
            if (ground[stepMapIndex_[step]].bOccupied && from.index + stepIndex_[step] != targetIndex_) {
                worth &= ~(uint32_t{1} << step);
            }
        }
    }

    while (worth != 0) {
        const auto step = static_cast<uint8_t>(std::countr_zero(worth));
        worth &= worth - 1;
        const Points cell{from.cell.x + kNeighbours[step].x, from.cell.y + kNeighbours[step].y};
        UpdateNode(from.index + stepIndex_[step], cell, step, step % 2 == 0 ? diagonal : straight);
    }
}

/// Notes the way to a cell that is new or is now reached more cheaply than before. A cell that became cheaper keeps
/// its place in the list, though its entry takes the new estimate; a cell whose entry was dropped writes to the
/// dropped entry, which nothing reads again.
inline void CAStar::UpdateNode(int32_t index, Points cell, uint8_t step, int32_t cost) {
    const int32_t valueF = cost + GetnValueH(cell, target_);
    int32_t& limit = limits_[index];
    const bool reached = limit != kUnreached;
    limit = cost;
    vecStep[static_cast<size_t>(index)] = step;
    if (reached) {
        vecOpen[vecPlace[static_cast<size_t>(index)]].nValueF = valueF;
        return;
    }
    AddOpenVet({valueF, index, cell});
}

/// Entries move up by one copy each rather than by swaps, each noting its new place.
inline void CAStar::AddOpenVet(const OpenEntry& entry) {
    ++openEnd_;
    const std::span open = openList();
    // Here the parent of entry i is i / 2, although GetFirst takes its children to be 2i + 1 and 2i + 2.
    size_t i = open.size() - 1;
    for (; i > 0 && open[i / 2].nValueF > entry.nValueF; i /= 2) place(i, open[i / 2]);
    place(i, entry);
}

/// The front entry moves down by one copy each rather than by swaps, each entry noting its new place; on a tie the
/// right child is taken.
CAStar::OpenEntry CAStar::GetFirst() {
    const std::span open = openList();
    if (open.size() == 2) return open[0].nValueF < open[1].nValueF ? open[0] : open[1];

    // A last child without a sibling is never compared.
    const OpenEntry front = open[0];
    size_t i = 0;
    while (2 * i + 2 < open.size()) {
        const size_t left = 2 * i + 1;
        // Which child is the cheaper is hard to foresee, so it is worked out rather than branched on.
        const size_t child = left + size_t{open[left + 1].nValueF <= open[left].nValueF};
        if (front.nValueF <= open[child].nValueF) break;
        place(i, open[child]);
        i = child;
    }
    place(i, front);
    return open[0];
}
