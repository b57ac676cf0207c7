/*
 * Applies what battle records do to a troop and shows it. Every change of hit points or energy
 * ends in setBlood or setEnergy, which store it, update the panel and then tell the listener. A
 * skill with a stage runs as a SkillBaseAction that calls back at its start and finish, and the
 * finish applies the records to the targets; without a stage they apply at once. Lasting buffs are
 * compared with the running effects each battle frame. Since the listener may run scripts, methods
 * hold a reference to their troop while they work.
 */
#include <algorithm>
#include <limits>

#include "anim/BlendSprite.h"
#include "anim/Cosmetics.h"
#include "anim/EffectAnimation.h"
#include "anim/Phalanx.h"
#include "config/EffectNumConfig.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/render/TextureCache.h"

namespace {

/// The verbose log follows the energy of one troop and the casts of another.
constexpr int kEnergyTraceTeam = 1;
constexpr int kSkillTraceTeam = 6;

/// Who defeats the troop of this general cheers.
constexpr int kCheeredGeneral = 999;
/// The `TypeNum` of an effect that lies on the ground.
constexpr int kGroundEffect = 2;
constexpr int kSkillActionDepth = std::numeric_limits<int>::max();

constexpr engine::Point kMarkerRise{0, 20};
/// The range for which the ring's pictures are drawn.
constexpr float kRingRange = 150;

int saturatingSum(int a, int b) {
    // Added as doubles, where the sum of two ints is exact: 2147483647 + 10 does not wrap round
    // before truncate brings it back to an int.
    return engine::truncate(static_cast<double>(a) + b);
}

const EffectNumInfo& effectRow(int skillId) {
    return EffectNumConfig::getInstance()->getEffectNumInfo(skillId);
}

engine::Action* markerCycle(float delay, float stay) {
    // A marker starts 20 below its resting place, rises to it and is hidden. The final Place puts
    // it back at -20; without it, the relative MoveBy would climb another 20 with every round.
    return engine::RepeatForever::create(
        engine::Sequence::create({engine::Hide::create(), engine::Delay::create(delay), engine::Show::create(),
                                  engine::MoveBy::create(stay / 2, kMarkerRise), engine::Delay::create(stay),
                                  engine::Hide::create(), engine::Place::create(-kMarkerRise)}));
}

}  // namespace

void Phalanx::setBlood(int maximum, int value) {
    const engine::Ref<Phalanx> self = this;
    // Stored before anyone is told, so a script that asks the troop for its hit points gets the
    // new ones.
    blood_ = {maximum, value};
    panel_->setBlood(maximum, value);
    if (const auto listener = listener_.lock()) listener->phalanxBloodDidChanged(this, maximum, value);
}

void Phalanx::setEnergy(int maximum, int value) {
    const engine::Ref<Phalanx> self = this;
    energy_ = {maximum, value};
    panel_->setEnergy(maximum, value);
    if (const auto listener = listener_.lock()) listener->phalanxEnergyDidChanged(this, maximum, value);
}

void Phalanx::changeBlood(int maximumChange, int valueChange) {
    setBlood(saturatingSum(blood_.maximum, maximumChange), saturatingSum(blood_.value, valueChange));
}

void Phalanx::changeEnergy(int maximumChange, int valueChange) {
    if (teamId_ == kEnergyTraceTeam) LOG_INFO("changeEnergy: %d,  %d", maximumChange, valueChange);
    setEnergy(saturatingSum(energy_.maximum, maximumChange), saturatingSum(energy_.value, valueChange));
}

