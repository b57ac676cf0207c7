#include "LuaCustom/widgets/CustomClippingLayer.h"

#include "engine/render/Renderer.h"

using namespace engine;

CustomClippingLayer* CustomClippingLayer::create() {
    return makeAutoreleased<CustomClippingLayer>();
}

Rect CustomClippingLayer::getViewRect() const {
    Point scale{1, 1};
    for (const Node* node = this; node; node = node->getParent()) {
        scale = {scale.x * node->getScaleX(), scale.y * node->getScaleY()};
    }

    // A mirror moves the rectangle by its size only: its own x and y still count to the right and upward.
    Point origin = convertToWorldSpace({0, 0});
    if (scale.x < 0) origin.x += clippingRect_.width * scale.x;
    if (scale.y < 0) origin.y += clippingRect_.height * scale.y;
    scale = {std::abs(scale.x), std::abs(scale.y)};
    return {origin.x + clippingRect_.x * scale.x, origin.y + clippingRect_.y * scale.y, clippingRect_.width * scale.x,
            clippingRect_.height * scale.y};
}

void CustomClippingLayer::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isVisible()) return;

    const std::optional<Rect> enclosing = renderer.getScissor();
    if (clippingToBounds_) {
        // A layer that lies wholly outside the enclosing box is clipped by that box alone.
        const Rect view = getViewRect();
        if (!enclosing) {
            renderer.setScissor(view);
        } else if (view.intersects(*enclosing)) {
            renderer.setScissor(view.intersection(*enclosing));
        }
    }
    drawWithChildren(renderer, parentToWorld * nodeToParent());
    if (clippingToBounds_) renderer.setScissor(enclosing);
}
