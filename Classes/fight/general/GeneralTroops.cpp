/*
 * Changes a unit's troops and plays out what follows: death, a stronghold's change of side,
 * revival and the killer's reward. DoDeductHarm is the hub, called on the unit that causes the
 * change, with a negative delta for a loss. Troops are held twice: the value in stCurAttr moves
 * first and decides on death, then the one in stBaseAttr follows and supplies the recorded change.
 */
#include <algorithm>

#include "fight/general/CGeneralObj.h"

namespace {

constexpr int32_t kPowerPerKill = 300;
constexpr int32_t kMinTroopsOfFeedingCity = 100;

}  // namespace

void CGeneralObj::DoDeductHarm(CGeneralObj& target, int32_t delta, RecordKind kind, const stOtherMagicEffect* effect,
                               PowerChanges power) {
    int32_t& troops = target.stBaseAttr.nTroops;
    const int32_t before = troops;
    addTo(target.stCurAttr.nTroops, delta);

    // A loss on a unit that is dead already runs its death again.
    bool killed = delta < 0 && target.DoDied();
    if (killed) target.dieBy(*this);

    if (delta < 0) {
        // With 100 troops in both values and a delta of -150, death has set the current value to
        // 0, so the base falls to 0 and 100, not 150, joins the harm total.
        troops = super_safe_min(troops, target.stCurAttr.nTroops);
        addTo(nHurmTotal, sup_abs(wrapSub(troops, before)));
    } else {
        troops = super_safe_min(wrapAdd(troops, delta), target.stCurAttr.nMaxTroops);
    }
    // Copied because troops refers to the base value, which a revival below raises, while
    // CheckBackWater must see the loss itself.
    const int32_t after = troops;
    const stGeneralAttribute change{.nTroops = wrapSub(after, before)};
    target.CheckAttributeDifferent({kind, effect, &change, this, power});

    if (target.BelieveQuillo()) {
        // A revived unit was not killed, so the attacker earns no kill and keeps following it.
        killed = false;
        target.ChangeLifeState(emLifeState::Alive);
    }
    target.CheckBackWater(before, after);
    if (killed) claimKill(target, effect);
}

/// Answers the points gained.
int32_t CGeneralObj::gainPower(int32_t amount) {
    const int32_t before = stBaseAttr.nPowerPoint;
    stBaseAttr.nPowerPoint = super_safe_min(wrapAdd(before, amount), kMaxPowerPoints);
    // At 100 points below the cap, a gain of 300 answers 100.
    return wrapSub(stBaseAttr.nPowerPoint, before);
}

bool CGeneralObj::DoDied() {
    if (stCurAttr.nTroops > 0) return false;
    ChangeLifeState(emLifeState::Dead);
    return true;
}

void CGeneralObj::dieBy(CGeneralObj& killer) {
    // Overkill leaves a negative value here. Revival adds to it, so without the reset a revival of
    // 200 after -50 would give 150.
    stCurAttr.nTroops = 0;
    nTargetID = 0;
    StrongholdMonsterDied();
    SetGeneralCurrentCell(cell(), std::nullopt, false, true);
    killer.SkillOffBloodRitual();
    CheckFlyUpHeaven();
}

void CGeneralObj::claimKill(const CGeneralObj& victim, const stOtherMagicEffect* effect) {
    if (nFollowUpID == victim.nGeneralID) {
        ClearFollowState();
        vecPath.clear();
    }
    if (!victim.CheckIsRealMonster()) return;
    victim.CheckAttributeDifferent({.nRecordKind = RecordKind::Kill,
                                    .pEffect = effect,
                                    .pReleaser = this,
                                    .power = {.nReleaserPowerChange = gainPower(kPowerPerKill)}});
}

/// A fallen stronghold goes over to the other side, fully manned.
void CGeneralObj::StrongholdMonsterDied() {
    if (!CheckMonsterIsStronghold()) return;
    const bool wasListed = battle_.discharge(*this);
    // Bound before btSide changes, so it stays the count of the side that lost the stronghold.
    int32_t& losersCount = battle_.sideData(btSide).nStrongholdCount;
    btSide = static_cast<uint8_t>(MonsterOppositeSide());

    if (wasListed) {
        losersCount = super_safe_max(losersCount - 1, 0);
        // btSide is the new side by now: ownSide() means the captors and otherSide() the losers.
        if (btSide == kPlayerSide) StrongholdDiedRescueStronghold();
        StrongholdDiedCleanFollowUpID();
        ++battle_.sideData(btSide).nStrongholdCount;
    }
    const bool staysInBattle = wasListed && battle_.enlist(*this);  // Its id may be taken on the other side.
    ChangeLifeState(emLifeState::Alive);
    heal(stCurAttr.nMaxTroops);
    // A stronghold that was not listed, or that the new side did not take in, ends up dead though
    // healed.
    if (!staysInBattle) ChangeLifeState(emLifeState::Dead);
}

void CGeneralObj::StrongholdDiedCleanFollowUpID() const {
    for (CGeneralObj* ally : ownSide().troops()) {
        if (ally->nFollowUpID == nGeneralID) ally->returnToRoad();
    }
}

void CGeneralObj::StrongholdDiedRescueStronghold() const {
    for (CGeneralObj* rescuer : otherSide().troops()) {
        if (rescuer->CheckIsRescueStronghold() && rescuer->nLineID == nLineID && rescuer->planPathTo(cell())) {
            // Cleared only once a path is planned; a troop without one keeps the flag.
            rescuer->bRescueStronghold = false;
        }
    }
}

bool CGeneralObj::CheckBeInjured(const CGeneralObj& target, int32_t perMille) {
    const stGeneralAttribute& attributes = target.stCurAttr;
    if (perMille == 0) return attributes.nTroops < attributes.nMaxTroops;
    // 400 of 500 troops make 800 per mille, which still counts as injured at a limit of 800.
    return scaled(attributes.nTroops, kPerMille, super_safe_max(attributes.nMaxTroops, 1)) <= perMille;
}

/// A defender fills its ranks with up to half of the main city's troops.
void CGeneralObj::ArmyHealthGained() {
    if (btSide != kEnemySide) return;
    CGeneralObj* city = ownSide().findIf([](const CGeneralObj& unit) {
        return unit.CheckIsMainCity() && unit.stCurAttr.nTroops >= kMinTroopsOfFeedingCity;
    });
    if (!city) return;
    // A city of 1000 gives 300 to a unit that lacks 300, but 500 to one that lacks 800.
    const int32_t amount =
        super_safe_min(city->stCurAttr.nTroops / 2, wrapSub(stCurAttr.nMaxTroops, stCurAttr.nTroops));
    heal(amount);
    DoDeductHarm(*city, wrapNegate(amount));
}

void CGeneralObj::AddGeneralHurmValueManaga(stReturnData& results, bool withState) const {
    if (CheckIsMainCity() && withState) results.arrCamp[btSide].dwCityTroops = stCurAttr.nTroops;
    if (!CheckIsRealMonster()) return;

    auto& entries = results.stHarm.arrSide[btSide].arrGeneral;
    const auto entry = std::ranges::find(entries, nGeneralID, &stOutHurmData::nGeneralNum);
    if (entry == entries.end()) return;
    entry->nHurmValue = nHurmTotal;
    if (withState) {
        entry->nHpValue = stCurAttr.nTroops;
        entry->nPowerPoint = stCurAttr.nPowerPoint;
    }
}
