#include <algorithm>
#include <utility>

#include "fight/general/CGeneralObj.h"

// The precision of each floating-point step, single or double, is the server's.

namespace {

constexpr int32_t kMaxDamage = 200'000'000;
constexpr int32_t kPowerPerNormalHit = 100;
/// A victim gains this part of the share of its troops that a hit took, per mille.
constexpr double kVictimPowerFactor = 0.5;

/// Added before a floor, so that a product that should be whole is not rounded down.
constexpr double kFloorGuard = 0.0001;
/// Half of a normal hit depends on the arms types, the other half on how many defenders are left.
constexpr double kAttackWeight = 0.5;
constexpr double kDefenceWeight = 0.0005;
constexpr int32_t kUnlistedRestraint = 1;

/// How much of a hit a gate takes, by the number of strongholds that the attackers hold.
constexpr std::array kGateFactors{0.5, 0.7, 0.9, 1.1, 1.2};

constexpr double kStrongElementFactor = 2.0;
constexpr double kFavouredElementFactor = 1.5;

int32_t onTerrain(int32_t harm, Terrain ground, std::initializer_list<Terrain> favoured, double factor) {
    return std::ranges::count(favoured, ground) != 0 ? truncToInt(harm * factor) : harm;
}

int32_t horseFactor(MilitaryType target) {
    switch (target) {
    case MilitaryType::Cavalry: return 2;
    case MilitaryType::Archers: return 3;
    case MilitaryType::Special: return 4;
    default: return 1;
    }
}

/// Takes as much of the damage as a reserve can hold out of both, and answers that amount.
int32_t absorb(int32_t& reserve, int32_t& damage) {
    const int32_t absorbed = super_safe_min(damage, reserve);
    takeFrom(reserve, absorbed);
    damage -= absorbed;
    return absorbed;
}

}  // namespace

int32_t CGeneralObj::MonsterFight(CGeneralObj& target, stOutputParam& output, const SkillHit* skill) {
    if (!skill && target.boGeneralInvincible()) return 0;
    int32_t damage = skill ? RunAllMagicHarm(target, *skill) : FightHarmCalculate(target);
    if (skill && damage < 1) return 0;

    damage = super_safe_min(modifyDamage(target, damage, skill), kMaxDamage);
    if (damage <= 0) return 0;
    output.value = damage;

    const float lossPerMille = static_cast<float>(damage) / static_cast<float>(target.stCurAttr.nMaxTroops) * kPerMille;
    const int32_t victimGain = target.gainPower(truncToInt(lossPerMille * kVictimPowerFactor));
    if (skill) {
        const RecordKind kind = skill->formula == HarmFormula::Use ? RecordKind::SkillEffect : RecordKind::TroopChange;
        DoDeductHarm(target, -damage, kind, &skill->state, {victimGain, std::exchange(nPowerPointChange, 0)});
    } else {
        DoDeductHarm(target, -damage, RecordKind::NormalHit, nullptr, {victimGain, gainPower(kPowerPerNormalHit)});
    }
    return damage;
}

/// Runs the damage through the states of both parties; some of them heal or strike back on the way.
int32_t CGeneralObj::modifyDamage(CGeneralObj& target, int32_t damage, const SkillHit* skill) {
    damage = FightGateAndStrongholdRelation(target, damage);
    if (CampsiteInvincible(target)) return 0;

    ChengChiHarmValue(damage, target);
    target.boGeneralAbsorbDamage(damage);
    target.boGeneralDamageGetWell(damage);
    if (skill) {
        damage = HorseSuperMan(target, damage, skill->state);
        if (skill->state.nFunID == EffectType::CommonHarm) SkillSuckBlood(damage);
    } else {
        ReboundHarmValue(target, damage);
        SkillSuckBlood(damage);
    }
    return damage;
}

int32_t CGeneralObj::CheckArmsReStrain(const CGeneralObj& other) const {
    const stOtherRestrainDataUse* record = CNewFightDataManage::RestrainDataFindById(btArmsType);
    if (!record) return kUnlistedRestraint;
    const auto pair = std::ranges::find(record->listRestrain, other.btArmsType, &stOtherRestrain::nDefenderType);
    return pair == record->listRestrain.end() ? kUnlistedRestraint : pair->nRestrainRate;
}

int32_t CGeneralObj::FightHarmCalculate(const CGeneralObj& target, float restraintOverride) const {
    // Only the whole part of the coefficient counts: 0.9 is as bad as none, 1.9 no better than 1.
    const int32_t restraint =
        truncToInt(restraintOverride != 0 ? restraintOverride : ratingFactor(CheckArmsReStrain(target)));
    const int32_t attack = stCurAttr.nAttack;
    const stGeneralAttribute& foe = target.stCurAttr;

    const double byArms =
        wrapMul(restraint, attack) * kAttackWeight / (foe.nDefence * kDefenceWeight + 1.0) + kFloorGuard;
    const double byNumbers =
        attack * kAttackWeight / (foe.nTroops * kDefenceWeight * foe.nDefence / foe.nMaxTroops + 1.0);
    return floorToInt(byArms + byNumbers);
}

int32_t CGeneralObj::SkillHarmCalculate(const CGeneralObj& target, int32_t value, HarmFormula formula) const {
    constexpr auto unit = static_cast<float>(kRatingUnit);
    const float taken = (static_cast<float>(target.slot(Slot::SkillHarmTaken).nRating) + unit) / unit;
    if (formula == HarmFormula::Tick) return floorToInt(static_cast<float>(value) * taken + kFloorGuard);

    const int32_t defence = target.stCurAttr.nDefence;
    const int32_t bothStrengths = wrapAdd(stCurAttr.nAttack, defence);
    if (formula != HarmFormula::Use || bothStrengths == 0) return 0;
    const float unblocked = 1.0F - static_cast<float>(defence) / static_cast<float>(bothStrengths);
    const float harm = static_cast<float>(saturatingAdd(value, stCurAttr.nAttack)) * taken * unblocked;
    return floorToInt(harm + kFloorGuard);
}

