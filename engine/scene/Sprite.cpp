/*
 * Shows a part of a texture on a node. Setting a texture, rect or frame leads to `show`, which
 * stores texture and layout, takes the original size as content size and computes the quad ahead
 * of time, so that `draw` just hands it on with a blend and a tint. The default blend and the tint
 * both follow from whether the texture is premultiplied, so that they agree.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/TextureCache.h"

namespace engine {

Sprite* Sprite::create() {
    return makeAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    return createWithTexture(TextureCache::getInstance()->addImage(file));
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    if (!texture) return nullptr;
    Sprite* sprite = create();
    sprite->initWithTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    Sprite* sprite = create();
    sprite->setDisplayFrame(frame);
    return sprite;
}

Sprite::Sprite() {
    setAnchorPoint(kCenterAnchor);
}

bool Sprite::initWithFile(const std::string& file) {
    return initWithTexture(TextureCache::getInstance()->addImage(file));
}

bool Sprite::initWithTexture(Texture* texture) {
    if (!texture) return false;
    const Size size = texture->getContentSize();
    return initWithTexture(texture, {0, 0, size.width, size.height});
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
    if (!texture) return false;
    show(texture, FrameLayout::untrimmed(rect));
    return true;
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame || frame == frame_) return;
    show(frame->getTexture(), frame->getLayout());
    // Must follow `show`, which clears the frame.
    frame_ = frame;
}

SpriteFrame* Sprite::getDisplayFrame() const {
    if (frame_ || !texture_) return frame_;
    // Built anew on each call and not stored, so two calls give different objects.
    return makeAutoreleased<SpriteFrame>(texture_, layout_);
}

void Sprite::setTexture(Texture* texture) {
    show(texture, layout_);
}

void Sprite::setTextureRect(const Rect& rect) {
    show(texture_, FrameLayout::untrimmed(rect));
}

void Sprite::show(Texture* texture, const FrameLayout& layout) {
    // A switch between frames of one texture leaves the blend as it is.
    if (texture != texture_) {
        texture_ = texture;
        updateBlendFunc();
    }
    layout_ = layout;
    frame_ = nullptr;
    setContentSize(layout_.originalSize);
    if (!texture_) return;

    const Rect& rect = layout_.rect;
    // Centres the rect in the original size, then shifts it. For an original of 100x80, a rect of
    // 60x40 and an offset of (5, -10), the corner is (5 + 20, -10 + 20) = (25, 10).
    const Rect area{layout_.offset.x + (layout_.originalSize.width - rect.width) / 2,
                    layout_.offset.y + (layout_.originalSize.height - rect.height) / 2, rect.width, rect.height};
    quad_ = Quad::showing(area, rect, texture_->getContentSize(), layout_.rotated);
}

void Sprite::updateBlendFunc() {
    blend_ = blendFor(texture_);
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    if (texture_) renderer.drawQuad({texture_, program_, blend_}, quad_, tintOf(*this, *texture_), toWorld);
}

BlendFunc blendFor(const Texture* texture) {
    return texture && texture->isPremultiplied() ? kPremultipliedBlend : kStraightAlphaBlend;
}

Color4 tintOf(const Node& node, const Texture& texture) {
    const Color3 color = node.getColor();
    const Color4 tint{color.r, color.g, color.b, node.getDisplayedOpacity()};
    // Premultiplying by full opacity changes nothing, so it is skipped.
    return texture.isPremultiplied() && tint.a != kOpaque ? premultiplied(tint) : tint;
}

}  // namespace engine
