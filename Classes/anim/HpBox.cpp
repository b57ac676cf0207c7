/*
 * Keeps a shown number that runs toward a target and cuts the foreground picture to match. setNum
 * only stores the target and the pace; update, scheduled in create, does the moving, drawing and
 * reporting each display frame until shown_ meets target_.
 */
#include "anim/HpBox.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/base/Numbers.h"

namespace {

constexpr int kFadeActionTag = 1000;
constexpr float kNoTime = 0.001F;

}  // namespace

HpBox* HpBox::create(engine::Sprite* foreground, engine::Sprite* background, engine::Node* label) {
    auto* box = engine::makeAutoreleased<HpBox>();
    if (background) box->addChild(background);
    box->setHpSp(foreground);
    if (label) box->addChild(label);
    box->setCascadeOpacity(true);
    box->scheduleUpdate();
    return box;
}

void HpBox::setHpSp(engine::Sprite* foreground) {
    if (foreground_) foreground_->removeFromParent();
    foreground_ = foreground;
    if (!foreground) return;
    addChild(foreground);
    fullRect_ = foreground->getTextureRect();
}

void HpBox::setNum(int value, int maximum, bool animated) {
    if (value == target_ && maximum == maximum_) return;

    // The whole difference per second: from 80 to 50 gives -30, so half a second later 65 is
    // shown.
    rate_ = animated ? static_cast<double>(value) - shown_ : 0;
    target_ = std::max(value, 0);
    maximum_ = std::max(maximum, 0);
    if (shown_ == kNeverSet) shown_ = target_;
}

void HpBox::update(float seconds) {
    if (rate_ == 0 || shown_ == target_) {
        shown_ = target_;
        rate_ = 0;
        return;
    }
    // In float: a step of exactly ten units must not come out a hair below ten.
    shown_ = engine::truncate(static_cast<float>(shown_) + static_cast<float>(rate_) * seconds);
    // The sign of the rate tells which side counts as past the target, so a long frame cannot
    // overshoot.
    if (rate_ > 0 ? shown_ >= target_ : shown_ <= target_) {
        shown_ = target_;
        rate_ = 0;
    }
    drawShown();
    if (const auto listener = listener_.lock()) listener->tempNumDidChange(shown_);
}

void HpBox::fadeTo(uint8_t opacity, float duration, float delay) {
    // An earlier fade would otherwise go on changing the opacity alongside the new one.
    stopActionByTag(kFadeActionTag);
    if (duration <= kNoTime && delay <= kNoTime) return setOpacity(opacity);

    auto* fade = engine::Sequence::create({engine::Delay::create(delay), engine::FadeTo::create(duration, opacity)});
    fade->setTag(kFadeActionTag);
    runAction(fade);
}

void HpBox::drawShown() {
    if (!foreground_) return;
    engine::Rect part = fullRect_;
    // Cut from the stored full rectangle, so that cuts do not add up; 150 of 100 still draws the
    // full width.
    if (maximum_ > 0) part.width *= std::min(static_cast<float>(shown_) / static_cast<float>(maximum_), 1.0F);
    foreground_->setTextureRect(part);
}
