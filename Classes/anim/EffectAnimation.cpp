/*
 * Finds the animation of an effect by name and wraps it in a new action. A request tries the
 * shared cache, then the set of known failures, and only then the disk. A loaded animation goes
 * into the cache and a failed name into the set, so later requests can be answered from memory.
 */
#include "anim/EffectAnimation.h"

#include <memory>

#include "anim/AnimationFrames.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace {

constexpr float kFrameDelay = 0.1F;

// Releasing deletes the object, so pointers taken earlier become invalid. The next `getInstance`
// makes a new one.
std::unique_ptr<EffectAnimation> instance;

}  // namespace

EffectAnimation* EffectAnimation::getInstance() {
    if (!instance) instance.reset(new EffectAnimation);
    return instance.get();
}

void EffectAnimation::ReleaseInstance() {
    instance.reset();
}

EffectAnimation::EffectAnimation() {
    engine::SpriteFrameCache::getInstance()->removeUnused();
}

engine::IntervalAction* EffectAnimation::getActionIntervalByName(const std::string& name, float delay) {
    engine::Animation* animation = getAnimaByName(name);
    if (!animation) {
        LOG_INFO("%s", name.c_str());
        if (!missingAnimations().contains(name)) animation = addAnim(name);
    }
    if (!animation) {
        missingAnimations().insert(name);
        LOG_INFO("EffectAnimation::getActionIntervalByName anim == NULL");
        return nullptr;
    }
    if (delay > 0) animation->setFrameDelay(delay);
    return engine::Animate::create(animation);
}

engine::Animation* EffectAnimation::addAnim(const std::string& name) {
    const std::string sheet = "effect/" + name + ".plist";
    // Tested first, so a missing sheet neither clears the frame cache nor starts a load.
    if (!sheetExists(sheet)) return nullptr;

    // This must precede the load: no animation holds the new frames yet, so they would count as
    // unused too.
    engine::SpriteFrameCache::getInstance()->removeUnused();
    loadSheet(sheet);
    const auto nameOf = [&](int number) { return engine::format("%s_%d.png", name.c_str(), number); };
    // For the effect "fire" the run starts at "fire_0.png", or at "fire_1.png" if that is missing.
    return cacheAnimation(name, collectFramesFromStart(nameOf), kFrameDelay);
}

engine::Animation* EffectAnimation::getAnimaByName(const std::string& name) const {
    return engine::AnimationCache::getInstance()->getAnimation(name);
}
