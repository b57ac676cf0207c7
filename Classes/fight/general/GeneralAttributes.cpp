/*
 * Rebuilds a unit's current attributes from its base attributes and buff slots, and turns changes
 * to a unit into text records for the fight log. DoChangeAttribute starts from stBaseAttr at each
 * call, so buffs do not pile up in stCurAttr. CheckAttributeDifferent picks by kind of change what
 * an EffectRecord carries and whether it is written at all. While the battle is not recording, it
 * writes nothing.
 */
#include <algorithm>

#include "fight/base/TextLine.h"
#include "fight/general/CGeneralObj.h"
#include "fight/record/CFightLog.h"

namespace {

/// Two diagonal cells.
constexpr int32_t kMinMeleeRange = 136;
constexpr int32_t kFarWarsViewRange = 500;

/// The attributes that the scene shows; a record's `buffType` counts them from 1.
constexpr std::array kReportedAttributes{&stGeneralAttribute::nMaxTroops,    &stGeneralAttribute::nTroops,
                                         &stGeneralAttribute::nDefence,      &stGeneralAttribute::nAttack,
                                         &stGeneralAttribute::nSpeed,        &stGeneralAttribute::nAttackRange,
                                         &stGeneralAttribute::nSkillDistance};
constexpr int32_t kNoAttribute = 0;
// Must stay the place of nTroops in kReportedAttributes, counted from 1.
constexpr int32_t kTroopsAttribute = 2;

/// One record of the skill-effect text, under the names by which the scene reads it.
struct EffectRecord {
    RecordKind skillType;
    int32_t teamID;
    int32_t teamEnergy;
    int32_t casterEnergy;
    int32_t skillId = 0;
    int32_t casterId = 0;
    int32_t effectTimeLeft = 0;

    bool movesPower() const { return teamEnergy != 0 || casterEnergy != 0; }

    // Time left is reported for active skills alone; a state of any other origin shows 0.
    void takeFrom(const stOtherMagicEffect& state) {
        skillId = state.nEffectSkillID;
        casterId = state.nReleaserID;
        effectTimeLeft = state.btOrigin == StateOrigin::ActiveSkill ? state.nRemain : 0;
    }

    void write(int32_t buffType, int32_t buffNum) const {
        CFightLog::getMe().FightSkillDataInput(TextLine(skillType, "_", teamID, "_", buffType, "_", buffNum, "_",
                                                        skillId, "_", casterId, "_", effectTimeLeft, "_", teamEnergy,
                                                        "_", casterEnergy, ";"));
    }

    /// One record per attribute that changed, or else one that shows the skill alone.
    void writeEach(const stGeneralAttribute* changes) const {
        bool written = false;
        int32_t buffType = kNoAttribute;
        for (const auto attribute : kReportedAttributes) {
            // Counts before the test, so that unchanged attributes keep their numbers: a change of
            // attack alone is written as 4.
            ++buffType;
            if (!changes || changes->*attribute == 0) continue;
            write(buffType, changes->*attribute);
            written = true;
        }
        // The stand-alone record has attribute 0 and amount 0, and needs a skill or a power change
        // to report.
        if (!written && (skillId != 0 || movesPower())) write(kNoAttribute, 0);
    }
};

}  // namespace

// The fixed part comes first, and the rating then applies to the raised value: 100 with 20 fixed
// and a rating of half kRatingUnit gives 120 + 60 = 180.
int32_t CGeneralObj::SkillHurtCalculate(int32_t value, stTempOneProperty buff) {
    const int32_t raised = wrapAdd(value, buff.nFixed);
    if (buff.nRating == 0) return raised;
    return truncToInt(raised + static_cast<double>(raised) * buff.nRating / kRatingUnit);
}

void CGeneralObj::DoChangeAttribute() {
    const auto buffed = [&](int32_t value, Slot which, int32_t least) {
        return super_safe_max(SkillHurtCalculate(value, slot(which)), least);
    };
    const stGeneralAttribute& base = stBaseAttr;
    stGeneralAttribute& now = stCurAttr;

    now.nAttack = buffed(base.nAttack, Slot::Attack, 0);
    now.nDefence = buffed(base.nDefence, Slot::Defence, 0);
    // At least 1, because the damage formulas divide by it.
    now.nMaxTroops = buffed(base.nMaxTroops, Slot::MaxTroops, 1);
    // Needs the new maximum from the line above. A higher maximum adds no troops, while a lower
    // one caps them.
    now.nTroops = super_safe_min(base.nTroops, now.nMaxTroops);
    now.nSpeed = buffed(base.nSpeed, Slot::Speed, 1);
    now.nAttackRange = buffed(base.nAttackRange, Slot::AttackRange, CheckGeneralIsLongDistance() ? 1 : kMinMeleeRange);
    now.nViewRange =
        battle_.GetFightType() == FightType::FarWars ? kFarWarsViewRange : buffed(base.nViewRange, Slot::ViewRange, 1);
    now.nSkillDistance = buffed(base.nSkillDistance, Slot::SkillDistance, 0);
    now.nPowerPoint = std::clamp(base.nPowerPoint, 0, kMaxPowerPoints);
    now.nPowerCost = std::clamp(base.nPowerCost, 0, kMaxPowerPoints);
    // Halving comes after the lower limits and rounds down, so 7 becomes 3. It touches only
    // current values, so the next rebuild without disorder restores them.
    if (boGeneralDisorder()) {
        now.nAttack /= 2;
        now.nDefence /= 2;
    }
}

void CGeneralObj::CheckAttributeDifferent(const stInPutGeneralAttribut& change) const {
    if (!battle_.isRecording()) return;
    const int32_t troops = change.pAttrDiff ? change.pAttrDiff->nTroops : 0;
    EffectRecord record{change.nRecordKind, nGeneralID, change.power.nTargetPowerChange,
                        change.power.nReleaserPowerChange};

    if (change.nRecordKind == RecordKind::SkillEffect) {
        if (change.pEffect) record.takeFrom(*change.pEffect);
        if (record.casterId != 0) record.writeEach(change.pAttrDiff);
    } else if (change.nRecordKind == RecordKind::TroopChange && (change.pEffect || change.pReleaser)) {
        if (change.pEffect) record.takeFrom(*change.pEffect);
        // The releaser, when given, overrides the caster taken from the state.
        if (change.pReleaser) record.casterId = change.pReleaser->nGeneralID;
        if (troops != 0 || record.skillId != 0) record.write(troops != 0 ? kTroopsAttribute : kNoAttribute, troops);
    } else if (change.pReleaser) {
        record.casterId = change.pReleaser->nGeneralID;
        if (change.nRecordKind == RecordKind::Kill) record.write(kNoAttribute, 0);
        // A hit that took no troops is still written if it moved power points.
        if (change.nRecordKind == RecordKind::NormalHit && (troops != 0 || record.movesPower()))
            record.write(kTroopsAttribute, troops);
    }
}
