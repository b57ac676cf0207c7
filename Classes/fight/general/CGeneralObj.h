#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "fight/driver/CSupFightManager.h"
#include "fight/general/ArmsType.h"
#include "fight/general/EffectRecord.h"
#include "fight/general/GeneralAttribute.h"
#include "fight/general/UnitSet.h"
#include "fight/magic/BuffBlock.h"
#include "fight/magic/CMagicManage.h"
#include "fight/magic/CMagicStateManage.h"
#include "fight/map/CSupFightMap.h"
#include "fight/tree/BevNode.h"

enum class emLifeState : uint8_t { None = 0, Alive = 1, Dead = 3 };

enum class HelpDefense { None = 0, OnTheWay = 1, Arrived = 2, GuardingLine = 3 };

/// Which behaviour tree a unit gets.
enum class TreeKind { General = 0, Gate = 1, MainCity = 2, Stronghold = 3 };

enum class Allegiance { Own = 0, Enemy = 1 };

/// How a unit chooses whom to follow.
enum class FollowRule { Nearest = 1, MostRestrained = 2 };

/// The hit of a skill's use adds the releaser's attack and meets the target's defence; a later tick does neither.
enum class HarmFormula : uint8_t { Use = 0, Tick = 1 };

enum class Cleansing { PassiveDebuffs = 1, AttackDebuffs, DefenceDebuffs, AttackBuffs, DefenceBuffs };

/// One skill slot. Slot 0 is the main skill, paid for with power points; slots 1 and 2 go off by their counters.
struct stGeneralSkill {
    int32_t nSkillID = 0;
    int32_t nLevel = 0;
    int32_t nCoolCounter = 0;
    int32_t nStartCounter = 0;
    int32_t nCoolTime = 0;
    int32_t nStartCount = 0;
    bool btStarted = false;
    TriggerKind nTriggerKind{};
};

/// What makes a hit a skill hit.
struct SkillHit {
    stOtherMagicEffect& state;
    HarmFormula formula;
    int32_t range = 0;
};

/// One unit of a battle: a general with its troops, or a gate, stronghold or main city. Each group of operations below
/// is in the source file that it names. Positions and ranges are in pixels.
class CGeneralObj {
public:
    using Units = std::vector<CGeneralObj*>;

    /// `index` is the unit's place among all that the battle has made.
    CGeneralObj(CSupFightManager& battle, CSupFightMap& map, size_t index)
        : battle_(battle), map_(map), index_(index) {}
    CGeneralObj(const CGeneralObj&) = delete;
    CGeneralObj& operator=(const CGeneralObj&) = delete;

    static std::unique_ptr<CGeneralObj> CreatGeneralObj(CSupFightManager& battle, CSupFightMap& map, size_t index);

    CSupFightManager& battle() const { return battle_; }
    CSupFightMap& map() const { return map_; }

    // Life and kind

    void ChangeLifeState(emLifeState state) { btLifeState = state; }
    bool IsDied() const { return btLifeState != emLifeState::Alive; }
    bool CheckIsRealMonster() const { return isTroopArms(btArmsType); }
    bool isLivingTroop() const { return !IsDied() && CheckIsRealMonster(); }
    bool CheckMonsterIsGate() const { return btArmsType == kArmsGate; }
    bool CheckMonsterIsStronghold() const { return btArmsType == kArmsStronghold; }
    bool CheckIsMainCity() const { return isMainCityArms(btArmsType); }
    bool CheckGeneralIsLongDistance() const {
        return btMilitaryType == MilitaryType::Archers || isRangedSpecialArms(btArmsType);
    }
    int MonsterOppositeSide() const { return btSide == kPlayerSide ? kEnemySide : kPlayerSide; }
    Allegiance allegianceOf(const CGeneralObj& other) const {
        return other.btSide == btSide ? Allegiance::Own : Allegiance::Enemy;
    }
    const GeneralRoster& ownSide() const { return battle_.generals(btSide); }
    const GeneralRoster& otherSide() const { return battle_.generals(MonsterOppositeSide()); }

    // What the unit is about

