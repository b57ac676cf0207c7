/*
 * Keeps a battle map's grid, the lists drawn from its terrain and the marks of occupied cells.
 * `IniMapCell` comes first, and the terrain must be filled in before `scanTerrain`, which lists it
 * once per grid. `SetMapCellObjet` records the cells it marks, and the next `scanTerrain` frees
 * them by that record.
 */
#include "fight/map/CSupFightMap.h"

#include <algorithm>
#include <utility>

#include "fight/base/SupText.h"

CSupFightMap::CSupFightMap(int32_t mapID, const char* name) : nMapID(mapID) {
    sup_strcpy_s(szMapName.data(), szMapName.size(), name);
}

void CSupFightMap::IniMapCell(int32_t rows, int32_t columns) {
    stCellSize = {std::max(rows, 0), std::max(columns, 0)};
    pCells.assign(static_cast<size_t>(stCellSize.nWidth) * static_cast<size_t>(stCellSize.nHeight), {});
    // What was derived from the old grid goes with it, so the next `scanTerrain` and the next path
    // search read the new terrain.
    sitesListed_ = false;
    markedCells_.clear();
    crossingPaths_.clear();
    pathLimits_.clear();
}

void CSupFightMap::scanTerrain() {
    freeAllCells();
    crossingPaths_.clear();
    if (!std::exchange(sitesListed_, true)) listSites();
}

void CSupFightMap::freeAllCells() {
    // A cell marked, freed and marked again is listed twice, so a full list may lack some marked
    // cells; then only the sweep over the whole grid frees them all.
    if (markedCells_.size() < pCells.size()) {
        for (const int32_t index : markedCells_) pCells[static_cast<size_t>(index)].bOccupied = false;
    } else {
        for (CSupMapCellinfo& cell : pCells) cell.bOccupied = false;
    }
    markedCells_.clear();
}

void CSupFightMap::listSites() {
    listSpecial.clear();
    vecGateGuard.clear();
    int32_t index = 0;
    for (const CSupMapCellinfo& cell : pCells) {
        switch (cell.nTerrain) {
        case Terrain::PlayerCity:
        case Terrain::PlayerSidePosition: listSpecial.push_back({kPlayerSide, cell.nTerrain, index}); break;
        case Terrain::EnemyCity:
        case Terrain::EnemySidePosition: listSpecial.push_back({kEnemySide, cell.nTerrain, index}); break;
        case Terrain::PlayerGateSite:
        case Terrain::PlayerSideGateSite:
        case Terrain::PlayerStronghold:
            listSpecial.push_back({kPlayerSide, cell.nTerrain, index, cell.nTileValue});
            break;
        case Terrain::EnemyGate:
        case Terrain::EnemySideGate:
        case Terrain::EnemyStronghold:
            listSpecial.push_back({kEnemySide, cell.nTerrain, index, cell.nTileValue});
            break;
        case Terrain::GuardPost: vecGateGuard.push_back({index, cell.nTileValue}); break;
        default: break;
        }
        // Cells of every terrain count, as the lists hold map indexes.
        ++index;
    }
}

const stRoadsStrongHold* CSupFightMap::findRoad(int32_t id) const {
    const auto found = std::ranges::find(listRoadStrongHold, id, &stRoadsStrongHold::nID);
    return found == listRoadStrongHold.end() ? nullptr : &*found;
}

Points CSupFightMap::AnalysisMapIndex(int32_t index) const {
    // Guards the division; with 90 columns, index 185 gives row 2, column 5.
    if (columns() == 0) return {};
    return {index / columns(), index % columns()};
}

void CSupFightMap::SetMapCellObjet(Points cell, bool occupied) {
    // Units that found no road wait on the first cell; it never counts as taken.
    if (!contains(cell) || cell == Points{}) return;
    const int32_t index = GetMapIndex(cell);
    bool& mark = pCells[static_cast<size_t>(index)].bOccupied;
    // A freed cell stays listed, as freeing it twice changes nothing.
    if (occupied && !mark && markedCells_.size() < pCells.size()) markedCells_.push_back(index);
    mark = occupied;
}