void Phalanx::addEffectAndChangeNumber(SkillBuffInfo record) {
    const engine::Ref<Phalanx> self = this;
    panel_->addEffectNumber(record);
    // The type decides whether buffNum alters the maximum or the value: -50 on the troops turns
    // 300 of 400 into 250 of 400. The energy fields apply beside it, whatever the type is.
    if (record.buffType == ChangedAttribute::kMaxTroops) changeBlood(record.buffNum, 0);
    if (record.buffType == ChangedAttribute::kTroops) changeBlood(0, record.buffNum);
    if (record.teamEnergy != 0) changeEnergy(0, record.teamEnergy);

    if (teamId_ == kEnergyTraceTeam) LOG_INFO("info.casterEnergy: %d, %d", record.casterEnergy, record.buffType);
    if (record.casterEnergy != 0) {
        // The caster may have no entry in the roster, and then its share is dropped.
        if (Phalanx* caster = findTroop(record.casterId)) caster->changeEnergy(0, record.casterEnergy);
    }
    if (record.skillType == EffectKind::kOnCaster && faction_ == kPlayerFaction) {
        const Phalanx* fallen = findTroop(record.teamID);
        if (fallen && fallen->general_.nMonsterID == kCheeredGeneral) speak(voices_.win);
    }
}

void Phalanx::setOverTimeSkillID(std::span<const SkillBuffInfo> records) {
    const engine::Ref<Phalanx> self = this;
    int controlType = 0;
    for (const SkillBuffInfo& record : records) {
        addEffectAndChangeNumber(record);
        // The highest action wins, so 1 and 3 give 3. Starting from 0 means that a frame without
        // records sets the soldiers' control type back to 0.
        controlType = std::max(controlType, effectRow(record.skillId).action);
    }
    for (BaseSoldier* soldier : soldiers_) soldier->setControlType(controlType);
    updateBuffEffects(records);
}

void Phalanx::updateBuffEffects(std::span<const SkillBuffInfo> records) {
    // Effects whose skill is still among the records are left alone, so their animation runs on
    // without a restart.
    std::erase_if(buffEffects_, [records](const auto& effect) {
        if (std::ranges::count(records, effect.first, &SkillBuffInfo::skillId) > 0) return false;
        for (engine::Sprite* sprite : effect.second) sprite->removeFromParent();
        return true;
    });

    // Kept apart until the end, so that a buff that arrives twice in one frame shows twice.
    decltype(buffEffects_) arrived;
    for (const SkillBuffInfo& record : records) {
        if (buffEffects_.contains(record.skillId)) continue;
        if (engine::Sprite* sprite = startBuffEffect(record.skillId)) arrived[record.skillId].emplace_back(sprite);
    }
    // With 7 running and records for 7, 9 and 9, only the two sprites of 9 are merged in. No key
    // can clash, because running ids were skipped above.
    buffEffects_.merge(arrived);
}

engine::Sprite* Phalanx::startBuffEffect(int skillId) {
    // Skill 12 looks for the animation "12_0".
    auto* animation = EffectAnimation::getInstance()->getActionIntervalByName(engine::format("%d_0", skillId));
    if (!animation) return nullptr;

    auto* sprite = engine::makeAutoreleased<BlendSprite>();
    sprite->initWithFile(kBlankPicture);
    sprite->setSpriteFrameBlendFunc(BlendForFight, true);
    // A ground effect needs the layer's node; without one it is shown with the top effects rather
    // than lost.
    const bool onGround = effectRow(skillId).TypeNum == kGroundEffect && bottomEffects_;
    (onGround ? bottomEffects_ : topEffects_)->addChild(sprite);
    sprite->runAction(engine::RepeatForever::create(animation));
    return sprite;
}

void Phalanx::setSkillID(int skillId, const PhalanxList& targets, std::span<const SkillBuffInfo> records,
                         bool castFlag) {
    if (teamId_ == kSkillTraceTeam && skillId > 0) LOG_INFO("setSkillID : %d, %d, %d", skillId, teamId_, castFlag);
    skillId_ = skillId;
    const auto listener = listener_.lock();
    Node* stage = listener && skillId > 0 ? listener->phalanxGetShowEffectNode() : nullptr;
    // The null action tells skillActionFinish that there is no presentation to end, so it only
    // applies the records.
    if (!stage) return skillActionFinish(nullptr, targets, records);

    const engine::Ref<Phalanx> self = this;
    SkillBaseAction* action = SkillBaseAction::create();
    action->setCastFlag(castFlag);
    action->setListener(this);
    action->setBottomEffectNode(listener->phalanxGetShowBottomEffectNode());
    stage->addChild(action, kSkillActionDepth);
    // Started last, when the action has its listener, its bottom node and its place on the stage.
    action->runAnim(skillId, this, targets, records);
    if (castFlag && faction_ == kPlayerFaction) speak(voices_.skill);
}

