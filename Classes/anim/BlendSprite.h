#pragma once

#include <string>

#include "engine/scene/Sprite.h"

/// Makes the effects of buffs glow over the ground.
inline constexpr engine::BlendFunc BlendForFight{engine::BlendFactor::DestinationAlpha,
                                                 engine::BlendFactor::DestinationAlpha};

/// A sprite that can keep one blend pair through all changes of its texture.
class BlendSprite : public engine::Sprite {
public:
    /// Null when there is no such picture.
    static BlendSprite* create(const std::string& file);

    void setSpriteFrameBlendFunc(engine::BlendFunc blend, bool enable);

protected:
    void updateBlendFunc() override;

private:
    engine::BlendFunc forcedBlend_;
    bool isForced_ = false;
};