    bool CheckIsGarrisonStronghold() const { return bGarrisonStronghold; }
    bool CheckIsRescueStronghold() const { return bRescueStronghold; }
    bool CheckIsBackDefend() const { return bBackDefend; }
    bool CheckIsHelpDefense() const { return nHelpDefenseState != HelpDefense::None; }
    bool CheckIsFollowUp() const { return nFollowUpID != 0; }
    bool CheckIsRetracement(bool archersToo = true) const {
        return bRetracement && (archersToo || btMilitaryType != MilitaryType::Archers);
    }
    bool isFallingBack() const { return CheckIsBackDefend() || CheckIsRetracement(); }

    // The buff block

    stTempOneProperty& slot(Slot which) { return stTempProperty.stState.arrProperty[static_cast<size_t>(which)]; }
    stTempOneProperty slot(Slot which) const { return stTempProperty.stState.arrProperty[static_cast<size_t>(which)]; }
    int32_t& flag(Flag which) { return stTempProperty.stState.arrStateFlag[static_cast<size_t>(which)]; }
    int32_t flag(Flag which) const { return stTempProperty.stState.arrStateFlag[static_cast<size_t>(which)]; }

    static int32_t boIsChaoFeng(const CGeneralObj& target) { return target.flag(Flag::Taunted); }
    bool boGeneralDisorder() const { return flag(Flag::Disorder) != 0; }
    bool boGeneralDizziness() const { return flag(Flag::Dizziness) != 0; }
    bool boGeneralInvincible() const { return flag(Flag::Invincible) != 0; }
    bool boGeneralAddStateImmunity() const { return flag(Flag::BuffImmunity) != 0; }
    bool boGeneralDebuffStateImmunity() const { return flag(Flag::DebuffImmunity) != 0; }
    bool boGeneralSilence() const { return flag(Flag::Silence) != 0; }
    bool boGeneralStateTransition() const { return flag(Flag::StateTransition) != 0; }
    int32_t boGeneralStateInduce() const { return flag(Flag::Induce); }
    bool boGeneralBefall() const { return flag(Flag::Befall) != 0; }
    bool boGeneralTraction() const { return flag(Flag::Traction) != 0; }
    bool boGeneralBeatBack() const { return flag(Flag::BeatBack) != 0; }
    bool boGeneralAngerEqually() const { return flag(Flag::AngerEqually) != 0; }
    int32_t boGeneralKnockOut() const { return slot(Slot::KnockOut).nRating; }
    static bool CampsiteInvincible(const CGeneralObj& target) {
        return target.CheckIsMainCity() && target.flag(Flag::CampsiteInvincible) != 0;
    }

    // The turn (CGeneralObj.cpp)

    void RunGeneralAI(int32_t frame, stOutputParam& output);
    /// Runs one behaviour out of turn, when the unit has it and its condition holds.
    BevStatus CallRootNode(AiID id, const stInputParam& input, stOutputParam& output);
    void ClearFollowState();
    void ClearActionState();
    void GetMyCityPoint(int side);
    bool CheckAttackFrequency();
    bool CheckLongGeneralCanAdjust();
    bool CheckHelpDefenseFrequency();

    // The behaviour tree (GeneralDecisions.cpp)

    BevNode& CreatRootNode(TreeKind kind, const stOtherOrvaneFightSceneUse* scene, int side);
    void CreatGeneralAIAndPVP(int side, BevNode& root) const;
    static int32_t GetAIPriority(AiID id);

    // Roads (GeneralRoads.cpp)

    /// Places the unit on the cell of a map index without marking it.
    void GetSpecialLine(int32_t index);
    /// Puts the unit on its road; false when it gets none now.
    bool GetStartMoveLine(int32_t line, bool pvpRules);
    void InitGuardSpecialLine(int32_t guardIndex, int32_t gateIndex);
    /// Plans the next leg of the road, and after the last one the way to the enemy's main city.
    bool SearchNewLine();

    // Walking (GeneralMovement.cpp)

