#include "fight/map/CAStar.h"

#include <algorithm>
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

std::span<const Points> CAStar::pathOf(Points start, Points target, const CSupFightMap& map, Occupied occupied) {
    const int32_t from = map.GetMapIndex(start);
    const int32_t to = map.GetMapIndex(target);
    if (occupied == Occupied::Cross) {
        if (const std::optional<std::span<const Points>> known = map.crossingPaths_.find(from, to)) return *known;
    }

    static CAStar searcher;  // Kept only for its memory: no search sees anything of the one before.
    static std::vector<Points> found;
    found.clear();
    if (const NodePoints* end = searcher.FindPath(start, target, map, occupied)) {
        for (const NodePoints* node = end; node; node = node->pParent) found.push_back(node->stCell);
        std::ranges::reverse(found);
    }
    if (occupied == Occupied::Cross) map.crossingPaths_.remember(from, to, found);
    return found;
}

const NodePoints* CAStar::FindPath(Points start, Points target, const CSupFightMap& map, Occupied occupied) {
    reset(map);
    target_ = target;
    bAvoidOccupied = occupied == Occupied::Avoid;
    UpdateNode(mapNodes[map.GetMapIndex(start)], start, nullptr, 0);

    while (!openList().empty()) {
        NodePoints& node = GetFirst();
        node.bInOpen = false;
        node.bInClose = true;
        // The server's search drops the front entry of its list here, whichever node won. With two entries these can
        // differ: the dropped one stays marked open and is never expanded. Paths must match, so this does the same.
        ++openBegin_;
        if (node.stCell == target) return &node;
        visitNeighbours(node);
    }
    return nullptr;
}

/// Only the nodes of the last search were touched, and `vecOpen` still lists them all.
void CAStar::reset(const CSupFightMap& map) {
    for (NodePoints* node : vecOpen) node->bInOpen = node->bInClose = false;
    vecOpen.clear();
    openBegin_ = 0;
    mapNodes.resize(map.pCells.size());
    pFightMap = &map;
}

/// The eight cells around, row by row and column by column, as the server visits them. A diagonal step between two
/// blocked cells is allowed: the server makes no corner test.
///
/// Whether a neighbour is worth a note (walkable, not closed, new or reached more cheaply) is hard to foresee cell by
/// cell, so the answers for the three by three cells are first gathered as bits, without a branch, and only the cells
/// whose bit is set are then visited, in the same order. This is exact: a note on one cell changes no other cell's
/// answer, and the cell of `from` itself, closed just before, never has its bit set.
void CAStar::visitNeighbours(const NodePoints& from) {
    const Points centre = from.stCell;
    const Points first{std::max(centre.x - 1, 0), std::max(centre.y - 1, 0)};
    const Points last{std::min(centre.x + 1, pFightMap->rows() - 1), std::min(centre.y + 1, pFightMap->columns() - 1)};
    const int32_t straight = from.nValueG + kStraightCost;
    const int32_t diagonal = from.nValueG + kDiagonalCost;

    uint32_t worth = 0;  // Bit 3 (x - centre.x + 1) + (y - centre.y + 1) for cell (x, y).
    for (int32_t x = first.x; x <= last.x; ++x) {
        const int32_t rowStart = pFightMap->GetMapIndex({x, 0});
        const CSupMapCellinfo* ground = &pFightMap->pCells[rowStart];
        const NodePoints* nodes = &mapNodes[rowStart];
        const bool otherRow = x != centre.x;
        for (int32_t y = first.y; y <= last.y; ++y) {
            const NodePoints& node = nodes[y];
            const int32_t cost = otherRow && y != centre.y ? diagonal : straight;
            // The target is never avoided, though a unit stands on it.
            const bool avoided = bAvoidOccupied & ground[y].bOccupied & !(Points{x, y} == target_);
            const bool candidate = !node.bInClose & (ground[y].nTerrain != Terrain::Blocked) & !avoided &
                                   (!node.bInOpen | (cost < node.nValueG));
            worth |= uint32_t{candidate} << (3 * (x - centre.x + 1) + (y - centre.y + 1));
        }
    }

    while (worth != 0) {
        const int bit = std::countr_zero(worth);
        worth &= worth - 1;
        const Points cell{centre.x + bit / 3 - 1, centre.y + bit % 3 - 1};
        const bool diagonalStep = cell.x != centre.x && cell.y != centre.y;
        UpdateNode(mapNodes[pFightMap->GetMapIndex(cell)], cell, &from, diagonalStep ? diagonal : straight);
    }
}

/// Notes the way to a cell that is new or is now reached more cheaply than before.
inline void CAStar::UpdateNode(NodePoints& node, Points cell, const NodePoints* parent, int32_t cost) {
    node.nValueG = cost;
    node.nValueF = cost + GetnValueH(cell, target_);
    node.pParent = parent;
    if (node.bInOpen) return;  // A node that became cheaper keeps its place in the list.
    node.stCell = cell;
    node.bInOpen = true;
    AddOpenVet(node);
}

void CAStar::AddOpenVet(NodePoints& node) {
    vecOpen.push_back(&node);
    const std::span open = openList();
    // Here the parent of entry i is i / 2, although GetFirst takes its children to be 2i + 1 and 2i + 2.
    for (size_t i = open.size() - 1; open[i / 2]->nValueF > node.nValueF; i /= 2) std::swap(open[i / 2], open[i]);
}

NodePoints& CAStar::GetFirst() {
    const std::span open = openList();
    if (open.size() == 2) return open[0]->nValueF < open[1]->nValueF ? *open[0] : *open[1];

    // A last child without a sibling is never compared.
    for (size_t i = 0; 2 * i + 2 < open.size();) {
        const size_t left = 2 * i + 1;
        const size_t child = open[left]->nValueF < open[left + 1]->nValueF ? left : left + 1;
        if (open[i]->nValueF <= open[child]->nValueF) break;
        std::swap(open[i], open[child]);
        i = child;
    }
    return *open[0];
}
