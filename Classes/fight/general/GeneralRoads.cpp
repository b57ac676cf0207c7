/*
 * Sets a unit on its road and feeds it the legs that follow. A road is a list of cell indices: the
 * first two give the starting path, and the rest stay in vecLine, from which SearchNewLine takes
 * one per call until only the enemy city is left. Guards bound for a gate get a single path and no
 * road.
 */
#include <algorithm>

#include "fight/general/CGeneralObj.h"
#include "fight/general/Lines.h"
#include "fight/map/CAStar.h"

namespace {

bool isGuardLine(int32_t line) {
    return line == kGateGuardLine || std::ranges::count(kGarrisonLines, line) != 0;
}

/// In these battles both armies come with the lines of an attacker.
bool mirrorsEnemyLines(FightType type) {
    return type == FightType::Automatic || type == FightType::AutomaticReplay || type == FightType::Commanded ||
           type == FightType::Replay;
}

}  // namespace

void CGeneralObj::GetSpecialLine(int32_t index) {
    // No old cell is passed, so none is released, and the start cell itself is marked unoccupied.
    SetGeneralCurrentCell(std::nullopt, map_.AnalysisMapIndex(index), false, false);
}

bool CGeneralObj::GetStartMoveLine(int32_t line, bool pvpRules) {
    if (pvpRules && !PVPMoveLineTransition(line)) return false;

    vecLine = {};
    if (const stRoadsStrongHold* road = map_.findRoad(line)) {
        nLineID = line;
        vecLine = road->listCell;
    }
    // An unknown line also ends here, since its vecLine stayed empty.
    if (vecLine.size() < 2) return false;

    const int32_t start = vecLine[0];
    CAStar::FindPathByIndex(map_.AnalysisMapIndex(start), map_.AnalysisMapIndex(vecLine[1]), map_, vecPath);
    if (vecPath.empty()) return false;
    // The view skips the two cells already used: of cells a, b, c, d the path covers a to b, and
    // c, d remain.
    vecLine = vecLine.subspan(2);
    GetSpecialLine(start);
    return true;
}

bool CGeneralObj::PVPMoveLineTransition(int32_t& line) {
    const FightType type = battle_.GetFightType();
    if (btSide == kEnemySide && type == FightType::PlayerVersusPlayer) {
        const stOtherOrvaneFightSceneUse* scene = CNewFightDataManage::FightSceneFindByID(nFightSceneID);
        const stOtherNpcMsgInfo* npc = scene && nNpcID != 0 ? findRecord(scene->mapNpcMsg, nNpcID) : nullptr;
        if (npc) line = npc->nStartLine;

        // Tested before the parity rule below, which would otherwise replace an odd guard line.
        if (isGuardLine(line)) {
            battle_.waitAsGuard(line, *this);
            return false;
        }
        if (line == 0 || line % 2 != 0) line = kFirstEnemyLine;
        if (pRootNode && pRootNode->GetBevNodeNodeByID(AiID::RescueStronghold)) {
            battle_.waitAsRescuer(line, *this);
            return false;
        }
    }
    if (btSide == kEnemySide && mirrorsEnemyLines(type) && std::ranges::count(kPlayerLines, line) != 0) ++line;
    return type != FightType::FarWars;
}

void CGeneralObj::InitGuardSpecialLine(int32_t guardIndex, int32_t gateIndex) {
    const int32_t start = battle_.sideData(kEnemySide).nSidePosCell;
    CAStar::FindPathByIndex(map_.AnalysisMapIndex(start), map_.AnalysisMapIndex(guardIndex), map_, vecPath);
    if (vecPath.empty()) return;

    nHelpDefenseState = HelpDefense::OnTheWay;
    if (const CGeneralObj* gate = battle_.FindGeneralByCellIndex(map_.AnalysisMapIndex(gateIndex), kEnemySide)) {
        nHelpDefenseID = gate->nGeneralID;
    }
    GetSpecialLine(start);
}

bool CGeneralObj::SearchNewLine() {
    if (IsDied()) return false;
    if (vecLine.empty()) return planPathTo(map_.AnalysisMapIndex(nEnemyCityIndex));

    const bool planned = planPathTo(map_.AnalysisMapIndex(vecLine.front()));
    // A unit already on the waypoint drops it even without a path, so the next call aims at the
    // following one instead of repeating this one.
    if (planned || standsOn(vecLine.front())) vecLine = vecLine.subspan(1);
    return planned;
}
