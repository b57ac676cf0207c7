#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "fight/base/FightTypes.h"

class CSupFightMap;

/// Whether a search goes around the cells on which units stand. The target cell is never avoided.
enum class Occupied { Cross, Avoid };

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
    /// An entry of the open list. The estimate lies beside the cell, so that ordering the list reads no cell's note.
    struct OpenEntry {
        int32_t nValueF = 0;
        int32_t index = 0;  ///< The map index of `cell`.
        Points cell;
    };

    static bool search(Points start, Points target, const CSupFightMap& map, std::vector<Points>* path,
                       int32_t maxSteps, Occupied occupied);
    /// The start cell and the steps from it to the target, or an empty path.
    static std::span<const Points> pathOf(Points start, Points target, const CSupFightMap& map, Occupied occupied);

    /// Whether the target is reached; the steps of `vecStep` then lead back from it to the start.
    bool FindPath(Points start, Points target, const CSupFightMap& map, Occupied occupied);
    void reset(const CSupFightMap& map);
    void visitNeighbours(const OpenEntry& from, int32_t costG);
    void UpdateNode(int32_t index, Points cell, uint8_t step, int32_t cost);
    void AddOpenVet(const OpenEntry& entry);
    OpenEntry GetFirst();

    /// The open list: the entries of `vecOpen` from `openBegin_` up to `openEnd_`.
    std::span<OpenEntry> openList() { return std::span(vecOpen).subspan(openBegin_, openEnd_ - openBegin_); }

    /// By map index, the cost below which a way into the cell is worth a note: any for a cell not reached
    /// (`kUnreached`), a cheaper one than its cost so far for an open cell, and none for a closed one, which holds the
    /// complement of its cost, below zero. The neighbour test reads these nine at a time, so they lie close together.
    std::vector<int32_t> vecLimit;
    /// By map index, the neighbour bit, as `visitNeighbours` numbers them, of the last step into the cell.
    std::vector<uint8_t> vecStep;
    /// Its first `openEnd_` entries are every cell that this search has reached, in the order reached; a cell is
    /// reached once, so there is room for all. The entries before `openBegin_` have left the open list, so the list of
    /// cells to reset for the next search costs nothing to keep.
    std::vector<OpenEntry> vecOpen;
    size_t openBegin_ = 0;
    size_t openEnd_ = 0;
    const CSupFightMap* pFightMap = nullptr;
    bool bAvoidOccupied = false;
    Points target_;
    int32_t targetIndex_ = 0;
    /// By neighbour bit, the difference of map index that the step makes on this map.
    std::array<int32_t, 9> stepIndex_{};
};