    Points cell() const { return CSupFightMap::PointPixelChangePoint(stPos); }
    Terrain terrain() const { return map_.GetMapCellType(cell()); }
    bool standsOn(int32_t index) const { return cell() == map_.AnalysisMapIndex(index); }
    int32_t distanceTo(const CGeneralObj& other) const { return CSupFightMap::GetDistanceByPixel(stPos, other.stPos); }
    static bool CheckDistanceRealityGeneral(Points from, Points to, int32_t range) {
        return CSupFightMap::isWithinPixels(from, to, range);
    }
    bool isWithin(const CGeneralObj& other, int32_t range) const {
        return CSupFightMap::isWithinPixels(stPos, other.stPos, range);
    }
    /// Whether a cell lies in the square around another that is `range` wide to each side.
    bool CheckDistanceAndGeneral(Points centre, Points other, int32_t range) const;
    /// The point that lies `distance` along the way, when that is strictly between the two ends.
    static std::optional<Points> GetBothPoinsByDistance(Points from, Points to, int32_t distance);
    void SetGeneralCurrentCell(std::optional<Points> oldCell, std::optional<Points> newCell, bool oldOccupied,
                               bool newOccupied);
    /// Puts the unit at a pixel position. Every move goes through here, since the side's roster keeps the positions of
    /// its units side by side for the measures of the view search.
    void placeAt(Points point);
    /// Replaces the path when a way to the cell is found.
    bool planPathTo(Points goal);
    int32_t GetRealSpeed() const;
    int32_t GetMeanRealSpeed() const;
    bool ReachedToTarget();
    void MoveCallBackFun(int32_t distance);
    static int32_t GetWalkPriority(int32_t /*id*/) { return 0; }

    // Taking a place to fight (GeneralFormation.cpp)

    bool PlayerFormationOperaterByCell(Points position, const CGeneralObj& enemy, int32_t reach, bool ranged,
                                       bool keepIfBetter);
    /// The first free cell within `radius` cells of a unit; `strict` wants the cells on either side of it free too.
    std::optional<Points> FormationOperaterByCell(const CGeneralObj& other, int32_t radius, bool strict) const;

    // View, following and gates (GeneralTargeting.cpp)

    void SearchGeneralViewRange();
    /// Whether a living unit of that allegiance was in view when the unit last looked.
    bool CheckViewRangeMonster(Allegiance whose) const;
    /// The unit's reach against another.
    int32_t CheckAttackMonsterGateLength(const CGeneralObj& other) const;
    /// The unit's reach against whichever enemy is farthest to reach.
    int32_t longestReach() const;
    /// The nearest living enemy within reach; the lowest id among equals.
    const CGeneralObj* nearestEnemyInReach() const;
    /// Whether an enemy is within reach.
    bool CheckEnemyAsMyMoved(const CGeneralObj& enemy) const;
    bool CheckEnemyAsMyMovedOn(int32_t id);
    CGeneralObj* findLivingEnemy(int32_t id) const;
    bool CheckCanFollowUp(int32_t id, FollowRule rule);
    bool CheckFollowUpAttactOtherGeneral();
    void GeneralOutViewFollowUp(int32_t id);
    bool CheckGateBorrowView();
    /// Whether a defender's gate or main city (either, for any other arms type) is injured and sees an enemy.
    bool CheckGateOrMainCityAttack(uint8_t armsType) const;
    bool CheckHelpDefenseOtherGeneral();
    int32_t ByIndexGetGateBaseID(int32_t index) const;

    // Hits (GeneralCombat.cpp)

    /// One hit; a normal one unless `skill` is given. Answers the damage dealt.
    int32_t MonsterFight(CGeneralObj& target, stOutputParam& output, const SkillHit* skill = nullptr);
    /// The restraint coefficient of the unit's arms type against the other's, in ten-thousandths.
    int32_t CheckArmsReStrain(const CGeneralObj& other) const;
    int32_t FightHarmCalculate(const CGeneralObj& target, float restraintOverride = 0) const;
    int32_t SkillHarmCalculate(const CGeneralObj& target, int32_t value, HarmFormula formula) const;
    int32_t FightGateAndStrongholdRelation(const CGeneralObj& target, int32_t damage) const;
    int32_t CommonArmTypeHarmValue() const { return slot(Slot::CommonArmsHarm).nRating; }
    int32_t AllArmTypeHarmValue() const { return slot(Slot::AllArmsHarm).nRating; }
    int32_t DoubleHarmValue(int32_t damage) const;

