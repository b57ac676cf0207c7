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
    /// The three by three cells around a cell, the cell itself among them: the steps that `visitNeighbours` numbers.
    static constexpr size_t kCellsAround = 9;

    /// An entry of the open list. The estimate lies beside the cell, so that ordering the list reads no cell's note.
    struct OpenEntry {
        int32_t nValueF = 0;
        int32_t index = 0;  ///< The index of `cell` in the search's grid.
        Points cell;
    };

    static bool search(Points start, Points target, const CSupFightMap& map, std::vector<Points>* path,
                       int32_t maxSteps, Occupied occupied);
    /// The start cell and the steps from it to the target, or an empty path.
    static std::span<const Points> pathOf(Points start, Points target, const CSupFightMap& map, Occupied occupied);
    /// Makes the search's grid of a map from its terrain.
    static void layOutGrid(const CSupFightMap& map);

    /// Whether the target is reached; the steps of `vecStep` then lead back from it to the start.
    bool FindPath(Points start, Points target, const CSupFightMap& map, Occupied occupied);
    void begin(const CSupFightMap& map);
    void forget();
    void visitNeighbours(const OpenEntry& from, int32_t costG);
    void UpdateNode(int32_t index, Points cell, uint8_t step, int32_t cost);
    void AddOpenVet(const OpenEntry& entry);
    OpenEntry GetFirst();
    /// Puts an entry at index `at` of the open list and notes that place in its cell.
    void place(size_t at, const OpenEntry& entry) {
        vecOpen[openBegin_ + at] = entry;
        vecPlace[static_cast<size_t>(entry.index)] = static_cast<uint32_t>(openBegin_ + at);
    }

    /// The open list: the entries of `vecOpen` from `openBegin_` up to `openEnd_`.
    std::span<OpenEntry> openList() { return std::span(vecOpen).subspan(openBegin_, openEnd_ - openBegin_); }
    /// A cell's index in the search's grid, whose border of one cell all round shifts every row and column by one.
    int32_t gridIndex(Points cell) const { return (cell.x + 1) * gridColumns_ + cell.y + 1; }

    /// The cost limits of the map's grid in this search; see `CSupFightMap::pathLimits_`.
    int32_t* limits_ = nullptr;
    /// By index of the search's grid, the neighbour bit, as `visitNeighbours` numbers them, of the last step into the
    /// cell.
    std::vector<uint8_t> vecStep;
    std::vector<uint32_t> vecPlace;  ///< By index of the search's grid, the index in `vecOpen` of the cell's entry.
    /// Its first `openEnd_` entries hold every cell that this search has reached, one entry each; a cell is reached
    /// once, so there is room for all. The entries before `openBegin_` have left the open list and never move again,
    /// so the list of cells to reset after the search costs nothing to keep.
    std::vector<OpenEntry> vecOpen;
    size_t openBegin_ = 0;
    size_t openEnd_ = 0;
    const CSupFightMap* pFightMap = nullptr;
    bool bAvoidOccupied = false;
    Points target_;
    int32_t targetIndex_ = 0;  ///< In the search's grid.
    int32_t gridColumns_ = 0;  ///< The map's columns and the two of the border.
    /// By neighbour bit, the difference of index that the step makes in the search's grid, and in the map.
    std::array<int32_t, kCellsAround> stepIndex_{};
    std::array<int32_t, kCellsAround> stepMapIndex_{};
};
