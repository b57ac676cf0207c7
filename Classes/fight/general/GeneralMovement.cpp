#include <algorithm>
#include <bit>
#include <type_traits>

#include "fight/general/CGeneralObj.h"
#include "fight/map/CAStar.h"

namespace {

constexpr int32_t kTenths = 10;
constexpr int32_t kRoughGroundTenths = 7;
constexpr int32_t kFallingBackTenths = 15;
constexpr int32_t kFarWarsSpeed = 100;

/// What is left of a frame's walk is dropped when it is no more than this.
constexpr int32_t kNegligiblePixels = 2;

bool isWithinCells(Points centre, Points cell, int32_t radius) {
    return std::abs(int64_t{cell.x} - centre.x) <= radius && std::abs(int64_t{cell.y} - centre.y) <= radius;
}

/// The first place of a cell on a path. A walking unit looks for its cell on its path at every leg of every frame, so a
/// cell is compared as the one word that its row and column make together.
std::vector<Points>::const_iterator findOnPath(const std::vector<Points>& path, Points cell) {
    static_assert(std::has_unique_object_representations_v<Points> && sizeof(Points) == sizeof(uint64_t));
    const auto word = std::bit_cast<uint64_t>(cell);
    return std::ranges::find(path, word, [](Points place) { return std::bit_cast<uint64_t>(place); });
}

}  // namespace

bool CGeneralObj::CheckDistanceAndGeneral(Points centre, Points other, int32_t range) const {
    return map_.GetSuperMapCellInfo(other) && isWithinCells(centre, other, CSupFightMap::GetCellNumByDirection(range));
}

std::optional<Points> CGeneralObj::GetBothPoinsByDistance(Points from, Points to, int32_t distance) {
    const int32_t whole = CSupFightMap::GetDistanceByPixel(from, to);
    if (distance <= 0 || distance >= whole) return std::nullopt;
    const int32_t share = scaled(distance, kRatingUnit, whole);
    return Points{wrapAdd(from.x, scaled(share, wrapSub(to.x, from.x), kRatingUnit)),
                  wrapAdd(from.y, scaled(share, wrapSub(to.y, from.y), kRatingUnit))};
}

/// Keeps a walk from ending on the border between two cells.
void CGeneralObj::PointPixelLengthSkewing(int32_t& length, int32_t cellStep, int32_t toNext) {
    const int32_t toBorder = toNext - cellStep / 2;
    if (toBorder > 0 && length >= toBorder - 1 && length <= toBorder + 1) length -= kNegligiblePixels;
}

void CGeneralObj::SetGeneralCurrentCell(std::optional<Points> oldCell, std::optional<Points> newCell, bool oldOccupied,
                                        bool newOccupied) {
    if (oldCell) map_.SetMapCellObjet(*oldCell, oldOccupied);
    if (newCell) {
        placeAt(CSupFightMap::PointChangePointPixel(*newCell));
        map_.SetMapCellObjet(*newCell, newOccupied);
    }
}

void CGeneralObj::placeAt(Points point) {
    stPos = point;
    battle_.noteMove(*this);
}

void CGeneralObj::moveToCell(Points destination) {
    SetGeneralCurrentCell(cell(), destination, false, true);
}

bool CGeneralObj::planPathTo(Points goal) {
    return CAStar::FindPathByIndex(cell(), goal, map_, vecPath);
}

int32_t CGeneralObj::GetRealSpeed() const {
    int32_t speed = stCurAttr.nSpeed;
    const Terrain ground = terrain();
    if ((ground == Terrain::Forest || ground == Terrain::Hills) && btMilitaryType != MilitaryType::Infantry) {
        speed = scaled(speed, kRoughGroundTenths, kTenths);
    }
    return isFallingBack() ? scaled(speed, kFallingBackTenths, kTenths) : speed;
}

/// The troops of one road march together.
int32_t CGeneralObj::GetMeanRealSpeed() const {
    if (battle_.GetFightType() == FightType::FarWars) return kFarWarsSpeed;
    int32_t sum = 0;
    int32_t count = 0;
    for (const CGeneralObj* ally : ownSide().troops()) {
        if (ally->nLineID != nLineID || !ally->isLivingTroop()) continue;
        addTo(sum, ally->GetRealSpeed());
        ++count;
    }
    return count == 0 ? 0 : sum / count;
}

bool CGeneralObj::keepsItsPlace() const {
    return nHelpDefenseState == HelpDefense::GuardingLine || CheckIsGarrisonStronghold() || CheckIsRescueStronghold();
}

/// The condition of the walk: whether the unit has a way to go on. A unit without a path and one at the end of a
/// pursuit plan anew; one at the end of its path keeps its post, arrives at the gate it helps, or takes the next leg.
bool CGeneralObj::ReachedToTarget() {
    if (vecPath.empty()) {
        if (keepsItsPlace()) return false;
        GeneralOutViewFollowUp(nFollowUpID);
        return true;
    }
    if (cell() != vecPath.back()) return true;
    if (CheckIsFollowUp()) {
        GeneralOutViewFollowUp(nFollowUpID);
        return true;
    }
    if (keepsItsPlace()) return false;
    if (CheckIsHelpDefense()) {
        nHelpDefenseState = HelpDefense::Arrived;
        return false;
    }
    return SearchNewLine();
}

