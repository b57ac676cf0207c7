#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

/// A node that shows a rectangle of a texture, anchored at its centre. Without a texture it draws nothing.
class Sprite : public Node {
public:
    static Sprite* create();
    /// These give null when there is no such picture.
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithFrame(SpriteFrame* frame);

    Sprite();

    /// Change the picture and the content size, nothing else. False, with no change, without such a picture.
    bool initWithFile(const std::string& file);
    bool initWithTexture(Texture* texture);
    virtual bool initWithTexture(Texture* texture, const Rect& rect);
    /// Null is ignored.
    void setDisplayFrame(SpriteFrame* frame);
    /// What is shown now; null without a texture.
    SpriteFrame* getDisplayFrame() const;

    Texture* getTexture() const { return texture_; }
    /// Keeps the texture rectangle. Null shows nothing.
    void setTexture(Texture* texture);
    const Rect& getTextureRect() const { return layout_.rect; }
    /// In pixels from the texture's top left; the content size follows.
    void setTextureRect(const Rect& rect);

    BlendFunc getBlendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    /// Null is the standard program.
    void setProgram(ShaderProgram* program) { program_ = program; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

protected:
    /// Picks the blend pair that suits the texture; runs whenever the texture changes.
    virtual void updateBlendFunc();

private:
    void show(Texture* texture, const FrameLayout& layout);

    Ref<Texture> texture_;
    Ref<SpriteFrame> frame_;  ///< Held so that the cache sees it in use.
    Ref<ShaderProgram> program_;
    FrameLayout layout_;
    Quad quad_;
    BlendFunc blend_;
};

/// The blend pair that suits the way in which the texture holds its alpha.
BlendFunc blendFor(const Texture* texture);
/// The vertex colour with which a node's colour and opacity tint the texture.
Color4 tintOf(const Node& node, const Texture& texture);

}  // namespace engine
