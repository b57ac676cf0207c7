/*
 * Builds and moves the panel above a troop and gives its passing effects their turns. init sets
 * the faction and unit kind on which later choices of pictures and places rest, so it comes before
 * the other calls. New hit points go through setBar to the box, which reports back through
 * tempNumDidChange; for a field troop a report of 0 plays the defeat animation, after which the
 * panel leaves its roster and its parent. Numbers wait in a queue timed by clock_, which update
 * advances; then, like texts, they become child nodes that go through removeUnuseNode.
 */
#include "anim/PhalanxInfo.h"

#include <algorithm>

#include "anim/Cosmetics.h"
#include "anim/EffectAnimation.h"
#include "anim/FloatingNumbers.h"
#include "config/UnitConfig.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"

using engine::Point, engine::Sequence, engine::Sprite;

namespace {

// The drawing order of the panel's children, lowest first. Numbers, texts, state effects and the
// selection share one depth above the bars, so a bar does not cover them.
enum Depth {
    kLineDepth = 0,
    kFrameDepth = 1,
    kPortraitDepth = 2,
    kBlinkDepth = 3,
    kBubbleDepth = 4,
    kBarDepth = 5,
    kEffectDepth = 7,
    kHitMarkerDepth = 8,
};

/// The pictures of a hit-point bar, and where its left end lies.
struct BarLook {
    const char* background;
    const char* playerForeground;
    const char* otherForeground;
    float left;
    // Applies to the foreground alone; the background keeps its own size.
    float scale = 1;
};

constexpr BarLook kFieldBar{"fightUI/zdaInfoHp_bg.png", "fightUI/zdaInfoHp_1.png", "fightUI/zdaInfoHp_2.png", -30};
constexpr BarLook kSmallBuildingBar{"fightUI/zdaBuildHp_s_bg.png", "fightUI/zdaBuildHp_s_1.png",
                                    "fightUI/zdaBuildHp_s_2.png", -52.5F};
constexpr BarLook kLargeBuildingBar{"fightUI/zdaBuildHp_bg.png", "fightUI/zdaBuildHp_1.png", "fightUI/zdaBuildHp_2.png",
                                    -59, 0.54F};
constexpr float kEnergyBarLeft = -32.5F;
constexpr Point kLowerBarPosition{0, 40};
constexpr Point kUpperBarPosition{0, 55};
constexpr float kBarLingerSeconds = 5;
constexpr float kBarFadeSeconds = 0.8F;

constexpr engine::Color4 kPlayerLineColour{48, 106, 160, 153};
constexpr engine::Color4 kOtherLineColour{152, 18, 19, 153};
constexpr float kLineThickness = 2;
// Tolerance on each axis, since positions that went through float arithmetic seldom match exactly.
constexpr float kSamePlace = 0.0001F;

/// A smooth step covers this share of the way for each unit of run speed; the last few points it covers at once.
constexpr float kStepShare = 0.1F;
/// Below this share a panel settles, swinging past its place by less each step; at it, it would swing back and forth
/// for ever, and beyond it ever farther.
constexpr float kSettlingShare = 2;
constexpr float kSnapDistance = 5;
// For a run speed of 1; smoothStepToward multiplies it by the speed.
constexpr float kLimitedDistance = 20;
constexpr char kLimitReleaseTimer[] = "releaseLimit";
constexpr float kLimitReleaseSeconds = 1;

/// The portrait and all that frames it are drawn at twice their size on the screen.
constexpr float kPortraitScale = 0.5F;
constexpr float kBlinkFadeSeconds = 0.3F;
constexpr uint8_t kHitMarkerOpacity = 150;
constexpr float kHitMarkerReach = 60;
constexpr float kHitMarkerSeconds = 0.3F;

constexpr Point kBubblePosition{-30, 30};
constexpr Point kStatePosition{0, 100};
constexpr Point kDefeatPosition{0, 50};
constexpr float kNumberSpacingSeconds = 0.3F;
/// A troop under many buffs gets numbers faster than they can rise. Only those this near to their turn become nodes.
constexpr double kNumberLeadSeconds = 1;
constexpr float kTextLineHeight = 20;
constexpr float kNewTextBase = 30;
constexpr float kShiftedTextBase = 50;

// Returns a reference to one of the constants above, not a copy: init tells a field bar by its
// address.
const BarLook& barLookOf(int unitKind) {
    switch (unitKind) {
    case UnitKind::kSmallBuilding: return kSmallBuildingBar;
    case UnitKind::kLargeBuilding:
    case UnitKind::kMainCity: return kLargeBuildingBar;
    default: return kFieldBar;
    }
}

// The anchor in the middle of the left edge makes `left` the place of the bar's left end, whatever
// the width or scale of the picture.
Sprite* barForeground(const char* picture, float left, float scale = 1) {
    Sprite* sprite = spriteOf(picture);
    sprite->setAnchorPoint({0, 0.5F});
    sprite->setScale(scale);
    sprite->setPosition({left, 0});
    return sprite;
}

// Gives null for a value outside the enumeration, on which setPhalanxSmallView keeps the picture
// it has.
const char* bubblePicture(PhalanxInfo::PhalanxInfoViewType type) {
    switch (type) {
    case PhalanxInfo::PhalanxInfoViewType::None: return kBlankPicture;
    case PhalanxInfo::PhalanxInfoViewType::Buff: return "fightlayer/buff.png";
    case PhalanxInfo::PhalanxInfoViewType::Debuff: return "fightlayer/debuff.png";
    }
    return nullptr;
}

Point textPosition(size_t line, float base) {
    return {0, kTextLineHeight * static_cast<float>(line) + base};
}

}  // namespace

