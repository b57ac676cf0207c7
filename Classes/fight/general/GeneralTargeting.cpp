#include <algorithm>

#include "fight/general/BestPick.h"
#include "fight/general/CGeneralObj.h"
#include "fight/map/CAStar.h"

namespace {

constexpr int32_t kMeleeReachAgainstGate = 102;
constexpr int32_t kMeleeReachAgainstStronghold = 170;
constexpr int32_t kMinFollowRange = 384;
constexpr int32_t kInfantryViewAtGate = 268;
constexpr int32_t kHelpGateAtPerMille = 800;

}  // namespace

bool CGeneralObj::isInView(const CGeneralObj& other) const {
    return other.nGeneralID != nGeneralID && !other.IsDied() && isWithin(other, stCurAttr.nViewRange);
}

/// Whom a unit takes note of. A building looks only to call for help, which asks for enemies in view. Of its own side
/// it still notes the strongholds: one may go over to the enemy later in the frame, and then counts as an enemy.
bool CGeneralObj::heeds(const CGeneralObj& other) const {
    return !bFixed || other.btSide != btSide || other.CheckMonsterIsStronghold();
}

/// Rebuilds the view: the living units of either side within view range, but the unit itself. The last enemy gate
/// seen becomes the gate in view. A follower that lost sight of its quarry plans anew.
void CGeneralObj::SearchGeneralViewRange() {
    if (IsDied() || (bFixed && !canCallForHelp())) return;
    mapViewGenerals.reset(battle_.unitCount());
    nViewGateID = 0;

    bool seesFollowed = false;
    const GeneralRoster& enemySide = battle_.generals(kEnemySide);
    // Side 1 is looked at first. When many buildings make the ids of the two sides clash, the server's view keeps the
    // first unit under an id, so a unit of side 0 is left out whenever the unit of side 1 under its id is in view,
    // even one that a building does not note.
    for (const int side : kSidesInSearchOrder) {
        battle_.generals(side).forEachWithinAnyOrder(stPos, stCurAttr.nViewRange, [&](const CGeneralObj& other) {
            // `isInView`, but for the distance, which the roster has measured.
            if (!heeds(other) || other.nGeneralID == nGeneralID || other.IsDied()) return;
            if (other.nGeneralID == nFollowUpID) seesFollowed = true;
            // The server visits a side in ascending id and keeps the last gate that it sees, the one with the highest
            // id; a large side is visited here in no useful order.
            if (side != btSide && other.CheckMonsterIsGate()) nViewGateID = std::max(nViewGateID, other.nGeneralID);
            const CGeneralObj* namesake = side == kPlayerSide ? enemySide.find(other.nGeneralID) : nullptr;
            if (!namesake || !isInView(*namesake)) mapViewGenerals.insert(other.index_);
        });
    }
    if (CheckIsFollowUp() && !seesFollowed) GeneralOutViewFollowUp(nFollowUpID);
}

bool CGeneralObj::CheckViewRangeMonster(Allegiance whose) const {
    const GeneralRoster& side = whose == Allegiance::Own ? ownSide() : otherSide();
    return mapViewGenerals.any([&](size_t index) {
        const CGeneralObj& other = battle_.unitAt(index);
        return !other.IsDied() && side.find(other.nGeneralID) == &other;
    });
}

int32_t CGeneralObj::CheckAttackMonsterGateLength(const CGeneralObj& other) const {
    if (other.CheckMonsterIsGate() && !CheckGeneralIsLongDistance()) return kMeleeReachAgainstGate;
    if (other.CheckMonsterIsStronghold() && !CheckGeneralIsLongDistance()) return kMeleeReachAgainstStronghold;
    return stCurAttr.nAttackRange;
}

bool CGeneralObj::CheckEnemyAsMyMoved(const CGeneralObj& enemy) const {
    return isWithin(enemy, CheckAttackMonsterGateLength(enemy));
}

int32_t CGeneralObj::longestReach() const {
    return std::max({stCurAttr.nAttackRange, kMeleeReachAgainstGate, kMeleeReachAgainstStronghold});
}

const CGeneralObj* CGeneralObj::nearestEnemyInReach() const {
    BestPick nearest = BestPick::lowest();
    otherSide().forEachWithinAnyOrder(stPos, longestReach(), [&](CGeneralObj& enemy) {
        if (enemy.IsDied()) return;
        // The same as `CheckEnemyAsMyMoved`, with the distance taken once.
        const int32_t distance = distanceTo(enemy);
        if (distance > CheckAttackMonsterGateLength(enemy)) return;
        const bool winsTie = nearest.unit() && enemy.nGeneralID < nearest.unit()->nGeneralID;
        nearest.offer(&enemy, distance, winsTie);
    });
    return nearest.unit();
}

CGeneralObj* CGeneralObj::findLivingEnemy(int32_t id) const {
    CGeneralObj* enemy = otherSide().find(id);
    return enemy && !enemy->IsDied() ? enemy : nullptr;
}

