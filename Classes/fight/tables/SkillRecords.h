#pragma once

#include <array>
#include <cstdint>
#include <vector>

/// What an effect does; it selects the handler of the state that the effect leaves.
enum class EffectType : int32_t {
    None = 0,
    CommonHarm = 1,
    CommonArmsHarm = 2,
    SiegeHarm = 3,
    FireHarm = 4,
    WaterHarm = 5,
    StoneHarm = 6,
    SmokeHarm = 7,
    AllArmsHarm = 8,
    Taunt = 20,
    Cleanse = 21,
    ClearAttackDebuffs = 22,
    ClearDefenceDebuffs = 23,
    ClearAttackBuffs = 24,
    ClearDefenceBuffs = 25,
    ClearOwnBuffs = 26,
    TroopsOverTime = 40,
    MaxTroops = 41,
    Defence = 42,
    Attack = 43,
    AttackRange = 44,
    Speed = 45,
    Rebound = 47,
    CommonHarmTaken = 48,
    SkillDistance = 49,
    FireHarmTaken = 50,
    WaterHarmTaken = 51,
    StoneHarmTaken = 52,
    SmokeHarmTaken = 53,
    PowerPoints = 54,
    SkillHarmTaken = 55,
    CampsiteInvincible = 56,
    PowerCost = 57,
    Disorder = 58,
    Dizziness = 59,
    Invincible = 60,
    Shield = 61,
    BuffImmunity = 62,
    DebuffImmunity = 63,
    Silence = 64,
    StateTransition = 65,
    Induce = 66,
    Befall = 67,
    Traction = 68,
    BeatBack = 69,
    HealingPool = 70,
    AngerEqually = 71,
    KnockOut = 72,
    BloodRitual = 73,
    Revive = 74,
    Lonely = 75,
    Horse = 76,
    SuckBlood = 77,
    StrikeWeak = 78,
    CastOnDeath = 79,
    BackWater = 80,
};

/// Whom an effect picks among the units in the skill's range. Only `Self` picks the releaser.
enum class TargetKind : int32_t {
    Self = 0,
    OwnTroops = 1,
    EnemyTroops = 2,
    OwnCavalry = 3,
    OwnInfantry = 4,
    OwnArchers = 5,
    EnemyCavalry = 6,
    EnemyInfantry = 7,
    EnemyArchers = 8,
    EnemyCities = 9,
    EnemyGates = 10,
    OwnCities = 11,
    EnemyCamps = 12,
    WeakestOwnTroop = 13,
    WeakestEnemyTroop = 14,
    StrongestOwnTroop = 15,
    StrongestEnemyTroop = 16,
    NearestOwnTroop = 17,
    NearestEnemyTroop = 18,
    FarthestOwnTroop = 19,
    FarthestEnemyTroop = 20,
};

enum class StateKind : int32_t { Neutral = 0, Buff = 1, Debuff = 2 };

enum class StateOrigin : uint8_t { None = 0, ActiveSkill = 1, PassiveSkill = 2 };

/// Any value but `Passive` is an active skill.
enum class SkillUseType : int32_t { None = 0, Active = 1, Passive = 2 };

/// What the counters of a second skill count.
enum class TriggerKind : int32_t { Frames = 0, AttackFrames = 1 };

/// Who must be in a skill's range for it to be used.
enum class UseCondition : int32_t {
    Always = 0,
    EnemyTroop = 1,
    DebuffedOwnTroop = 2,
    EnemyGate = 3,
    OwnTroop = 4,
    AnyEnemy = 5,
};

/// One effect of a skill. A copy of it, stored on a unit, is a magic state.
struct stOtherMagicEffect {
    int32_t nEffectID = 0;
    EffectType nFunID{};
    int32_t nShowEffectID = 0;
    int32_t nEffectSkillID = 0;
    int32_t nLevelAdd = 0;
    TargetKind nTargetKind{};
    StateKind nStateKind{};
    int32_t nDuration = 0;
    int32_t nParam = 0;  ///< The skill that is induced or cast on death.
    int32_t nReservedParam = 0;
    int32_t nFixedValue = 0;
    int32_t nRatingValue = 0;
    int32_t nInterval = 0;
    EffectType nLinkFunID{};  ///< The effect whose slot back water raises.
    int32_t nCanClear = 0;
    int32_t nStackable = 0;

    // The live fields. The table gives their first values too.
    int32_t nLastTick = 0;
    int32_t nRemain = 0;
    uint8_t btFirstApply = 0;  ///< Set until the end of the frame in which the state was added.
    int32_t nFixedApplied = 0;
    int32_t nRatingApplied = 0;
    StateOrigin btOrigin{};
    int32_t nReleaserID = 0;
    int32_t nReservedLive = 0;
    int32_t nStateLevel = 0;
};

/// The fixed part of a skill record.
struct stOtherMagicDataLoaderBase {
    int32_t nSkillID = 0;
    SkillUseType nUseType{};
    int32_t nCoolTime = 0;
    TriggerKind nTriggerKind{};
    int32_t nStartCount = 0;
    UseCondition nUseCondition{};
    int32_t nReserved = 0;
    int32_t nRange = 0;  ///< Pixels; 0 reaches the whole map.
    std::array<int32_t, 5> arrReserved{};
};

/// A skill with its effects, in the order in which they act.
struct stOtherMagicDataUse : stOtherMagicDataLoaderBase {
    std::vector<stOtherMagicEffect> listEffect;
};
