#pragma once

#include <span>
#include <vector>

#include "anim/TroopRoster.h"
#include "anim/WeakListener.h"
#include "battlebase/BattleRecords.h"
#include "engine/scene/Node.h"

namespace engine {
class ScriptFunction;
}
class SkillBaseAction;

/// Hears when a skill takes effect and when it is over.
class SkillActionListener {
public:
    virtual void skillActionStart(SkillBaseAction* action) = 0;
    /// Targets and records pair by position. A target that is gone is null.
    virtual void skillActionFinish(SkillBaseAction* action, const PhalanxList& targets,
                                   std::span<const SkillBuffInfo> buffs) = 0;

protected:
    ~SkillActionListener() = default;
};

/// One cast of a skill, which the registered script function presents.
class SkillBaseAction : public engine::Node {
public:
    /// The values of an effect row's `nSkillEffectType`, for the scripts.
    enum SkillEffectTypeEnum {
        SkillEffectTypeEnum_target = 1,
        SkillEffectTypeEnum_self = 2,
        SkillEffectTypeEnum_move = 3,
        SkillEffectTypeEnum_targetDir = 4,
        SkillEffectTypeEnum_selfDir = 5,
    };

    static SkillBaseAction* create();
    ~SkillBaseAction() override;

    /// Takes over the reference of the function that presents all later casts.
    static void registerLoadSkillScriptHandler(int handler);

    void setListener(WeakListener<SkillActionListener> listener) { listener_ = std::move(listener); }
    /// Whether the cast is one of the player's, which gets the spotlight.
    bool getCastFlag() const { return castFlag_; }
    void setCastFlag(bool castFlag) { castFlag_ = castFlag; }

    /// Makes a node under `parent` for the effects beneath the troops; it goes when the cast ends.
    void setBottomEffectNode(engine::Node* parent);
    engine::Node* getBottomActionNode() const { return bottomNode_; }

    /// The roster owns the troops. The action only knows them, since a script may hang it below one of them.
    engine::Node* getActionPhalanx() const { return caster_; }
    void setActionPhalanx(engine::Node* caster) { caster_ = caster; }
    PhalanxList getEffectTargets() const;
    void setEffectTargets(const PhalanxList& targets);

    /// Without a registered function the skill starts and finishes at once.
    void runAnim(int skillId, engine::Node* caster, const PhalanxList& targets, std::span<const SkillBuffInfo> buffs);

    /// For the script. Each reaches the listener at most once, and neither does after the finish.
    void skillActionStart();
    void skillActionFinish();

private:
    enum class Stage { Cast, Started, Finished };

    void removeBottomNode();

    /// The script function that presents skills, if any. Never destroyed.
    static engine::ScriptFunction& m_loadSkillFunID;

    WeakListener<SkillActionListener> listener_;
    engine::WeakRef<engine::Node> bottomNode_;
    engine::WeakRef<engine::Node> caster_;
    std::vector<engine::WeakRef<Phalanx>> targets_;
    std::vector<SkillBuffInfo> buffs_;
    Stage stage_ = Stage::Cast;
    bool castFlag_ = false;
};
