/*
 * Decides whether a skill can be used now and whom its effects reach. Candidates come from one
 * walk over both sides, which either fills listSkillCandidates or stops at the first match. The
 * use condition is then checked against that list or against the live walk, with the same rules
 * for both. Picking targets narrows a candidate list through a table that pairs each target kind
 * with a side, a test and a choice.
 */
#include <algorithm>

#include "fight/general/BestPick.h"
#include "fight/general/CGeneralObj.h"

namespace {

using UnitTest = bool (*)(const CGeneralObj&);

// All takes each unit that qualifies; the other choices take at most one, judged by troop count or
// by distance.
enum class Choice { All, Weakest, Strongest, Nearest, Farthest };

/// Whom a target kind takes from the candidates.
struct TargetRule {
    TargetKind kind;
    Allegiance whose;
    UnitTest qualifies;
    Choice choice = Choice::All;
};

bool isTroop(const CGeneralObj& unit) {
    return unit.CheckIsRealMonster();
}

bool isGate(const CGeneralObj& unit) {
    return unit.CheckMonsterIsGate();
}

bool isMainCity(const CGeneralObj& unit) {
    return unit.CheckIsMainCity();
}

// Looks at the military type alone, so unlike isTroop it does not ask for CheckIsRealMonster.
template <MilitaryType type>
bool isOfClass(const CGeneralObj& unit) {
    return unit.btMilitaryType == type;
}

bool isDebuffedTroop(const CGeneralObj& unit) {
    return unit.CheckIsRealMonster() && unit.CheckHaveDeBuff();
}

bool isAnything(const CGeneralObj& /*unit*/) {
    return true;
}

// Searched by kind, so a new target kind needs a row here or it selects nobody. EnemyCities and
// EnemyCamps share one test and pick the same units. Self has no row because pickTargets handles
// it directly.
constexpr TargetRule kTargetRules[] = {
    {TargetKind::OwnTroops, Allegiance::Own, isTroop},
    {TargetKind::EnemyTroops, Allegiance::Enemy, isTroop},
    {TargetKind::OwnCavalry, Allegiance::Own, isOfClass<MilitaryType::Cavalry>},
    {TargetKind::OwnInfantry, Allegiance::Own, isOfClass<MilitaryType::Infantry>},
    {TargetKind::OwnArchers, Allegiance::Own, isOfClass<MilitaryType::Archers>},
    {TargetKind::EnemyCavalry, Allegiance::Enemy, isOfClass<MilitaryType::Cavalry>},
    {TargetKind::EnemyInfantry, Allegiance::Enemy, isOfClass<MilitaryType::Infantry>},
    {TargetKind::EnemyArchers, Allegiance::Enemy, isOfClass<MilitaryType::Archers>},
    {TargetKind::EnemyCities, Allegiance::Enemy, isMainCity},
    {TargetKind::EnemyGates, Allegiance::Enemy, isGate},
    {TargetKind::OwnCities, Allegiance::Own, isMainCity},
    {TargetKind::EnemyCamps, Allegiance::Enemy, isMainCity},
    {TargetKind::WeakestOwnTroop, Allegiance::Own, isTroop, Choice::Weakest},
    {TargetKind::WeakestEnemyTroop, Allegiance::Enemy, isTroop, Choice::Weakest},
    {TargetKind::StrongestOwnTroop, Allegiance::Own, isTroop, Choice::Strongest},
    {TargetKind::StrongestEnemyTroop, Allegiance::Enemy, isTroop, Choice::Strongest},
    {TargetKind::NearestOwnTroop, Allegiance::Own, isTroop, Choice::Nearest},
    {TargetKind::NearestEnemyTroop, Allegiance::Enemy, isTroop, Choice::Nearest},
    {TargetKind::FarthestOwnTroop, Allegiance::Own, isTroop, Choice::Farthest},
    {TargetKind::FarthestEnemyTroop, Allegiance::Enemy, isTroop, Choice::Farthest},
};

/// A unit test as an object of its own type, for a walk that is to have the test in it.
template <UnitTest test>
constexpr auto inlined = [](const CGeneralObj& unit) { return test(unit); };

/// Silence does not stop plain blows.
bool worksInSilence(const stOtherMagicEffect& effect) {
    // A skill passes under silence only if each of its effects is one of these two; a single other
    // effect blocks the whole skill.
    return effect.nFunID == EffectType::CommonHarm || effect.nFunID == EffectType::StateTransition;
}

}  // namespace

/// A skill's candidates are every living unit but this one, side 1's first and then side 0's, each in ascending id;
/// when the skill's range is not 0, only those within it.
template <class Test>
CGeneralObj* CGeneralObj::firstSkillCandidate(const stOtherMagicDataUse& skill, Test test) const {
    // The cheap exclusions come first, so the test passed in never sees this unit or a dead one.
    const auto passes = [&](CGeneralObj& other) { return &other != this && !other.IsDied() && test(other); };
    for (const int side : kSidesInSearchOrder) {
        const GeneralRoster& roster = battle_.generals(side);
        CGeneralObj* found = skill.nRange == 0 ? roster.findIf(passes) : roster.findWithin(stPos, skill.nRange, passes);
        if (found) return found;
    }
    return nullptr;
}