int32_t CGeneralObj::FightGateAndStrongholdRelation(const CGeneralObj& target, int32_t damage) const {
    if (!target.CheckMonsterIsGate()) return damage;
    const auto strongholds = static_cast<size_t>(battle_.sideData(btSide).nStrongholdCount);
    return floorToInt(damage * kGateFactors[std::min(strongholds, kGateFactors.size() - 1)] + kFloorGuard);
}

/// The target's shield and healing pool meet this damage twice: here, and again with every other hit.
int32_t CGeneralObj::elementHarm(int32_t value, CGeneralObj& target, const SkillHit& hit) const {
    int32_t damage = SkillReduceHurt(hit.state.nFunID, target, SkillHarmCalculate(target, value, hit.formula));
    target.boGeneralAbsorbDamage(damage);
    target.boGeneralDamageGetWell(damage);
    return damage;
}

int32_t CGeneralObj::SkillReduceHurt(EffectType type, const CGeneralObj& target, int32_t damage) {
    const auto changedBy = [&](Slot which) {
        const stTempOneProperty change = target.slot(which);
        return SkillHurtCalculate(saturatingAdd(damage, change.nFixed), {0, change.nRating});
    };
    switch (type) {
    case EffectType::CommonHarm: return changedBy(Slot::CommonHarmTaken);
    case EffectType::FireHarm: return changedBy(Slot::FireHarmTaken);
    case EffectType::WaterHarm: return changedBy(Slot::WaterHarmTaken);
    case EffectType::StoneHarm: return changedBy(Slot::StoneHarmTaken);
    case EffectType::SmokeHarm: return changedBy(Slot::SmokeHarmTaken);
    default: return damage;
    }
}

int32_t CGeneralObj::CommonHarmValue(const CGeneralObj& target) {
    return target.slot(Slot::CommonHarm).nFixed;
}

int32_t CGeneralObj::FireHarmValue(const CGeneralObj& target) {
    return onTerrain(target.slot(Slot::FireHarm).nFixed, target.terrain(), {Terrain::Forest}, kStrongElementFactor);
}

int32_t CGeneralObj::WaterHarmValue(const CGeneralObj& target) {
    return onTerrain(target.slot(Slot::WaterHarm).nFixed, target.terrain(), {Terrain::Water}, kStrongElementFactor);
}

int32_t CGeneralObj::StoneHarmValue(const CGeneralObj& target) {
    return onTerrain(target.slot(Slot::StoneHarm).nFixed, target.terrain(), {Terrain::Hills, Terrain::Pass},
                     kFavouredElementFactor);
}

int32_t CGeneralObj::SmokeHarmValue(const CGeneralObj& target) {
    return onTerrain(target.slot(Slot::SmokeHarm).nFixed, target.terrain(),
                     {Terrain::Forest, Terrain::Town, Terrain::Water}, kFavouredElementFactor);
}

int32_t CGeneralObj::DoubleHarmValue(int32_t damage) const {
    const stTempOneProperty bonus = slot(Slot::DoubleHarm);
    return bonus.nFixed != 0 ? bonus.nFixed : truncToInt(damage * (bonus.nRating / double{kRatingUnit}));
}

/// The bonus against walls.
void CGeneralObj::ChengChiHarmValue(int32_t& damage, const CGeneralObj& target) const {
    if (target.CheckMonsterIsGate() || target.CheckIsMainCity())
        damage = saturatingAdd(damage, slot(Slot::SiegeHarm).nFixed);
}

void CGeneralObj::boGeneralAbsorbDamage(int32_t& damage) {
    int32_t& shield = slot(Slot::Shield).nFixed;
    if (shield > 0) absorb(shield, damage);
}

void CGeneralObj::boGeneralDamageGetWell(int32_t& damage) {
    int32_t& pool = slot(Slot::HealingPool).nFixed;
    if (pool > 0) heal(absorb(pool, damage));
}

/// With both parts, the attacker loses the fixed one twice. The rating is read after the first loss, which may kill the
/// attacker and so set off effects that change it. The rated part is worked out in double precision.
void CGeneralObj::ReboundHarmValue(CGeneralObj& target, int32_t damage) {
    const stTempOneProperty& rebound = target.slot(Slot::Rebound);
    const int32_t fixed = sup_abs(rebound.nFixed);
    if (fixed != 0) target.DoDeductHarm(*this, wrapNegate(fixed));
    if (rebound.nRating != 0) {
        const double share = std::fabs(static_cast<float>(damage) * wideRatingFactor(rebound.nRating));
        target.DoDeductHarm(*this, wrapNegate(truncToInt(static_cast<float>(fixed) + share)));
    }
}

void CGeneralObj::SkillSuckBlood(int32_t damage) {
    const stTempOneProperty drain = slot(Slot::SuckBlood);
    if (drain.nFixed > 0) {
        heal(drain.nFixed);
    } else if (drain.nRating > 0) {
        heal(truncToInt(drain.nRating / double{kRatingUnit} * damage));
    }
}

/// A charge on horseback multiplies a skill's damage by the kind of target and uses the skill's state up.
int32_t CGeneralObj::HorseSuperMan(const CGeneralObj& target, int32_t damage, stOtherMagicEffect& state) const {
    if (slot(Slot::Horse).nFixed == 0) return damage;
    state.nRemain = 0;
    return saturatingMul(damage, horseFactor(target.btMilitaryType));
}