    // Losses, gains and death (GeneralTroops.cpp)

    /// Changes the target's troops on behalf of this unit. Every loss and gain goes through here.
    void DoDeductHarm(CGeneralObj& target, int32_t delta, RecordKind kind = RecordKind::TroopChange,
                      const stOtherMagicEffect* effect = nullptr, PowerChanges power = {});
    /// Whether the target is down to that share of its troops; with 0, whether it has lost any.
    static bool CheckBeInjured(const CGeneralObj& target, int32_t perMille = 0);
    void ArmyHealthGained();
    void AddGeneralHurmValueManaga(stReturnData& results, bool withState) const;

    // Using skills (GeneralSkills.cpp)

    bool AddGeneralSkill(int32_t skillID, int32_t level);
    const stOtherMagicDataUse* mainSkill() const {
        return oMagicManage.FindSkillByID(arrSkill[kMainSkillSlot].nSkillID);
    }
    void CheckCoolTimeStartTrigger(TriggerKind kind);
    bool CheckCommandPoints() const { return stCurAttr.nPowerPoint >= stCurAttr.nPowerCost; }
    /// Tries a skill (`checkOnly`: may it be used now?) or uses it (did it leave a state?).
    bool AddBuffByMagic(const stOtherMagicDataUse& skill, bool checkOnly, int32_t level);
    bool mayUse(const stOtherMagicDataUse& skill) { return AddBuffByMagic(skill, true, 1); }
    /// The answer of a try, for a unit about to use the skill: it lists no candidates, since the use lists its own.
    bool isReadyToUse(const stOtherMagicDataUse& skill) const;
    /// Whether a skill was used since this was last asked.
    bool CheckUseSkillStopAiRun();

    // Whom a skill reaches (GeneralSkillTargets.cpp)

    /// Fills `listSkillCandidates`.
    void CheckObjInAttackRange(const stOtherMagicDataUse& skill);
    void ClearAttackSkill() { listSkillCandidates.clear(); }
    bool CheckObjInTargetViewList(int32_t id) const;
    bool CheckActiveSkillUse(const stOtherMagicDataUse& skill) const;
    /// The use condition, asking `anyCandidate(test)` whether some candidate passes a test.
    template <class AnyCandidate>
    bool meetsUseCondition(const stOtherMagicDataUse& skill, const AnyCandidate& anyCandidate) const;
    /// The first of a skill's candidates that passes a test, in their order, or null.
    template <class Test>
    CGeneralObj* firstSkillCandidate(const stOtherMagicDataUse& skill, Test test) const;
    void pickTargets(TargetKind kind, const Units& candidates, Units& targets);
    static bool CheckPlayerCanOrNoAttack(const CGeneralObj& target, const stOtherMagicEffect& effect);

    // The unit's own states (GeneralStates.cpp)

    static int32_t CheckFixedFormulaValue(const stOtherMagicEffect& state, int32_t level, bool addLevel = true);
    static int32_t CheckRatingFormulaValue(const stOtherMagicEffect& state, int32_t level, bool addLevel = true);
    void ClearSkillBuffByType(Cleansing kind);
    void ClearSkillByFunID(EffectType type);
    void CheckReleaserDieDeletedBuff();
    bool CheckHaveDeBuff() const;

    // Attributes (GeneralAttributes.cpp)

    /// Recomputes `stCurAttr` from `stBaseAttr` and the buff block.
    void DoChangeAttribute();
    static int32_t SkillHurtCalculate(int32_t value, stTempOneProperty buff);
    /// Writes the skill-effect records of a change to this unit.
    void CheckAttributeDifferent(const stInPutGeneralAttribut& change) const;

