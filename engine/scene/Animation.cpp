/*
 * Builds frame lists without nulls, whether the frames come at creation or one by one, and looks
 * animations up by name in one shared cache.
 */
#include "engine/scene/Animation.h"

namespace engine {

Animation* Animation::create(std::vector<Ref<SpriteFrame>> frames, float frameDelay) {
    auto* animation = makeAutoreleased<Animation>();
    std::erase(frames, nullptr);
    animation->frames_ = std::move(frames);
    animation->frameDelay_ = frameDelay;
    return animation;
}

void Animation::addFrame(SpriteFrame* frame) {
    if (frame) frames_.emplace_back(frame);
}

AnimationCache* AnimationCache::getInstance() {
    static auto* instance = new AnimationCache;
    return instance;
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    const auto found = animations_.find(name);
    // An unknown name gives null; for a known one the cache keeps its own reference.
    return found != animations_.end() ? found->second.get() : nullptr;
}

}  // namespace engine
