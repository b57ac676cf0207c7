#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "anim/BaseSoldier.h"
#include "anim/PhalanxInfo.h"
#include "anim/PhalanxListener.h"
#include "anim/SkillBaseAction.h"
#include "anim/SoundList.h"
#include "anim/TroopRoster.h"
#include "anim/TroopTerms.h"
#include "anim/WeakListener.h"
#include "battlebase/BattleRecords.h"
#include "config/BaseMonsterConfig.h"
#include "config/FormationConfig.h"
#include "config/PrelogueConfig.h"
#include "config/UnitConfig.h"
#include "engine/scene/Sprite.h"

/// One troop of the battle scene: a formation of soldiers, its floating panel and its effects.
///
/// It has no clock of its own. Every battle frame the layer gives it a new leg and the frame's events; every display
/// frame the layer has it advance. The operations that reach the listener may run scripts: the troop survives whatever
/// these do, but the lists that it is handed must last for the call.
class Phalanx : public engine::Node, public SkillActionListener {
public:
    using Soldiers = std::vector<engine::Ref<BaseSoldier>>;

    // Set-up (Phalanx.cpp), in the order of use.
    /// The troop finds the others in `roster`, to which the caller appends it.
    static Phalanx* create(TroopRoster* roster);
    explicit Phalanx(TroopRoster* roster);

    /// Takes any `engine::Object` that implements the interface; `{}` is none.
    void setListener(WeakListener<PhalanxListener> listener) { listener_ = std::move(listener); }
    void setHeadId(int id) { headId_ = id; }
    void setGeneralId(int id) { generalId_ = id; }
    void setGeneralName(std::string name) { generalName_ = std::move(name); }
    void setTimeScale(float scale);
    void initPosition(engine::Point position);
    /// Builds the soldiers and the panel; once per troop. Reaches the listener.
    void initArmyInfo(const ArmyInfo& army, int maxBlood, int blood, int maxEnergy, int energy);
    void setGate(int /*gateId*/) {}
    void playStartMusic() const;

    int getHeadId() const { return headId_; }
    int getGeneralId() const { return generalId_; }
    const std::string& getGeneralName() const { return generalName_; }
    int getTeamId() const { return teamId_; }
    int getFactionID() const { return faction_; }
    const CorpsUnit& getUnit() const { return unit_; }
    const MonsterInfo& getMonsterInfo() const { return general_; }
    bool isBuilding() const { return unit_.isBuilding != UnitKind::kFieldTroop; }
    float getTimeScale() const { return timeScale_.speed(); }
    const Soldiers& getAllSoldiers() const { return soldiers_; }
    /// Never null.
    PhalanxInfo* getPhalanxInfo() const { return panel_; }
    /// Null once the battle is gone.
    TroopRoster* getRoster() const { return roster_; }

    // State (Phalanx.cpp).
    void setFactionID(int faction);
    /// Follows the hit points with every display frame.
    bool isDead() const { return dead_; }
    bool isInFight() const { return inFight_; }
    void setInFight(bool inFight) { inFight_ = inFight; }
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    /// Whether the selected troop targets this one.
    bool isHitBySelected() const { return marked_; }
    void setHitBySelected(bool marked, bool animated);
    void setActionState(int state);
    void setBeingAttacked() {}
    void pausePhalanxAction();
    void resumePhalanxAction();
    void fightOver();

    // Movement and formation (PhalanxMovement.cpp).
    /// Starts the leg of a battle frame.
    void setTerrainTargetAndPosition(int terrain, int targetTeamId, engine::Point destination, int facing);
    /// Sends the soldiers to their slots, once every troop has its leg.
    void refreshPhalanx();
    /// One display frame: advances along the leg and lets soldiers fall. Runs no script.
    void adjustPhalanxPos(float seconds);
    engine::Point getPanelPosition() const { return panelPosition_; }
    void setPanelPosition(engine::Point position) { panelPosition_ = position; }
    /// Moves the panel toward the panel position, with a leader line to the troop if `fromOwnPosition`.
    void updateWithPhalanxInfoPos(float seconds, bool fromOwnPosition, bool smooth);

    /// One of the eight of `ToolsForLua::getDirection`.
    int getDirection() const { return direction_; }
    int getTerrain() const { return terrain_; }
    int getTargetTeamId() const { return targetTeamId_; }
    /// Where the target troop is heading, in world space; (0, 0) without one.
    engine::Point getEnemyPos() const;
    engine::Point getTargetPos() const { return legEnd_.x != 0 ? legEnd_ : getPosition(); }

