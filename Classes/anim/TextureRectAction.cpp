/*
 * Blends the four values of a sprite's texture rectangle linearly from those found at the start to
 * the given end. A target that is not a sprite is reported and left alone.
 */
#include "anim/TextureRectAction.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace {

// The log knows the two reports by these line numbers, wherever the checks stand.
constexpr int kStartReportLine = 37;
constexpr int kUpdateReportLine = 75;

// The caller passes its own name and line, so the report points to it and not to this helper.
engine::Sprite* expectSprite(engine::Node& target, const char* function, int line) {
    auto* sprite = dynamic_cast<engine::Sprite*>(&target);
    if (!sprite) engine::reportAssertion("the target must be a sprite", __FILE__, function, line);
    return sprite;
}

}  // namespace

TextureRectAction* TextureRectAction::create(float duration, const engine::Rect& end) {
    auto* action = engine::makeAutoreleased<TextureRectAction>();
    action->initWithDuration(duration, end);
    return action;
}

void TextureRectAction::initWithDuration(float duration, const engine::Rect& end) {
    setDuration(duration);
    end_ = end;
}

void TextureRectAction::onStart(engine::Node& target) {
    if (const engine::Sprite* sprite = expectSprite(target, __func__, kStartReportLine)) {
        // Read at the start and not at creation, so the blend begins at what the sprite then
        // shows. reverse() uses this value too.
        start_ = sprite->getTextureRect();
    }
}

void TextureRectAction::update(engine::Node& target, float progress) {
    engine::Sprite* sprite = expectSprite(target, __func__, kUpdateReportLine);
    if (!sprite) return;

    // From 10 to 50, a progress of 0.25 gives 20.
    const auto between = [progress](float from, float to) { return from + (to - from) * progress; };
    sprite->setTextureRect({between(start_.x, end_.x), between(start_.y, end_.y), between(start_.width, end_.width),
                            between(start_.height, end_.height)});
}