/// Walks up to `distance` pixels along the path, leg by leg, while more than a negligible part of it is left. A unit
/// that stands on no cell of its path has been moved off it, and finds its way anew: to its quarry, or else its road.
void CGeneralObj::MoveCallBackFun(int32_t distance) {
    do {
        const auto here = findOnPath(vecPath, cell());
        if (here == vecPath.end()) {
            if (!vecPath.empty()) GeneralOutViewFollowUp(nFollowUpID);
            return;
        }
        if (here + 1 == vecPath.end()) return;
        distance = walkLeg(here[0], here[1], distance);
    } while (distance > kNegligiblePixels);
}

/// Walks from the unit's cell toward the next one of its path. Answers the distance left for further legs.
int32_t CGeneralObj::walkLeg(Points here, Points next, int32_t distance) {
    const Points hereCentre = CSupFightMap::PointChangePointPixel(here);
    const Points nextCentre = CSupFightMap::PointChangePointPixel(next);
    const int32_t cellStep = CSupFightMap::GetDistanceByPoint(here, next);
    const int32_t toHere = CSupFightMap::GetDistanceByPixel(stPos, hereCentre);
    int32_t toNext = CSupFightMap::GetDistanceByPixel(stPos, nextCentre);

    const bool offTheLeg = toHere + toNext - 1 >= cellStep;
    if (offTheLeg) {
        placeAt(hereCentre);
        if (distance < toHere) return 0;
        distance -= toHere;
        toNext = cellStep;
    }
    if (distance >= toNext) return CheckCanAttackInMoveing(nextCentre, stCurAttr.nAttackRange) ? distance - toNext : 0;

    PointPixelLengthSkewing(distance, cellStep, toNext);
    if (const std::optional<Points> point = GetBothPoinsByDistance(stPos, nextCentre, distance)) {
        if (CSupFightMap::PointPixelChangePoint(*point) == cell()) {
            placeAt(*point);
        } else {
            CheckCanAttackInMoveing(*point, stCurAttr.nAttackRange);
        }
    }
    return 0;
}

/// One step to a point. False when the unit stopped instead, before an enemy or to give way.
bool CGeneralObj::CheckCanAttackInMoveing(Points point, int32_t reach) {
    // The server takes a point with a zero pixel coordinate for no point at all, and the unit stays where it is.
    if (point.x == 0 || point.y == 0) return false;

    const CGeneralObj* followed = nullptr;
    if (!CheckIsHelpDefense() && !isFallingBack()) {
        if (const CGeneralObj* enemy = meetEnemyAt(point, reach)) {
            // A pursuer that meets the gate in view turns on the gate; the decision tree reads this. Only the gate
            // is met under that id: a followed unit of the same id is the gate, and was met first as the gate.
            if (CheckIsFollowUp() && enemy->nGeneralID == nViewGateID) nGateTargetID = enemy->nGeneralID;
            nMeetEnemyID = enemy->nGeneralID;
            FightFormationOperater(point, *enemy);
            return false;
        }
        // The server passes the followed unit on to the giving way, alive or not.
        followed = otherSide().find(nFollowUpID);
    }

    const Points destination = CSupFightMap::PointPixelChangePoint(point);
    if (!GeneralWalkPriority(destination, followed)) return false;
    if (destination != cell()) moveToCell(destination);
    placeAt(point);
    return true;
}

/// The enemy that the unit would stop for at a point, given its reach: the first living one in reach, in ascending id.
/// One that follows someone heeds only the gate in view, and then the one that it follows.
const CGeneralObj* CGeneralObj::meetEnemyAt(Points point, int32_t reach) const {
    if (!CheckIsFollowUp()) {
        return otherSide().findNear(point, longestReach(), [&](const CGeneralObj& enemy) {
            return !enemy.IsDied() &&
                   CheckDistanceRealityGeneral(point, enemy.stPos, CheckAttackMonsterGateLength(enemy));
        });
    }
    if (const CGeneralObj* gate = findLivingEnemy(nViewGateID)) {
        // The server keeps the reach against the gate for the followed unit too, even a troop.
        reach = CheckAttackMonsterGateLength(*gate);
        if (CheckDistanceRealityGeneral(point, gate->stPos, reach)) return gate;
    }
    const CGeneralObj* followed = findLivingEnemy(nFollowUpID);
    return followed && CheckDistanceRealityGeneral(point, followed->stPos, reach) ? followed : nullptr;
}

/// May the unit enter the cell now? One that is in pursuit and finds it taken plans a way around.
bool CGeneralObj::GeneralWalkPriority(Points destination, const CGeneralObj* followed) {
    const Terrain ground = terrain();
    // In a pass and in a town the troops press on without giving way to each other.
    if (ground == Terrain::Pass || ground == Terrain::Town) return true;

    // The unit itself is among the troops, but it never goes first of itself.
    const auto goesFirst = [&](const CGeneralObj* ally) {
        return ally->nLineID == nLineID && CheckWalkPriority(*ally) && ally->nTargetID == 0 && ally->isLivingTroop() &&
               !ally->boGeneralDizziness() && isWithinCells(destination, ally->cell(), 1);
    };
    if (std::ranges::any_of(ownSide().troops(), goesFirst)) return false;

    if (!followed || !map_.GetMapCellWalkType(destination)) return true;
    if (destination != cell()) {
        CAStar::FindPathCheckDistance(cell(), followed->cell(), map_, &vecPath, followRange(), Occupied::Avoid);
    }
    return false;
}

/// Whether the other unit goes first.
bool CGeneralObj::CheckWalkPriority(const CGeneralObj& other) const {
    return other.nWalkPriority != nWalkPriority ? other.nWalkPriority < nWalkPriority : other.nGeneralID < nGeneralID;
}
