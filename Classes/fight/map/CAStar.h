#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "fight/base/FightTypes.h"

class CSupFightMap;

/// Whether a search goes around the cells on which units stand. The target cell is never avoided.
enum class Occupied { Cross, Avoid };

/// The search's note on one cell.
struct NodePoints {
    Points stCell;
    int32_t nValueF = 0;
    int32_t nValueG = 0;
    bool bInOpen = false;
    bool bInClose = false;
    const NodePoints* pParent = nullptr;
};

/// Finds paths over the grid, eight neighbours to a cell. The open list is not a true heap, and it can lose nodes; the
/// server's search has the same list and the paths must match, so its every step is part of the rules.
class CAStar {
public:
    /// On success `path` becomes the start cell, then every step up to the target. Otherwise it stays as it was. There
    /// is no path from a cell to itself.
    static bool FindPathByIndex(Points start, Points target, const CSupFightMap& map, std::vector<Points>& path,
                                Occupied occupied = Occupied::Cross);

    /// The same, failing when the path's steps, at one cell's width each, come to more than `maxPixels`. Without a
    /// `path` it only answers.
    static bool FindPathCheckDistance(Points start, Points target, const CSupFightMap& map, std::vector<Points>* path,
                                      int32_t maxPixels, Occupied occupied = Occupied::Cross);

    /// A number that tells the cells of a grid apart.
    static int32_t GetNowCountID(Points cell);

    /// The estimated cost of the way between two cells of the grid.
    static int32_t GetnValueH(Points from, Points to);

private:
    static bool search(Points start, Points target, const CSupFightMap& map, std::vector<Points>* path,
                       int32_t maxSteps, Occupied occupied);
    /// The start cell and the steps from it to the target, or an empty path.
    static std::span<const Points> pathOf(Points start, Points target, const CSupFightMap& map, Occupied occupied);

    /// Answers the target's node, from which the parents lead back to the start, or null.
    const NodePoints* FindPath(Points start, Points target, const CSupFightMap& map, Occupied occupied);
    void reset(const CSupFightMap& map);
    void visitNeighbours(const NodePoints& from);
    void UpdateNode(NodePoints& node, Points cell, const NodePoints* parent, int32_t cost);
    void AddOpenVet(NodePoints& node);
    NodePoints& GetFirst();

    /// The open list: the entries of `vecOpen` from `openBegin_` on.
    std::span<NodePoints*> openList() { return std::span(vecOpen).subspan(openBegin_); }

    std::vector<NodePoints> mapNodes;  ///< By map index.
    /// Every node that this search has made, in the order made. The entries before `openBegin_` have left the open
    /// list, so the list of nodes to reset for the next search costs nothing to keep.
    std::vector<NodePoints*> vecOpen;
    size_t openBegin_ = 0;
    const CSupFightMap* pFightMap = nullptr;
    bool bAvoidOccupied = false;
    Points target_;
};