PhalanxInfo* PhalanxInfo::create() {
    return engine::makeAutoreleased<PhalanxInfo>();
}

// The bubble exists from construction on, so setPhalanxSmallView can use it without a test for
// null.
PhalanxInfo::PhalanxInfo() : bubble_(addSprite("common/msg.png", kBubbleDepth, 1, kBubblePosition)) {}

void PhalanxInfo::init(int faction, int teamId, const CorpsUnit& unit, int /*starLevel*/) {
    faction_ = faction;
    teamId_ = teamId;
    // Must be set, like the faction, before the bars are built: bloodForeground and isFieldTroop
    // read them.
    unitKind_ = unit.isBuilding;
    const bool isPlayer = faction == kPlayerFaction;

    leaderLine_ = engine::ColorLayer::create(isPlayer ? kPlayerLineColour : kOtherLineColour);
    leaderLine_->setVisible(false);
    // With its anchor counted, the line begins at the panel's origin and turns about that end,
    // which adjustPost relies on when it sets only length and rotation.
    leaderLine_->setAnchorIgnoredForPosition(false);
    leaderLine_->setAnchorPoint({0, 0.5F});
    addChild(leaderLine_, kLineDepth);

    const BarLook& look = barLookOf(unitKind_);
    const Point abovePortrait = isPlayer ? kLowerBarPosition : kUpperBarPosition;
    // A building's bar sits at the panel's origin. A field troop's is at height 40 for the player
    // and at 55 for others, whose energy bar takes the 40.
    blood_.box = addBox(bloodForeground(), look.background, &look == &kFieldBar ? abovePortrait : Point{});
    blood_.box->setListener(this);
    if (isFieldTroop() && !isPlayer) {
        Sprite* foreground = barForeground("fightUI/zdaEnergy.png", kEnergyBarLeft);
        energy_.box = addBox(foreground, "fightUI/zdaEnergy_bg.png", kLowerBarPosition);
    }
    // A field troop's bars start their wait to fade now; those of a building are left to
    // tempNumDidChange.
    if (isFieldTroop()) hideHpEnergyBox();
    // Without this, update would not run, and numbers queued beyond the lead time would never
    // appear.
    scheduleUpdate();
}

// Null is allowed and means no roster. The panel keeps only a weak reference, so removeSelf has to
// test it again.
void PhalanxInfo::join(TroopRoster* roster) {
    roster_ = roster;
    if (roster) roster->phalanxInfoManager.emplace_back(this);
}

void PhalanxInfo::setGeneral(int headId) {
    if (!isFieldTroop() || (faction_ != kPlayerFaction && faction_ != kEnemyFaction)) return;

    // The three sprites are made at the first call only; later calls just change the portrait.
    // Until then blink_ is null, which setEnemyID allows for.
    if (!factionFrame_) {
        const char* frame = faction_ == kPlayerFaction ? "common/fr_bag_5_quality.png" : "common/fr_enemy.png";
        factionFrame_ = addSprite(frame, kFrameDepth, kPortraitScale);
        portrait_ = addSprite(kBlankPicture, kPortraitDepth, kPortraitScale);
        blink_ = addSprite("fightUI/zdaInFight.png", kBlinkDepth, kPortraitScale);
        blink_->setOpacity(0);
        blink_->setVisible(false);
    }
    // If the picture cannot be loaded, the blank one takes its place, so the portrait of an
    // earlier general does not stay.
    if (!portrait_->initWithFile(engine::format("portrait/hero_head_100w_100h/%d.jpg", headId))) {
        showPicture(*portrait_, kBlankPicture);
    }
}