/// Whether the unit can close in on an enemy: it is in reach already, or a path to it is now planned.
bool CGeneralObj::CheckEnemyAsMyMovedOn(int32_t id) {
    const CGeneralObj* enemy = findLivingEnemy(id);
    if (!enemy) return false;
    nMeetEnemyID = 0;
    if (!CheckEnemyAsMyMoved(*enemy)) return planPathTo(enemy->cell());
    vecPath.clear();
    return true;
}

int32_t CGeneralObj::followRange() const {
    return super_safe_max(kMinFollowRange, stCurAttr.nViewRange);
}

bool CGeneralObj::planShortPathTo(Points goal) {
    return CAStar::FindPathCheckDistance(cell(), goal, map_, &vecPath, followRange());
}

/// Chooses an enemy in view to follow. The choice stands even when the answer is false because no short path leads
/// there.
bool CGeneralObj::CheckCanFollowUp(int32_t id, FollowRule rule) {
    BestPick pick = rule == FollowRule::Nearest ? BestPick::lowest() : BestPick::lastHighest(0);
    for (CGeneralObj* enemy : otherSide()) {
        if (!sees(*enemy) || enemy->IsDied()) continue;
        if (!enemy->CheckIsRealMonster() && !enemy->CheckMonsterIsStronghold()) continue;
        pick.offer(enemy, rule == FollowRule::Nearest ? distanceTo(*enemy) : CheckArmsReStrain(*enemy));
    }
    const CGeneralObj* chosen = pick.unit();
    if (!chosen) return false;
    nFollowUpID = chosen->nGeneralID;
    return nFollowUpID != id && CAStar::FindPathCheckDistance(cell(), chosen->cell(), map_, nullptr, followRange());
}

/// A unit that is after a building turns to a better target when it sees one.
bool CGeneralObj::CheckFollowUpAttactOtherGeneral() {
    const CGeneralObj* followed = findLivingEnemy(nFollowUpID);
    return followed && !followed->CheckIsRealMonster() && CheckCanFollowUp(nFollowUpID, FollowRule::MostRestrained);
}

/// Plans the way to the followed enemy anew. When that has just died, another troop in view takes its place; failing
/// all, the unit goes back to its road.
void CGeneralObj::GeneralOutViewFollowUp(int32_t id) {
    const CGeneralObj* enemy = otherSide().find(id);
    if (enemy && !enemy->IsDied() && planShortPathTo(enemy->cell())) return;

    if (enemy && enemy->IsDied()) {
        BestPick pick = BestPick::lastHighest(0);
        for (CGeneralObj* other : otherSide().troops()) {
            if (sees(*other) && other->isLivingTroop()) pick.offer(other, CheckArmsReStrain(*other));
        }
        if (pick.unit() && planShortPathTo(pick.unit()->cell())) {
            ClearFollowState();
            nFollowUpID = pick.unit()->nGeneralID;
            return;
        }
    }
    returnToRoad();
}

void CGeneralObj::returnToRoad() {
    ClearFollowState();
    SearchNewLine();
}

/// From the wall, a guard hits any attacker that it can see.
bool CGeneralObj::CheckGateBorrowView() {
    const int32_t view = btMilitaryType == MilitaryType::Infantry ? kInfantryViewAtGate : stCurAttr.nViewRange;
    BestPick pick = BestPick::lastHighest(INT32_MIN);
    for (CGeneralObj* attacker : battle_.generals(kPlayerSide)) {
        if (!attacker->IsDied() && isWithin(*attacker, view)) pick.offer(attacker, CheckArmsReStrain(*attacker));
    }
    if (!pick.unit()) return false;
    nTargetID = pick.unit()->nGeneralID;
    return true;
}

bool CGeneralObj::CheckGateOrMainCityAttack(uint8_t armsType) const {
    const bool gates = !isMainCityArms(armsType);
    const bool cities = armsType != kArmsGate;
    // A fallen gate goes on calling for help while anyone lives whom it last saw.
    const auto callsForHelp = [&](const CGeneralObj& building) {
        return ((gates && building.CheckMonsterIsGate()) || (cities && building.CheckIsMainCity())) &&
               CheckBeInjured(building) && building.CheckViewRangeMonster(Allegiance::Enemy);
    };
    return btSide == kEnemySide && ownSide().findIf(callsForHelp);
}

bool CGeneralObj::CheckHelpDefenseOtherGeneral() {
    const CGeneralObj* gate = battle_.generals(kEnemySide).findIf([&](const CGeneralObj& unit) {
        return unit.CheckMonsterIsGate() && !unit.IsDied() && unit.nGeneralID != nGeneralID &&
               CheckBeInjured(unit, kHelpGateAtPerMille);
    });
    if (!gate || !planPathTo(gate->cell())) return false;
    nHelpDefenseID = gate->nGeneralID;
    nHelpDefenseState = HelpDefense::OnTheWay;
    return true;
}

int32_t CGeneralObj::ByIndexGetGateBaseID(int32_t index) const {
    if (btSide != kEnemySide) return 0;
    const CGeneralObj* gate = ownSide().findIf(
        [&](const CGeneralObj& unit) { return unit.CheckMonsterIsGate() && unit.nGateIndex == index; });
    return gate ? gate->nGeneralID : 0;
}