    // Hit points, energy, skills and buffs (PhalanxEffects.cpp). All but the getters reach the listener.
    int getBlood() const { return blood_.value; }
    int getMaxBlood() const { return blood_.maximum; }
    int getEnergy() const { return energy_.value; }
    int getMaxEnergy() const { return energy_.maximum; }
    int getSkillID() const { return skillId_; }
    void setBlood(int maximum, int value);
    void setEnergy(int maximum, int value);
    /// The sums stop at the limits of an int.
    void changeBlood(int maximumChange, int valueChange);
    void changeEnergy(int maximumChange, int valueChange);
    /// By value, because a script may have the next frame loaded over the caller's record.
    void addEffectAndChangeNumber(SkillBuffInfo record);
    /// The lasting buffs of this battle frame.
    void setOverTimeSkillID(std::span<const SkillBuffInfo> records);
    /// Casts a skill, whose records apply when its presentation ends; with an id below 1 they apply at once.
    void setSkillID(int skillId, const PhalanxList& targets, std::span<const SkillBuffInfo> records, bool castFlag);
    void skillActionStart(SkillBaseAction* action) override;
    void skillActionFinish(SkillBaseAction* action, const PhalanxList& targets,
                           std::span<const SkillBuffInfo> records) override;
    static void showOverTimeSkillNode(const PhalanxList& targets, std::span<const SkillBuffInfo> records);
    void skillEffectStart(bool spotlight);
    void skillEffectFinish(bool spotlight);

    // Looks (PhalanxEffects.cpp).
    void runOnceAttack();
    /// Shows one picture in place of the status markers.
    void setEffectShow(const std::string& picture);
    /// Adds status markers that rise one after the other.
    void setEffectVector(const std::vector<std::string>& names);
    void setRange(bool enabled, float range);
    static void stopAnimAndInit(engine::Node* node);
    static void stopAnimAndRemove(engine::Node* node);

private:
    struct Gauge {
        int maximum = 0;
        int value = 0;
    };

    /// Empty once the battle is gone.
    std::span<const engine::Ref<Phalanx>> allTroops() const;
    Phalanx* findTroop(int teamId) const;
    void markTarget(int teamId, bool animated) const;
    static void speak(int voiceId);
    void initSoldiers(int count, engine::Node* parent);
    void initPanel(engine::Node* parent);

    void useFormation(int formation);
    int chooseFormation();
    float formationAngle() const;
    void assignSlots(float angle);
    void attack();
    void setSoldiersStatus(SoldierStatus status);
    void advanceOnLeg(float seconds);
    /// The soldiers that stand for so many hit points.
    int strengthFor(Gauge blood) const;
    void trimSoldiers();
    void die();

    void showEffectNodes(bool visible);
    void updateBuffEffects(std::span<const SkillBuffInfo> records);
    /// Null when the buff has no animation.
    engine::Sprite* startBuffEffect(int skillId);

    engine::WeakRef<TroopRoster> roster_;
    WeakListener<PhalanxListener> listener_;

    int teamId_ = 0;
    int faction_ = 0;
    int headId_ = 0;
    int generalId_ = -1;
    std::string generalName_;
    MonsterInfo general_;
    CorpsUnit unit_;
    PrelogueInfo voices_;
    SoundList marchSounds_;

    TimeScale timeScale_;
    bool paused_ = false;
    bool dead_ = false;
    bool inFight_ = false;
    bool selected_ = false;
    bool marked_ = false;

    int terrain_ = 1;
    int facing_ = 0;
    int direction_ = 0;
    int targetTeamId_ = 0;
    engine::WeakRef<Phalanx> target_;
    engine::Point legStart_;
    engine::Point legEnd_;
    bool moving_ = false;
    int formation_ = 0;
    FormationSlots slots_;
    Soldiers soldiers_;

    Gauge blood_;
    Gauge energy_;
    int skillId_ = 0;

    engine::Ref<PhalanxInfo> panel_;
    engine::Point panelPosition_;
    engine::Ref<engine::Node> topEffects_;
    engine::Ref<engine::Node> bottomEffects_;  ///< Null when the layer has no node for it.
    engine::Ref<engine::Sprite> rangeRing_;
    engine::Ref<engine::Sprite> markers_;
    std::map<int, std::vector<engine::Ref<engine::Sprite>>> buffEffects_;  ///< By the buff's skill id.
};