// Builds a new foreground in the colour of the new faction. Effects and texts started afterwards
// also use the new faction in their picture names, while the portrait frame, the leader line and
// the set of bars stay as they were built.
void PhalanxInfo::setPlayerID(int faction) {
    if (faction == faction_) return;
    faction_ = faction;
    if (blood_.box) blood_.box->setHpSp(bloodForeground());
}

void PhalanxInfo::setBlood(int maximum, int value) {
    setBar(blood_, maximum, value);
}

void PhalanxInfo::setEnergy(int maximum, int value) {
    setBar(energy_, maximum, value);
}

// The bars appear with no delay, then hideHpEnergyBox orders the fade: 5 seconds of waiting and
// 0.8 of fading.
void PhalanxInfo::showHpEnergyBox() {
    for (const Bar* bar : {&blood_, &energy_}) {
        if (bar->box) bar->box->fadeIn(0, 0);
    }
    hideHpEnergyBox();
}

void PhalanxInfo::hideHpEnergyBox() {
    for (const Bar* bar : {&blood_, &energy_}) {
        if (bar->box) bar->box->fadeOut(kBarFadeSeconds, kBarLingerSeconds);
    }
}

// For a building, a number above 0 shows the bar and any other lets it fade. For a field troop
// only 0 matters: it starts the defeat effect.
void PhalanxInfo::tempNumDidChange(int shown) {
    if (!isFieldTroop()) return shown > 0 ? showHpEnergyBox() : hideHpEnergyBox();
    if (shown != 0) return;

    // The name depends on the faction, so faction 2 plays 2_104. The removal comes last in the
    // sequence because the effect is a child of the panel and would vanish with it.
    if (auto* defeat = EffectAnimation::getInstance()->getActionIntervalByName(engine::format("%d_104", faction_))) {
        addSprite(kBlankPicture, kEffectDepth, 1, kDefeatPosition)
            ->runAction(Sequence::create({defeat, callOwner(this, &PhalanxInfo::removeSelf)}));
    }
}

// The panel moves first, since the line is measured from its new position. Both points must be in
// the coordinates of the panel's parent.
void PhalanxInfo::adjustPost(float /*seconds*/, Point target, Point anchor, bool smooth) {
    setPosition(smooth ? getPosition() + smoothStepToward(target) : target);
    if (!leaderLine_) return;

    // Compares the target, not the panel's present place, with the anchor. A panel still gliding
    // towards its anchor therefore draws no line.
    const bool isAtAnchor = std::abs(target.x - anchor.x) < kSamePlace && std::abs(target.y - anchor.y) < kSamePlace;
    leaderLine_->setVisible(!isAtAnchor);
    if (isAtAnchor) return;
    const Point line = anchor - getPosition();
    leaderLine_->setContentSize({line.length(), kLineThickness});
    // Angles count anticlockwise and rotations clockwise, hence the minus. An anchor 30 to the
    // right and 40 below gives a length of 50 and a rotation of about 53 degrees.
    leaderLine_->setRotation(-line.angle() * engine::kDegreesPerRadian);
}

// The speed limit starts at once with an enemy but ends one second after the enemy is gone, so a
// short gap between two enemies does not make the panel jump ahead.
void PhalanxInfo::setEnemyID(int id) {
    const bool hasEnemy = id > 0;
    if (hasEnemy) {
        // A release still pending from the last enemy would otherwise lift the limit during this
        // fight.
        unschedule(kLimitReleaseTimer);
        speedIsLimited_ = true;
    } else if (speedIsLimited_ && !isScheduled(kLimitReleaseTimer)) {
        scheduleOnce(
            kLimitReleaseTimer, [this](float) { noLimitMoveSpeed(); }, kLimitReleaseSeconds);
    }

    if (!blink_) return;
    blink_->setVisible(hasEnemy);
    if (hasEnemy) {
        // One blink for each call: up in 0.3 seconds and back to 0 in another 0.3.
        blink_->runAction(Sequence::create({engine::FadeTo::create(kBlinkFadeSeconds, engine::kOpaque),
                                            engine::FadeTo::create(kBlinkFadeSeconds, 0)}));
    } else {
        // Stopping alone would leave the opacity wherever the blink had got to, and the next one
        // would start from there.
        blink_->stopAllActions();
        blink_->setOpacity(0);
    }
}