    // Who it is
    int32_t nGeneralID = 0;
    int32_t nNpcID = 0;
    int32_t nFightSceneID = 0;
    int32_t nMonsterID = 0;
    uint8_t btSide = kPlayerSide;
    emLifeState btLifeState = emLifeState::None;
    bool bFixed = false;  ///< Made by a cell of the map: it has no skills, never walks and follows nobody.
    uint8_t btQuality = 0;
    uint8_t btArmsType = 0;
    MilitaryType btMilitaryType = MilitaryType::None;
    int32_t nWalkPriority = 0;  ///< The smaller value passes first.
    int32_t nAttackInterval = 0;
    stGeneralAttribute stBaseAttr;
    stGeneralAttribute stCurAttr;
    int32_t nHurmTotal = 0;

    // Where it is and where it goes. Indexes are map indexes.
    Points stPos;  ///< Set through `placeAt` alone.
    int32_t nLineID = 0;
    std::span<const int32_t> vecLine;  ///< The waypoints of the road that are still ahead.
    std::vector<Points> vecPath;
    int32_t nMyCityIndex = -1;
    int32_t nBackDefendIndex = -1;
    int32_t nEnemyCityIndex = -1;
    int32_t nGateIndex = -1;

    // What it has decided
    int32_t nFollowUpID = 0;
    int32_t nMeetEnemyID = 0;  ///< Met on the last step; the next one forms up against it.
    int32_t nViewGateID = 0;
    int32_t nGateTargetID = 0;  ///< A gate that came into reach while the unit followed someone.
    int32_t nHelpDefenseID = 0;
    HelpDefense nHelpDefenseState = HelpDefense::None;
    int32_t nHoldFrames = 0;
    int32_t nRetreatFrames = 0;
    bool bBackDefend = false;
    bool bRetracement = false;
    bool bGarrisonStronghold = false;
    bool bRescueStronghold = false;
    bool bAllArmyHitOut = false;

    // Skills and states
    std::array<stGeneralSkill, kSkillSlotCount> arrSkill{};
    CMagicManage oMagicManage;
    CMagicStateManage oMagicStateManage{*this};
    stTempMagicProperty stTempProperty;
    Units listSkillCandidates;  ///< Of the last try. A use keeps its own, because uses nest.

    // What it did in this frame
    stOutputParam stOutput;
    int32_t nTargetID = 0;
    int32_t nKillID = 0;
    int32_t nSkillID = 0;
    int32_t nSmallSkillID = 0;
    ActionState nActionState = ActionState::Normal;
    std::string_view szLastNodeName;

private:
    // CGeneralObj.cpp
    void UpdataInputParam(int32_t frame);
    void UpdataOutputParam();
    void CheckRetracementAndBackCourtTrigger();

    // GeneralRoads.cpp
    bool PVPMoveLineTransition(int32_t& line);

    // GeneralMovement.cpp
    void moveToCell(Points destination);
    bool keepsItsPlace() const;
    static void PointPixelLengthSkewing(int32_t& length, int32_t cellStep, int32_t toNext);
    int32_t walkLeg(Points here, Points next, int32_t distance);
    bool CheckCanAttackInMoveing(Points point, int32_t reach);
    const CGeneralObj* meetEnemyAt(Points point, int32_t reach) const;
    bool GeneralWalkPriority(Points destination, const CGeneralObj* followed);
    bool CheckWalkPriority(const CGeneralObj& other) const;

    // GeneralFormation.cpp
    void FightFormationOperater(Points point, const CGeneralObj& enemy);

    // GeneralTargeting.cpp
    bool sees(const CGeneralObj& other) const { return mapViewGenerals.contains(other.index_); }
    bool isInView(const CGeneralObj& other) const;
    bool heeds(const CGeneralObj& other) const;
    bool canCallForHelp() const { return btSide == kEnemySide && (CheckMonsterIsGate() || CheckIsMainCity()); }
    int32_t followRange() const;
    bool planShortPathTo(Points goal);
    void returnToRoad();

