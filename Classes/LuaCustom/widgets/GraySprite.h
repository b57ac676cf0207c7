#pragma once

#include "engine/scene/Sprite.h"

/// A sprite drawn in shades of grey, for whatever is disabled or locked. Its colour and opacity have no effect.
class GraySprite : public engine::Sprite {
public:
    /// Null when there is no such picture.
    static GraySprite* create(const std::string& file);

    using Sprite::initWithTexture;
    bool initWithTexture(engine::Texture* texture, const engine::Rect& rect) override;

    /// Builds the grey program and makes it the sprite's.
    void initProgram();
    /// Builds the program anew, as is needed after the graphics context was lost.
    void listenBackToForeground(engine::Object* sender);

    using Sprite::draw;
    /// Draws the sprite where it stands, if a frame is being drawn.
    void draw();
};
