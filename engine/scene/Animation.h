#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/SpriteFrame.h"

namespace engine {

/// Frames in order, each shown for the same time. `Animate` plays it.
class Animation : public Object {
public:
    static Animation* create(std::vector<Ref<SpriteFrame>> frames, float frameDelay);

    /// Null is ignored.
    void addFrame(SpriteFrame* frame);
    const std::vector<Ref<SpriteFrame>>& getFrames() const { return frames_; }
    float getFrameDelay() const { return frameDelay_; }
    void setFrameDelay(float seconds) { frameDelay_ = seconds; }

private:
    std::vector<Ref<SpriteFrame>> frames_;
    float frameDelay_ = 0;
};

/// Animations by name.
class AnimationCache {
public:
    static AnimationCache* getInstance();

    void addAnimation(const std::string& name, Animation* animation) { animations_[name] = animation; }
    Animation* getAnimation(const std::string& name) const;

private:
    AnimationCache() = default;

    std::unordered_map<std::string, Ref<Animation>> animations_;
};

}  // namespace engine