void PhalanxInfo::setSelected(bool selected) {
    if (!selected) {
        // Emptying selection_ lets the next selection make a new sprite; with nothing selected,
        // stopAnim gets null and does nothing.
        stopAnim(std::exchange(selection_, nullptr));
    } else if (isFieldTroop() && !selection_) {
        selection_ = addSprite("fightUI/zdaSelected.png", kEffectDepth, kPortraitScale);
    }
}

// Two markers close in from 60 points left and right and meet at the centre. Without animation
// they stay at the origin, where addSprite puts them. Marking a marked troop again changes
// nothing, even if `animated` differs.
void PhalanxInfo::setHitBySelected(bool marked, bool animated) {
    if (!marked) {
        for (Sprite* marker : std::exchange(hitMarkers_, {})) marker->removeFromParent();
        return;
    }
    if (!hitMarkers_.empty()) return;

    for (const float x : {-kHitMarkerReach, kHitMarkerReach}) {
        Sprite* marker = addSprite("fightUI/zdaBeAttack.png", kHitMarkerDepth, kPortraitScale);
        marker->setOpacity(kHitMarkerOpacity);
        hitMarkers_.emplace_back(marker);
        if (!animated) continue;
        marker->setPosition({x, 0});
        marker->runAction(engine::MoveTo::create(kHitMarkerSeconds, {}));
    }
}

void PhalanxInfo::setPhalanxState(PhanxActionState state) {
    if (state == state_) return;
    state_ = state;
    Sprite* sprite = addSprite(kBlankPicture, kEffectDepth, 1, kStatePosition);
    if (state < PhanxActionState::First || state > PhanxActionState::Third) return;
    // First, Second and Third share one animation, named by the faction: 2_103 for faction 2.
    const std::string name = engine::format("%d_103", faction_);
    sprite->runAction(engine::Animate::create(engine::AnimationCache::getInstance()->getAnimation(name)));
}

void PhalanxInfo::setPhalanxSmallView(PhalanxInfoViewType type) {
    // Spares a texture lookup when the type is unchanged, as when several passing nodes end in a
    // row.
    if (type == bubbleIcon_) return;
    bubbleIcon_ = type;
    if (const char* picture = bubblePicture(type)) {
        bubble_->setTexture(engine::TextureCache::getInstance()->addImage(picture));
    }
}

// Gives each record the first free turn, 0.3 seconds after the one before. Three that arrive
// together at clock 10 get 10, 10.3 and 10.6; after a pause the clock is ahead, and a record gets
// its turn at once.
void PhalanxInfo::addEffectNumber(const SkillBuffInfo& record) {
    if (!FloatingNumbers::takesTurn(record)) return;
    const double turn = std::max(clock_, nextNumberTurn_);
    // The tempo is fixed on arrival, so a later setTimeScale does not alter numbers already
    // waiting.
    waitingNumbers_.push_back({record, timeScale_.duration(1), turn});
    nextNumberTurn_ = turn + kNumberSpacingSeconds;
    showNumbersDueSoon();
}

void PhalanxInfo::showNumbersDueSoon() {
    // Turns only grow along the queue, so the first one too far off ends the search. With turns
    // 10, 10.3, 10.6, 10.9 and 11.2 at clock 10, four become nodes and the fifth waits until about
    // 10.2.
    while (!waitingNumbers_.empty() && waitingNumbers_.front().turn - clock_ <= kNumberLeadSeconds) {
        const WaitingNumber& next = waitingNumbers_.front();
        const auto delay = static_cast<float>(next.turn - clock_);
        const FloatingNumbers numbers(next.record, next.tempo);
        for (const Floater& floater : numbers.floaters) addPassing(floater.node, delay, floater.motion);
        // Comes last because `next` refers to the front element.
        waitingNumbers_.pop_front();
    }
}

// Without a picture for this text only the bubble changes. Otherwise the text stands above those
// still shown, waits one tempo and fades over half of one.
void PhalanxInfo::addTextAnim(int textId) {
    if (Sprite* text = Sprite::create(engine::format("effect/%d_%d.png", faction_, textId))) {
        const float tempo = timeScale_.duration(1);
        text->setPosition(textPosition(texts_.size(), kNewTextBase));
        addPassing(text, tempo, engine::FadeOut::create(tempo / 2));
        texts_.emplace_back(text);
    }
    setPhalanxSmallView(PhalanxInfoViewType::Buff);
}

