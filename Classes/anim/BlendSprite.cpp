/*
 * Creates sprites that can hold on to a blend pair. The base class chooses first and the forced
 * pair then replaces it; disabling restores the base choice.
 */
#include "anim/BlendSprite.h"

BlendSprite* BlendSprite::create(const std::string& file) {
    auto* sprite = engine::makeAutoreleased<BlendSprite>();
    return sprite->initWithFile(file) ? sprite : nullptr;
}

void BlendSprite::setSpriteFrameBlendFunc(engine::BlendFunc blend, bool enable) {
    forcedBlend_ = blend;
    isForced_ = enable;
    updateBlendFunc();
}

void BlendSprite::updateBlendFunc() {
    Sprite::updateBlendFunc();
    if (isForced_) setBlendFunc(forcedBlend_);
}