void Phalanx::skillActionStart(SkillBaseAction* action) {
    const engine::Ref<Phalanx> self = this;
    skillEffectStart(action && action->getCastFlag());
    runOnceAttack();
}

void Phalanx::skillActionFinish(SkillBaseAction* action, const PhalanxList& targets,
                                std::span<const SkillBuffInfo> records) {
    const engine::Ref<Phalanx> self = this;
    // Applying the records may run scripts that take the action off the stage; this reference
    // keeps it usable for the lines below.
    const engine::Ref<SkillBaseAction> ending = action;
    showOverTimeSkillNode(targets, records);
    if (!ending) return;
    skillEffectFinish(ending->getCastFlag());
    ending->removeFromParent();
}

void Phalanx::showOverTimeSkillNode(const PhalanxList& targets, std::span<const SkillBuffInfo> records) {
    for (size_t i = 0; i < targets.size(); ++i) {
        // Target and record are paired by index, so a null target is skipped without shifting the
        // rest. With three targets and two records, the third only has its effects made visible
        // again.
        if (!targets[i]) continue;
        targets[i]->showEffectNodes(true);
        if (i < records.size()) targets[i]->addEffectAndChangeNumber(records[i]);
    }
}

void Phalanx::skillEffectStart(bool spotlight) {
    if (const auto listener = listener_.lock()) listener->phalanxSkillEffectStart(this, spotlight);
}

void Phalanx::skillEffectFinish(bool spotlight) {
    if (const auto listener = listener_.lock()) listener->phalanxSkillEffectFinish(this, spotlight);
}

void Phalanx::showEffectNodes(bool visible) {
    topEffects_->setVisible(visible);
    // This node hangs under the layer's node and not under the troop, so it has to be switched by
    // itself.
    if (bottomEffects_) bottomEffects_->setVisible(visible);
}

void Phalanx::runOnceAttack() {
    for (BaseSoldier* soldier : soldiers_) soldier->runOnceAttack();
}

void Phalanx::setEffectShow(const std::string& picture) {
    showPicture(*markers_, picture);
    markers_->stopAllActions();
    // The status markers are children of this sprite, so the new picture stands alone.
    markers_->removeAllChildren();
}

void Phalanx::setEffectVector(const std::vector<std::string>& names) {
    const float stay = timeScale_.duration(kBattleFrameSeconds);
    float delay = 0;
    for (const std::string& name : names) {
        LOG_INFO(" ID = %d,effect = %s", teamId_, name.c_str());
        engine::Sprite* marker = engine::Sprite::create("fightlayer/marker/" + name + ".png");
        // A missing picture ends the list; the markers added before it stay.
        if (!marker) return;
        marker->setPosition(-kMarkerRise);
        marker->runAction(markerCycle(delay, stay));
        markers_->addChild(marker);
        // Each marker waits one battle frame longer than the one before: with a stay of 2 seconds
        // they first appear after 0, 2 and 4.
        delay += stay;
    }
}

void Phalanx::setRange(bool enabled, float range) {
    // Zero, a negative range and one that is not a number all blank the ring.
    if (!(range > 0)) return showPicture(*rangeRing_, kBlankPicture);
    showPicture(*rangeRing_, enabled ? "fightlayer/marker/eff_en.png" : "fightlayer/marker/eff_dis.png");
    // A range of 300 doubles the picture's size.
    rangeRing_->setScale(range / kRingRange);
}

void Phalanx::stopAnimAndInit(engine::Node* node) {
    // The cast gives null for a null node as well as for one that is no sprite, and both are left
    // untouched.
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
        sprite->setTexture(engine::TextureCache::getInstance()->addImage(kBlankPicture));
    }
}

void Phalanx::stopAnimAndRemove(engine::Node* node) {
    PhalanxInfo::stopAnim(node);
}