void PhalanxInfo::update(float seconds) {
    clock_ += seconds;
    showNumbersDueSoon();
}

// Accepts null, so callers need not test first.
void PhalanxInfo::stopAnim(engine::Node* node) {
    if (node) node->removeFromParent();
}

Sprite* PhalanxInfo::addSprite(const std::string& picture, int depth, float scale, Point position) {
    Sprite* sprite = spriteOf(picture);
    sprite->setScale(scale);
    sprite->setPosition(position);
    addChild(sprite, depth);
    return sprite;
}

HpBox* PhalanxInfo::addBox(Sprite* foreground, const char* background, Point position) {
    HpBox* box = HpBox::create(foreground, spriteOf(background), nullptr);
    box->setPosition(position);
    addChild(box, kBarDepth);
    return box;
}

// Makes a new sprite at each call, for init and for a change of faction alike.
Sprite* PhalanxInfo::bloodForeground() const {
    const BarLook& look = barLookOf(unitKind_);
    return barForeground(faction_ == kPlayerFaction ? look.playerForeground : look.otherForeground, look.left,
                         look.scale);
}

void PhalanxInfo::setBar(Bar& bar, int maximum, int value) {
    // The pair is compared as given, so that a troop already at 0 shows its bars again at every further loss.
    if (!bar.box || (maximum == bar.maximum && value == bar.value)) return;

    // Negative numbers are stored as 0, so -5 given twice differs from the stored 0 both times.
    // The initial maximum of -1 makes even a first pair of 0 and 0 count as new.
    bar.maximum = std::max(maximum, 0);
    bar.value = std::max(value, 0);
    bar.box->setNum(bar.value, bar.maximum, true);
    if (isFieldTroop()) showHpEnergyBox();
}

// Returns the way to go in this call, whatever time has passed. At run speed 1 a target 100 away
// gives a step of 10, or of 2 under the limit; at 15 away the limit no longer bites and the step
// is 1.5.
Point PhalanxInfo::smoothStepToward(Point target) const {
    Point step = target - getPosition();
    const float distance = step.length();
    // Shares of the remaining way alone would shrink without ever arriving.
    if (distance <= kSnapDistance) return step;

    const float share = kStepShare * timeScale_.speed();
    // Held back by the limit, a step is 20 x the share, which is less than the distance: it never swings past.
    if (speedIsLimited_ && distance > kLimitedDistance * timeScale_.speed())
        return step * (share * kLimitedDistance / distance);
    // From a run speed of 20 the panel goes the whole way at once instead.
    return share < kSettlingShare ? step * share : step;
}

void PhalanxInfo::addPassing(engine::Node* node, float delay, engine::IntervalAction* motion) {
    // The node runs the action, so it exists for as long as the function can be called.
    auto* removal = engine::Call::create([panel = engine::WeakRef<PhalanxInfo>(this), node] {
        // The strong reference keeps the panel alive through the call; if the panel is already
        // gone, nothing is done.
        if (const engine::Ref<PhalanxInfo> held = panel.get()) held->removeUnuseNode(node);
    });
    addChild(node, kEffectDepth);
    node->runAction(Sequence::create({engine::Delay::create(delay), motion, removal}));
}

// Ends texts and numbers alike, so either kind blanks the bubble.
void PhalanxInfo::removeUnuseNode(engine::Node* node) {
    // Keeps the node alive while texts_ and the parent let go of it.
    const engine::Ref<Node> held = node;
    std::erase_if(texts_, [node](const Node* text) { return text == node; });
    node->removeFromParent();
    // The shifted base is one line above the new one. Of texts at 30, 50 and 70, the upper two
    // keep their places when the lowest goes.
    for (size_t line = 0; line < texts_.size(); ++line) texts_[line]->setPosition(textPosition(line, kShiftedTextBase));
    setPhalanxSmallView(PhalanxInfoViewType::None);
}

void PhalanxInfo::removeSelf() {
    if (roster_) std::erase_if(roster_->phalanxInfoManager, [this](const PhalanxInfo* panel) { return panel == this; });
    // Must come last, as the parent may hold the final reference to the panel.
    removeFromParent();
}