    // GeneralCombat.cpp
    int32_t modifyDamage(CGeneralObj& target, int32_t damage, const SkillHit* skill);
    int32_t elementHarm(int32_t value, CGeneralObj& target, const SkillHit& hit) const;
    static int32_t SkillReduceHurt(EffectType type, const CGeneralObj& target, int32_t damage);
    static int32_t CommonHarmValue(const CGeneralObj& target);
    static int32_t FireHarmValue(const CGeneralObj& target);
    static int32_t WaterHarmValue(const CGeneralObj& target);
    static int32_t StoneHarmValue(const CGeneralObj& target);
    static int32_t SmokeHarmValue(const CGeneralObj& target);
    void ChengChiHarmValue(int32_t& damage, const CGeneralObj& target) const;
    void boGeneralAbsorbDamage(int32_t& damage);
    void boGeneralDamageGetWell(int32_t& damage);
    void ReboundHarmValue(CGeneralObj& target, int32_t damage);
    void SkillSuckBlood(int32_t damage);
    int32_t HorseSuperMan(const CGeneralObj& target, int32_t damage, stOtherMagicEffect& state) const;

    // GeneralTroops.cpp
    void heal(int32_t amount) { DoDeductHarm(*this, amount); }
    int32_t gainPower(int32_t amount);
    bool DoDied();
    void dieBy(CGeneralObj& killer);
    void claimKill(const CGeneralObj& victim, const stOtherMagicEffect* effect);
    void StrongholdMonsterDied();
    void StrongholdDiedCleanFollowUpID() const;
    void StrongholdDiedRescueStronghold() const;

    // GeneralSkills.cpp
    void CheckTriggerSkill(int32_t frame);
    void AddPlayerPassivitySkill(int32_t frame);
    bool CheckPlayerUseGeneralSkill();
    void CheckAutoUseGeneralSkill(int side);
    void AutoUseGeneralSkillAndSecond();
    /// How far a main skill got: a skill can be paid for and still leave no state.
    enum class MainSkillUse { NotTried, PaidFor, Used };
    MainSkillUse useMainSkill(int32_t skillID);
    static bool CheckCoolTimeAndCountTrigger(stGeneralSkill& skill);
    static bool CheckPassivityTrigger(const stOtherMagicDataUse& skill) {
        return skill.nUseType == SkillUseType::Passive;
    }
    bool putEffectOn(CGeneralObj& target, const stOtherMagicEffect& effect, const stOtherMagicDataUse& skill,
                     int32_t level);
    Units borrowList();
    void giveBack(Units&& list);

    // GeneralSpecialEffects.cpp
    int32_t RunAllMagicHarm(CGeneralObj& target, const SkillHit& hit);
    bool runHarmlessEffect(CGeneralObj& target, const stOtherMagicEffect& state);
    void RunChaoFeng(CGeneralObj& target) const;
    void handOverDebuffs(CGeneralObj& target);
    void useChainedSkill(int32_t skillID);
    void jumpTo(Points destination);
    void jumpNextTo(const CGeneralObj& other);
    void GeneralBeatBack(const CGeneralObj& releaser);
    void shareAnger(const CGeneralObj& target, const stOtherMagicEffect& state) const;
    int32_t knockOutHarm() const;
    static int32_t CheckGeneralLonely(int32_t range, const CGeneralObj& target);
    static int32_t CheckGeneralnStrikeWeak(const CGeneralObj& target);
    void CheckBackWater(int32_t oldTroops, int32_t newTroops);
    void CheckFlyUpHeaven();
    void SkillOffBloodRitual();
    bool BelieveQuillo();

    // GeneralStates.cpp
    void RunSkillHurt();
    void CheckAllClearSkill();

    CSupFightManager& battle_;
    CSupFightMap& map_;
    size_t index_;

    std::unique_ptr<BevNode> pRootNode;
    stInputParam stInput;
    UnitSet mapViewGenerals;  ///< Who was in view when the unit last looked, by `index_`.
    int32_t nAttackCount = 0;
    int32_t nAdjustCount = 0;
    int32_t nHelpDefenseCount = 0;
    int32_t nPowerPointChange = 0;  ///< The price of the last main skill, until a record has shown it.
    bool bSkillUsed = false;
    bool bStateTransition = false;
    bool castingOnDeath_ = false;
    /// Lists that skill uses of this unit are done with, kept empty for their room: two for each use that can be under
    /// way at once.
    std::vector<Units> spareLists_;
};
