#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// The value slots of the buff block.
enum class Slot {
    MaxTroops = 0,
    Defence = 2,
    Attack = 3,
    Speed = 4,
    AttackRange = 5,
    ViewRange = 6,
    CommonHarm = 9,
    CommonArmsHarm = 10,
    SiegeHarm = 11,
    AllArmsHarm = 12,
    FireHarm = 13,
    WaterHarm = 14,
    StoneHarm = 15,
    SmokeHarm = 16,
    FireHarmTaken = 17,
    WaterHarmTaken = 18,
    StoneHarmTaken = 19,
    SmokeHarmTaken = 20,
    Rebound = 21,
    CommonHarmTaken = 22,
    DoubleHarm = 23,
    SkillDistance = 24,
    SkillHarmTaken = 25,
    Shield = 26,
    HealingPool = 27,
    KnockOut = 28,  ///< The rating is the share of troops at which a unit falls at once.
    BloodRitual = 29,
    Revive = 30,
    Lonely = 31,
    Horse = 32,
    SuckBlood = 33,
    StrikeWeak = 34,
    CastOnDeath = 35,  ///< Holds a skill id.
    BackWater = 36,
    Count,
};

/// The flags of the buff block. One that is set holds its owner's id, unless noted.
enum class Flag {
    CampsiteInvincible,
    Taunted,  ///< Holds the taunter's id.
    Cleanse,
    ClearAttackDebuffs,
    ClearDefenceDebuffs,
    ClearAttackBuffs,
    ClearDefenceBuffs,
    ClearOwnBuffs,
    Disorder,
    Dizziness,
    Invincible,
    BuffImmunity,
    DebuffImmunity,
    Silence,
    StateTransition,
    Induce,  ///< Holds a skill id.
    Befall,
    Traction,
    BeatBack,
    AngerEqually,
    Count,
};

/// An amount and a rating in ten-thousandths.
struct stTempOneProperty {
    int32_t nFixed = 0;
    int32_t nRating = 0;

    bool isEmpty() const { return nFixed == 0 && nRating == 0; }
};

/// What a unit's magic states add up to.
struct stMagicPositiveState {
    std::array<stTempOneProperty, static_cast<size_t>(Slot::Count)> arrProperty{};
    std::array<int32_t, static_cast<size_t>(Flag::Count)> arrStateFlag{};
};

/// The buff block: the state handlers fill it, and the attribute, combat and skill rules read it.
struct stTempMagicProperty {
    stMagicPositiveState stState;
};
