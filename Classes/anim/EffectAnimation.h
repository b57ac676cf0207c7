#pragma once

#include <string>

#include "engine/actions/Action.h"
#include "engine/scene/Animation.h"

/// Builds the animations of effects from "effect/NAME.plist" on first use and keeps them in the shared cache.
class EffectAnimation {
public:
    /// As a frame delay: the one that the animation has.
    static constexpr float kOwnDelay = -1;

    static EffectAnimation* getInstance();
    /// The animations stay in the shared cache.
    static void ReleaseInstance();

    /// A new action that plays the effect once; null when there is no such effect.
    /// A frame delay above 0 also holds for all later uses of the effect.
    engine::IntervalAction* getActionIntervalByName(const std::string& name, float delay = kOwnDelay);
    /// Loads the effect and caches it; null without its sheet or frames.
    engine::Animation* addAnim(const std::string& name);
    /// Only what is cached.
    engine::Animation* getAnimaByName(const std::string& name) const;

    void addEffectTextureEnd(engine::Texture* /*texture*/) {}

private:
    EffectAnimation();
};
