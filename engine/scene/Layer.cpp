/*
 * Gives scenes and layers the design area's size and registers layers for touches. A layer is
 * listed with the touch dispatcher while it runs with touches enabled, and `updateListening`
 * corrects that after an exit or a changed setting. `ColorLayer` fills its content area with the
 * node's colour and displayed opacity.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {
namespace {

/// Placed by its corner, but scaled and turned about its middle.
void coverWindow(Node& node) {
    // Read once, at construction: a later design resolution does not resize the node.
    node.setContentSize(View::getInstance()->getDesignResolution());
    node.setAnchorPoint(kCenterAnchor);
    node.setAnchorIgnoredForPosition(true);
}

}  // namespace

Scene* Scene::create() {
    return makeAutoreleased<Scene>();
}

Scene::Scene() {
    coverWindow(*this);
}

Layer* Layer::create() {
    return makeAutoreleased<Layer>();
}

Layer::Layer() {
    coverWindow(*this);
}

void Layer::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    updateListening();
}

void Layer::onEnter() {
    // Before the children, which are then asked first.
    if (touchEnabled_) TouchDispatcher::getInstance()->add(*this);
    Node::onEnter();
}

void Layer::onExit() {
    // The base clears the running flag first, which sends the update to its removing branch.
    Node::onExit();
    updateListening();
}

void Layer::updateListening() {
    if (touchEnabled_ && isRunning()) {
        TouchDispatcher::getInstance()->add(*this);
    } else {
        TouchDispatcher::getInstance()->remove(*this);
        // Called even if the layer was not listening, as when touches are switched off twice, so
        // an override must bear repeats.
        onStoppedListening();
    }
}

ColorLayer* ColorLayer::create(Color4 color) {
    auto* layer = makeAutoreleased<ColorLayer>();
    layer->setColor({color.r, color.g, color.b});
    layer->setOpacity(color.a);
    return layer;
}

ColorLayer* ColorLayer::create(Color4 color, float width, float height) {
    ColorLayer* layer = create(color);
    layer->setContentSize({width, height});
    return layer;
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld) {
    const Color3 color = getColor();
    const Size size = getContentSize();
    renderer.fillRect({0, 0, size.width, size.height}, {color.r, color.g, color.b, getDisplayedOpacity()}, toWorld);
}

}  // namespace engine
