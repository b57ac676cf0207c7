/*
 * Carries one cast of a skill from its data to the listener. runAnim stores the caster, targets
 * and buffs, then hands the skill's row and the action itself to the script function shared by all
 * actions; with none registered it starts and finishes the action directly. stage_ lets each of
 * the two events reach the listener at most once, and finishing passes on the stored targets and
 * buffs. The node for effects on the ground hangs under a foreign parent, so the action has to
 * remove it itself.
 */
#include "anim/SkillBaseAction.h"

#include "anim/Phalanx.h"
#include "config/EffectNumConfig.h"
#include "config/SkillConfig.h"
#include "engine/base/Log.h"
#include "engine/script/ScriptFunction.h"

namespace {

void logRow(const Skill& skill) {
    LOG_INFO("nSkillID: %d", skill.nSkillID);
    LOG_INFO("nSkillTarget: %d", skill.nSkillTarget);
    LOG_INFO("nSkillFirstID: %d", skill.nSkillFirstID);
    LOG_INFO("nSkillSecondID: %d", skill.nSkillSecondID);
    LOG_INFO("nSkillThirdID: %d", skill.nSkillThirdID);
    LOG_INFO("nSkillEffectType: %d", skill.nSkillEffectType);
    LOG_INFO("nturn: %d", skill.nturn);
}

engine::ScriptTable effectTable(int effectId) {
    engine::ScriptTable table;
    EffectNumConfig::getInstance()->getEffectNumInfo(effectId).getLuaDic(table);
    return table;
}

// Scripts find the values by these keys, so a renamed key breaks them. The three effect ids go in
// as whole tables rather than as numbers.
engine::ScriptTable skillTable(const Skill& skill) {
    return {
        {"nSkillID", skill.nSkillID},
        {"nSkillType", skill.nSkillType},
        {"nSkillTarget", skill.nSkillTarget},
        {"nReducePoint", skill.nReducePoint},
        {"nSkillRadius", skill.nSkillRadius},
        {"nIconId", skill.nIconId},
        {"nPassiveProbability", skill.nPassiveProbability},
        {"nPassiveCondition", skill.nPassiveCondition},
        {"nSpecialID", skill.nSpecialID},
        {"nUsePoint", skill.nUsePoint},
        {"szSkillName", skill.szSkillName},
        {"szBuffID", skill.szBuffID},
        {"szDescribe", skill.szDescribe},
        {"firstEffectNumInfo", effectTable(skill.nSkillFirstID)},
        {"secondEffectNumInfo", effectTable(skill.nSkillSecondID)},
        {"thirdEffectNumInfo", effectTable(skill.nSkillThirdID)},
    };
}

// A null ends the list: A, null, B gives only A. The targets stored for the listener are not cut
// in this way.
engine::ScriptList targetList(const PhalanxList& targets) {
    engine::ScriptList list;
    for (Phalanx* target : targets) {
        if (!target) break;
        list.emplace_back(target);
    }
    return list;
}

}  // namespace

// Allocated and never deleted, so no destructor runs on it when the program exits.
engine::ScriptFunction& SkillBaseAction::m_loadSkillFunID = *new engine::ScriptFunction;

SkillBaseAction* SkillBaseAction::create() {
    return engine::makeAutoreleased<SkillBaseAction>();
}

// Covers an action dropped before it finished; after skillActionFinish there is nothing left to
// remove.
SkillBaseAction::~SkillBaseAction() {
    removeBottomNode();
}

void SkillBaseAction::registerLoadSkillScriptHandler(int handler) {
    m_loadSkillFunID = engine::ScriptFunction(handler);
}

// A null parent leaves the present node in place. Otherwise the old node goes first, so an action
// has one at most.
void SkillBaseAction::setBottomEffectNode(engine::Node* parent) {
    if (!parent) return;
    removeBottomNode();
    bottomNode_ = Node::create();
    parent->addChild(bottomNode_);
}

PhalanxList SkillBaseAction::getEffectTargets() const {
    PhalanxList targets;
    for (Phalanx* target : targets_) targets.emplace_back(target);
    return targets;
}

void SkillBaseAction::setEffectTargets(const PhalanxList& targets) {
    targets_.clear();
    for (Phalanx* target : targets) targets_.emplace_back(target);
}

void SkillBaseAction::runAnim(int skillId, engine::Node* caster, const PhalanxList& targets,
                              std::span<const SkillBuffInfo> buffs) {
    // The script or the listener may drop the last other reference while this function still runs.
    const engine::Ref<SkillBaseAction> self = this;
    setActionPhalanx(caster);
    setEffectTargets(targets);
    // Copied because a span owns nothing and the script may finish the action long after the
    // caller's records are gone.
    buffs_.assign(buffs.begin(), buffs.end());

    const Skill& skill = SkillConfig::getInstance()->getSkillInfo(skillId);
    logRow(skill);
    // Everything is stored by now, as the script may call skillActionFinish before it returns.
    if (m_loadSkillFunID) {
        m_loadSkillFunID(skillTable(skill), this, caster, targetList(targets));
    } else {
        skillActionStart();
        skillActionFinish();
    }
}

// Works only from the first stage: a second start, or one after the finish, is ignored.
void SkillBaseAction::skillActionStart() {
    if (stage_ != Stage::Cast) return;
    stage_ = Stage::Started;
    const engine::Ref<SkillBaseAction> self = this;
    if (const auto listener = listener_.lock()) listener->skillActionStart(this);
}

// Also accepted without a start, in which case the listener hears only of the finish.
void SkillBaseAction::skillActionFinish() {
    if (stage_ == Stage::Finished) return;
    // Set before the listener is told, so that a call back into this function returns at once.
    stage_ = Stage::Finished;
    const engine::Ref<SkillBaseAction> self = this;
    if (const auto listener = listener_.lock()) listener->skillActionFinish(this, getEffectTargets(), buffs_);
    // Not left to the destructor, which a script that holds the action would put off.
    removeBottomNode();
}

void SkillBaseAction::removeBottomNode() {
    // bottomNode_ is emptied first, so a second call finds null and does nothing.
    if (Node* node = std::exchange(bottomNode_, {})) node->removeFromParent();
}
