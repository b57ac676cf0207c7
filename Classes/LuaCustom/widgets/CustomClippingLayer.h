#pragma once

#include "engine/scene/Layer.h"

/// A layer that shows its children only inside a rectangle, and inside those of the clipping layers around it.
/// The children are drawn in the order in which they were added, whatever their z order.
class CustomClippingLayer : public engine::Layer {
public:
    static CustomClippingLayer* create();

    void setClippingToBounds(bool clipping) { clippingToBounds_ = clipping; }
    /// In the layer's own space.
    void setClippingRect(const engine::Rect& rect) { clippingRect_ = rect; }
    engine::Rect getClippingRect() const { return clippingRect_; }
    /// The clipping rectangle in the world. It follows scaling and mirroring, but stays upright under a rotation.
    engine::Rect getViewRect() const;

    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

private:
    bool clippingToBounds_ = true;
    engine::Rect clippingRect_;
};
