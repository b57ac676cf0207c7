/*
 * Supplies random scatter, sprites that put up with a missing picture, and effects that play once.
 * An effect takes its animation from `EffectAnimation` and runs it on a new sprite, which removes
 * itself at the end, so the caller has nothing to clean up.
 */
#include "anim/Cosmetics.h"

#include <cstdlib>

#include "anim/EffectAnimation.h"

double randomFraction() {
    // Adding 1.0 keeps the result below 1 even for RAND_MAX, and adds in floating point, where an
    // int could overflow.
    return std::rand() / (RAND_MAX + 1.0);
}

engine::Point scattered(engine::Point point, float reach) {
    // With a reach of 10, the fractions 0 and 0.5 give -10 and 0.
    const auto offset = [reach] { return static_cast<float>(2 * reach * randomFraction() - reach); };
    return point + engine::Point{offset(), offset()};
}

engine::Sprite* spriteOf(const std::string& picture) {
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->initWithFile(picture);
    return sprite;
}

void showPicture(engine::Sprite& sprite, const std::string& picture) {
    if (!sprite.initWithFile(picture)) sprite.setTexture(nullptr);
}

PassingEffect PassingEffect::randomHit() {
    constexpr PassingEffect kGlancing{.name = "beattack", .scale = 0.5F, .opacity = 150};
    constexpr PassingEffect kFull{.name = "beattack1"};
    return 2 * randomFraction() > 1 ? kGlancing : kFull;
}

void PassingEffect::play(engine::Node* parent, engine::Point position, int depth) const {
    if (!parent) return;
    // Fetched before the sprite is made, so a missing effect leaves no empty sprite on the parent.
    engine::IntervalAction* animation = EffectAnimation::getInstance()->getActionIntervalByName(name);
    if (!animation) return;

    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setPosition(position);
    sprite->setScale(scale);
    sprite->setOpacity(opacity);
    parent->addChild(sprite, depth);
    sprite->runAction(engine::Sequence::create({animation, engine::RemoveSelf::create()}));
}
