/*
 * Turns a state's effect type into changes of its owner's slots, flags, troops or power. A table
 * built at compile time gives each supported type a function that applies it, one that takes it
 * back and sometimes a test that admits it; runStateHandler picks the entry and calls the function
 * that the mode asks for. Summing handlers note in the state what they added, so the same state
 * must come back for removal. Overwriting handlers simply clear their slot or flag at the end.
 */
#include "fight/magic/StateHandlers.h"

#include <array>

#include "fight/general/CGeneralObj.h"

namespace {

/// The parts of a slot that a handler uses.
enum class Parts { Fixed, Rating, Both };

// A part that the handler does not use comes back as zero, so isEmpty judges only the parts in
// use: a state with nothing but a rating is empty to a handler of fixed amounts.
stTempOneProperty valuesOf(const StateCall& call, Parts parts = Parts::Both) {
    return {parts == Parts::Rating ? 0 : CGeneralObj::CheckFixedFormulaValue(call.state, call.level),
            parts == Parts::Fixed ? 0 : CGeneralObj::CheckRatingFormulaValue(call.state, call.level)};
}

// The state keeps an id and not a pointer, since the releaser may leave before the state ends. A
// call without a releaser keeps the id noted earlier.
void noteReleaser(const StateCall& call) {
    if (call.releaser) call.state.nReleaserID = call.releaser->nGeneralID;
}

// For effects that last beyond their state: changes to troops, power points and power cost stay.
// It has to exist because runStateHandler calls takeBack without testing it for null.
void leaveAsItIs(const StateCall& /*call*/) {}

// Slots that sum their states: each state takes back what it added, however often it ticked.

template <Slot slot, Parts parts>
bool addToSlot(const StateCall& call) {
    // Each call adds once more. A state worth 10 that is applied and then ticks three times has
    // put 40 into the slot and 40 into nFixedApplied, and the removal takes all 40 back.
    const stTempOneProperty values = valuesOf(call, parts);
    if (values.isEmpty()) return false;
    addTo(call.owner.slot(slot).nFixed, values.nFixed);
    addTo(call.owner.slot(slot).nRating, values.nRating);
    addTo(call.state.nFixedApplied, values.nFixed);
    addTo(call.state.nRatingApplied, values.nRating);
    noteReleaser(call);
    return true;
}

template <Slot slot, Parts parts>
void takeFromSlot(const StateCall& call) {
    // The noted sums are used instead of working the formula out again, so the slot loses just
    // what this state gave it and keeps the shares of others.
    if (parts != Parts::Rating) takeFrom(call.owner.slot(slot).nFixed, call.state.nFixedApplied);
    if (parts != Parts::Fixed) takeFrom(call.owner.slot(slot).nRating, call.state.nRatingApplied);
}

template <Slot slot, Parts parts = Parts::Both>
constexpr StateHandler kAdds{addToSlot<slot, parts>, takeFromSlot<slot, parts>};

// Slots and flags that the latest state overwrites: the first of them to end clears it for all.

bool overwriteSlot(const StateCall& call, Slot slot, stTempOneProperty values) {
    if (values.isEmpty()) return false;
    // Assigned, not added, so applying the state again does not make the value grow.
    call.owner.slot(slot) = values;
    call.state.nFixedApplied = values.nFixed;
    call.state.nRatingApplied = values.nRating;
    noteReleaser(call);
    return true;
}

template <Slot slot, Parts parts>
bool setSlot(const StateCall& call) {
    return overwriteSlot(call, slot, valuesOf(call, parts));
}

template <Slot slot>
void clearSlot(const StateCall& call) {
    // Both parts go, whichever of them the handler had set.
    call.owner.slot(slot) = {};
}

template <Slot slot, Parts parts = Parts::Both>
constexpr StateHandler kSets{setSlot<slot, parts>, clearSlot<slot>};

// Answers true whatever the value, so a state that marks a place is stored even though it has no
// amount.
bool mark(const StateCall& call, int32_t& place, int32_t value) {
    place = value;
    noteReleaser(call);
    return true;
}

template <Flag flag>
bool raiseFlag(const StateCall& call) {
    // The owner's own id serves as the raised value, and lowerFlag puts back 0.
    return mark(call, call.owner.flag(flag), call.owner.nGeneralID);
}

template <Flag flag>
void lowerFlag(const StateCall& call) {
    call.owner.flag(flag) = 0;
}

template <Flag flag>
constexpr StateHandler kRaises{raiseFlag<flag>, lowerFlag<flag>};

// The irregular handlers, named for their effect types as the designers know them.

bool ownerIsArcher(const StateCall& call) {
    // Attack range is for archers only. For other units the state is turned away before it touches
    // the slot, and so is not stored.
    return call.owner.btMilitaryType == MilitaryType::Archers;
}

bool namesSkill(const StateCall& call) {
    // The id is written into a flag or slot where 0 means that nothing is set, so a state without
    // a skill is turned away.
    return call.state.nParam != 0;
}

bool namesLink(const StateCall& call) {
    return call.state.nLinkFunID != EffectType::None;
}

// Nothing is ever given for this type, and the false answer keeps its states out of the store.
bool Status_8(const StateCall& /*call*/) {
    return false;
}

bool Status_20(const StateCall& call) {
    // The flag needs the taunter's id. Without a releaser it keeps its present value, and the
    // state still counts as applied.
    return !call.releaser || mark(call, call.owner.flag(Flag::Taunted), call.releaser->nGeneralID);
}

/// A rating heals by a share of the full strength, but harms by a share of what is left. Unlike most shares, this one
/// is worked out in double precision.
bool Status_40(const StateCall& call) {
    const stTempOneProperty values = valuesOf(call);
    if (values.isEmpty()) return false;
    // Once the releaser has left, the state runs on without effect, because the change is made
    // through the releaser.
    if (!call.releaser) return true;

    const stGeneralAttribute& base = call.owner.stBaseAttr;
    // With 5000 troops at most and 2000 left, a rating of 1000, a tenth, heals 500, while one of
    // -1000 costs 200.
    const int32_t whole = values.nRating > 0 ? base.nMaxTroops : base.nTroops;
    // A rating takes precedence; the fixed amount counts only when there is none.
    const int32_t amount = values.nRating != 0 ? wideRatedShare(values.nRating, whole) : values.nFixed;
    // Ticks come only after btFirstApply has been unset, so the first application and the later
    // ones are recorded differently.
    const RecordKind kind = call.state.btFirstApply ? RecordKind::SkillEffect : RecordKind::TroopChange;
    // Noted before the harm is dealt, because that call is handed the state as well.
    noteReleaser(call);
    call.releaser->DoDeductHarm(call.owner, amount, kind, &call.state);
    return true;
}

/// Answers by how much the value moved.
int32_t shiftPower(int32_t& points, int32_t change) {
    const int32_t before = points;
    points = std::clamp(wrapAdd(before, change), 0, kMaxPowerPoints);
    return wrapSub(points, before);
}

bool Status_54(const StateCall& call) {
    const int32_t amount = valuesOf(call).nFixed;
    if (amount == 0) return false;
    noteReleaser(call);
    const int32_t change = shiftPower(call.owner.stBaseAttr.nPowerPoint, amount);
    // The record carries the change that really took place after the limits, not the amount that
    // the state asked for.
    call.owner.CheckAttributeDifferent({.nRecordKind = RecordKind::SkillEffect,
                                        .pEffect = &call.state,
                                        .pReleaser = call.releaser,
                                        .power = {.nTargetPowerChange = change}});
    addTo(call.state.nFixedApplied, amount);
    return true;
}

bool Status_57(const StateCall& call) {
    const stTempOneProperty values = valuesOf(call);
    if (values.isEmpty()) return false;
    // A rating is a share of kMaxPowerPoints, not of the present cost: 2000 stands for a fifth of
    // that maximum. It takes precedence over the fixed amount.
    const int32_t change = values.nRating != 0 ? scaled(values.nRating, kMaxPowerPoints, kRatingUnit) : values.nFixed;
    shiftPower(call.owner.stBaseAttr.nPowerCost, change);
    addTo(call.state.nFixedApplied, change);
    noteReleaser(call);
    return true;
}

bool Status_66(const StateCall& call) {
    // The flag holds the skill's id here, not the owner's. namesSkill has already made sure that
    // it is not 0.
    return mark(call, call.owner.flag(Flag::Induce), call.state.nParam);
}

/// The damage of a knock-out grows with the level; its threshold does not.
bool Status_72(const StateCall& call) {
    const int32_t threshold = CGeneralObj::CheckRatingFormulaValue(call.state, call.level, false);
    // The slot holds the damage as its fixed part and the threshold as its rating. The state is
    // turned away only when both are zero.
    return overwriteSlot(call, Slot::KnockOut, {valuesOf(call).nFixed, threshold});
}

bool Status_76(const StateCall& call) {
    // Every application starts this count over, where the summing handlers would add to it.
    call.state.nFixedApplied = 0;
    // The slot works like a flag: its fixed part holds the owner's id and no amount.
    return mark(call, call.owner.slot(Slot::Horse).nFixed, call.owner.nGeneralID);
}

bool Status_79(const StateCall& call) {
    return mark(call, call.owner.slot(Slot::CastOnDeath).nFixed, call.state.nParam);
}

bool Status_80(const StateCall& call) {
    const stTempOneProperty values = valuesOf(call);
    if (values.isEmpty()) return false;
    // The amount stays in the state, as the slot only gets the owner's id. A state with nothing
    // but a rating is accepted too and leaves 0 here.
    call.state.nFixedApplied = values.nFixed;
    return mark(call, call.owner.slot(Slot::BackWater).nFixed, call.owner.nGeneralID);
}

struct HandlerEntry {
    EffectType type;
    StateHandler handler;
};

// The order is free, since each entry is placed by its type; of two entries for one type the later
// would win. Shield mixes the two families: shields add up, but the end of one empties the whole
// slot.
constexpr HandlerEntry kHandlers[] = {
    {EffectType::CommonHarm, kAdds<Slot::CommonHarm, Parts::Fixed>},
    {EffectType::CommonArmsHarm, kAdds<Slot::CommonArmsHarm, Parts::Rating>},
    {EffectType::SiegeHarm, kAdds<Slot::SiegeHarm, Parts::Fixed>},
    {EffectType::FireHarm, kAdds<Slot::FireHarm, Parts::Fixed>},
    {EffectType::WaterHarm, kAdds<Slot::WaterHarm, Parts::Fixed>},
    {EffectType::StoneHarm, kAdds<Slot::StoneHarm, Parts::Fixed>},
    {EffectType::SmokeHarm, kAdds<Slot::SmokeHarm, Parts::Fixed>},
    {EffectType::AllArmsHarm, {Status_8, clearSlot<Slot::AllArmsHarm>}},
    {EffectType::Taunt, {Status_20, lowerFlag<Flag::Taunted>}},
    {EffectType::Cleanse, kRaises<Flag::Cleanse>},
    {EffectType::ClearAttackDebuffs, kRaises<Flag::ClearAttackDebuffs>},
    {EffectType::ClearDefenceDebuffs, kRaises<Flag::ClearDefenceDebuffs>},
    {EffectType::ClearAttackBuffs, kRaises<Flag::ClearAttackBuffs>},
    {EffectType::ClearDefenceBuffs, kRaises<Flag::ClearDefenceBuffs>},
    {EffectType::ClearOwnBuffs, kRaises<Flag::ClearOwnBuffs>},
    {EffectType::TroopsOverTime, {Status_40, leaveAsItIs}},
    {EffectType::MaxTroops, kAdds<Slot::MaxTroops>},
    {EffectType::Defence, kAdds<Slot::Defence>},
    {EffectType::Attack, kAdds<Slot::Attack>},
    {EffectType::AttackRange,
     {addToSlot<Slot::AttackRange, Parts::Both>, takeFromSlot<Slot::AttackRange, Parts::Both>, ownerIsArcher}},
    {EffectType::Speed, kAdds<Slot::Speed>},
    {EffectType::Rebound, kAdds<Slot::Rebound>},
    {EffectType::CommonHarmTaken, kAdds<Slot::CommonHarmTaken>},
    {EffectType::SkillDistance, kAdds<Slot::SkillDistance>},
    {EffectType::FireHarmTaken, kAdds<Slot::FireHarmTaken>},
    {EffectType::WaterHarmTaken, kAdds<Slot::WaterHarmTaken>},
    {EffectType::StoneHarmTaken, kAdds<Slot::StoneHarmTaken>},
    {EffectType::SmokeHarmTaken, kAdds<Slot::SmokeHarmTaken>},
    {EffectType::PowerPoints, {Status_54, leaveAsItIs}},
    {EffectType::SkillHarmTaken, kAdds<Slot::SkillHarmTaken>},
    {EffectType::CampsiteInvincible, kRaises<Flag::CampsiteInvincible>},
    {EffectType::PowerCost, {Status_57, leaveAsItIs}},
    {EffectType::Disorder, kRaises<Flag::Disorder>},
    {EffectType::Dizziness, kRaises<Flag::Dizziness>},
    {EffectType::Invincible, kRaises<Flag::Invincible>},
    {EffectType::Shield, {addToSlot<Slot::Shield, Parts::Fixed>, clearSlot<Slot::Shield>}},
    {EffectType::BuffImmunity, kRaises<Flag::BuffImmunity>},
    {EffectType::DebuffImmunity, kRaises<Flag::DebuffImmunity>},
    {EffectType::Silence, kRaises<Flag::Silence>},
    {EffectType::StateTransition, kRaises<Flag::StateTransition>},
    {EffectType::Induce, {Status_66, lowerFlag<Flag::Induce>, namesSkill}},
    {EffectType::Befall, kRaises<Flag::Befall>},
    {EffectType::Traction, kRaises<Flag::Traction>},
    {EffectType::BeatBack, kRaises<Flag::BeatBack>},
    {EffectType::HealingPool, kAdds<Slot::HealingPool, Parts::Fixed>},
    {EffectType::AngerEqually, kRaises<Flag::AngerEqually>},
    {EffectType::KnockOut, {Status_72, clearSlot<Slot::KnockOut>}},
    {EffectType::BloodRitual, kSets<Slot::BloodRitual>},
    {EffectType::Revive, kSets<Slot::Revive>},
    {EffectType::Lonely, kSets<Slot::Lonely, Parts::Fixed>},
    {EffectType::Horse, {Status_76, clearSlot<Slot::Horse>}},
    {EffectType::SuckBlood, kSets<Slot::SuckBlood>},
    {EffectType::StrikeWeak, kSets<Slot::StrikeWeak, Parts::Fixed>},
    {EffectType::CastOnDeath, {Status_79, clearSlot<Slot::CastOnDeath>, namesSkill}},
    {EffectType::BackWater, {Status_80, clearSlot<Slot::BackWater>, namesLink}},
};

// Types run from 0 to 99. An entry beyond that would not compile, because the table is filled in a
// constant expression.
constexpr size_t kEffectTypeCount = 100;

constexpr std::array<StateHandler, kEffectTypeCount> InitMagicStateFun() {
    std::array<StateHandler, kEffectTypeCount> table{};
    // Types without an entry keep null functions, by which runStateHandler knows that they have no
    // handler.
    for (const HandlerEntry& entry : kHandlers) table[static_cast<size_t>(entry.type)] = entry.handler;
    return table;
}

/// The handlers by effect type.
constexpr auto Funlist = InitMagicStateFun();

}  // namespace

StateResult runStateHandler(const StateCall& call, StateMode mode) {
    // A negative type would become a huge number here, so the single test below covers both ends.
    const auto type = static_cast<size_t>(call.state.nFunID);
    if (type >= Funlist.size()) return StateResult::Nothing;
    const StateHandler& handler = Funlist[type];
    // The admission test comes before the mode, so a state that fails it is not taken back either.
    if (!handler.apply || (handler.admits && !handler.admits(call))) return StateResult::Nothing;

    switch (mode) {
    // A handler that gave nothing answers Nothing, which keeps the state from being stored.
    case StateMode::Apply: return handler.apply(call) ? StateResult::Applied : StateResult::Nothing;
    case StateMode::Remove:
    case StateMode::Cancel: handler.takeBack(call); return StateResult::TakenBack;
    // Changes nothing; it only tells that the type has a handler and that the state is admitted.
    case StateMode::Probe: return StateResult::Probed;
    // No handler has a rule for meeting a held state, so the answer is Nothing and the held one
    // stays.
    case StateMode::Meet: break;
    }
    return StateResult::Nothing;
}