void CGeneralObj::CheckObjInAttackRange(const stOtherMagicDataUse& skill) {
    ClearAttackSkill();
    listSkillCandidates.reserve(battle_.unitCount());
    // The callback answers false for each unit, which keeps the search from stopping and turns it
    // into a full collection in search order. The null result is of no use here.
    firstSkillCandidate(skill, [&](CGeneralObj& other) {
        listSkillCandidates.push_back(&other);
        return false;
    });
}

// Answers from the list as last gathered, so it reflects the skill and positions of that moment,
// not the present ones.
bool CGeneralObj::CheckObjInTargetViewList(int32_t id) const {
    return std::ranges::count(listSkillCandidates, id, &CGeneralObj::nGeneralID) != 0;
}

// Needs CheckObjInAttackRange to have run for the same skill; otherwise the answer rests on
// another skill's candidates.
bool CGeneralObj::CheckActiveSkillUse(const stOtherMagicDataUse& skill) const {
    return meetsUseCondition(skill, [&](const auto& test) { return std::ranges::any_of(listSkillCandidates, test); });
}

/// Meets the candidates of `CheckObjInAttackRange` in their order, and stops at the first that passes.
bool CGeneralObj::isReadyToUse(const stOtherMagicDataUse& skill) const {
    return meetsUseCondition(skill, [&](const auto& test) {
        // Walks the live rosters and leaves listSkillCandidates untouched, so it can be asked for
        // one skill while the list still serves another. The address is taken because the shared
        // tests expect pointers, as the list holds them.
        return firstSkillCandidate(skill, [&](const CGeneralObj& other) { return test(&other); }) != nullptr;
    });
}

template <class AnyCandidate>
bool CGeneralObj::meetsUseCondition(const stOtherMagicDataUse& skill, const AnyCandidate& anyCandidate) const {
    // Dizziness and silence are checked before the condition, so they hold back even a skill whose
    // condition is Always.
    if (boGeneralDizziness()) return false;
    // A skill without effects passes this check, as all_of is true for an empty list.
    if (boGeneralSilence() && !std::ranges::all_of(skill.listEffect, worksInSilence)) return false;

    // Every unit asks this of each skill in every turn, meeting candidate after candidate, so each condition gets a
    // walk of its own with the test written into it rather than called through a pointer.
    const auto inRange = [&](Allegiance whose, const auto& qualifies) {
        // Allegiance is relative to this unit, so the same condition serves units of both sides.
        return anyCandidate([&](const CGeneralObj* unit) { return allegianceOf(*unit) == whose && qualifies(*unit); });
    };
    switch (skill.nUseCondition) {
    case UseCondition::Always: return true;
    case UseCondition::EnemyTroop: return inRange(Allegiance::Enemy, inlined<isTroop>);
    case UseCondition::DebuffedOwnTroop: return inRange(Allegiance::Own, inlined<isDebuffedTroop>);
    case UseCondition::EnemyGate: return inRange(Allegiance::Enemy, inlined<isGate>);
    case UseCondition::OwnTroop: return inRange(Allegiance::Own, inlined<isTroop>);
    case UseCondition::AnyEnemy: return inRange(Allegiance::Enemy, inlined<isAnything>);
    }
    // Reached only by a value outside the named conditions; such a skill is never usable.
    return false;
}

// Fills targets anew from candidates. The two must be different lists, because targets is emptied
// before candidates is read.
void CGeneralObj::pickTargets(TargetKind kind, const Units& candidates, Units& targets) {
    targets.clear();
    if (kind == TargetKind::Self) targets.push_back(this);
    const TargetRule* rule = std::ranges::find(kTargetRules, kind, &TargetRule::kind);
    // Self leaves here with this unit as its one target, whatever the candidates are; a kind
    // without a rule leaves with none.
    if (rule == std::end(kTargetRules)) return;

    const Choice choice = rule->choice;
    // Weakest and Nearest seek the lowest score, Strongest and Farthest the highest. Under All the
    // pick is created but never offered a unit.
    BestPick pick = choice == Choice::Weakest || choice == Choice::Nearest ? BestPick::lowest() : BestPick::highest();
    for (CGeneralObj* unit : candidates) {
        // Death is tested again because a unit may have died since the candidates were gathered.
        if (unit->IsDied() || allegianceOf(*unit) != rule->whose || !rule->qualifies(*unit)) continue;
        switch (choice) {
        case Choice::All: targets.push_back(unit); break;
        case Choice::Weakest:
        // With troops of 300, 120 and 500, Weakest ends on the unit with 120 and Strongest on the
        // one with 500.
        case Choice::Strongest: pick.offer(unit, unit->stCurAttr.nTroops); break;
        case Choice::Nearest:
        case Choice::Farthest: pick.offer(unit, distanceTo(*unit)); break;
        }
    }
    // Adds the single winner; when nobody qualified, targets stays empty.
    if (pick.unit()) targets.push_back(pick.unit());
}

// True when the effect may land on the target. Each kind of effect has its own immunity, and
// invincibility is consulted only for effects that are neither buff nor debuff, so it does not by
// itself keep a debuff off.
bool CGeneralObj::CheckPlayerCanOrNoAttack(const CGeneralObj& target, const stOtherMagicEffect& effect) {
    switch (effect.nStateKind) {
    case StateKind::Buff: return !target.boGeneralAddStateImmunity();
    case StateKind::Debuff: return !target.boGeneralDebuffStateImmunity();
    default: return !target.boGeneralInvincible();
    }
}
