/*
 * Keeps an item's enabled and selected flags and refreshes its look through `showState` whenever
 * one of them is set. The sprite item answers by leaving one of its pictures visible, the label
 * item by scaling and fading a holder node around its label. In both, being disabled outweighs
 * being selected.
 */
#include "engine/menu/MenuItem.h"

namespace engine {
namespace {

constexpr float kSelectedLabelScale = 1.2F;
constexpr uint8_t kDisabledLabelOpacity = 128;

Point centerOf(const Node& node) {
    return Point{node.getContentSize().width, node.getContentSize().height} / 2;
}

void addCentered(Node& parent, Node& child, Point center) {
    child.setAnchorPoint(kCenterAnchor);
    child.setPosition(center);
    parent.addChild(&child);
}

}  // namespace

MenuItem* MenuItem::create(Callback callback) {
    return makeAutoreleased<MenuItem>(std::move(callback));
}

MenuItem::MenuItem(Callback callback) : callback_(std::move(callback)) {
    setAnchorPoint(kCenterAnchor);
    setCascadeOpacity(true);
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may replace `callback_` through `setCallback` or drop the last other reference
    // to the item, so a copy is run while this reference holds the item.
    const Ref<MenuItem> keptAlive = this;
    const Callback running = callback_;
    running();
}

void MenuItem::setEnabled(bool enabled) {
    // An item that was disabled under a finger must not come back pressed.
    if (enabled && !enabled_) selected_ = false;
    enabled_ = enabled;
    showState();
}

void MenuItem::setSelected(bool selected) {
    selected_ = selected;
    showState();
}

SpriteMenuItem* SpriteMenuItem::create(Sprite* normal, Sprite* selected, Sprite* disabled, Callback callback) {
    return normal ? makeAutoreleased<SpriteMenuItem>(*normal, selected, disabled, std::move(callback)) : nullptr;
}

SpriteMenuItem::SpriteMenuItem(Sprite& normal, Sprite* selected, Sprite* disabled, Callback callback)
    : MenuItem(std::move(callback)),
      normalImage_(&normal),
      selectedImage_(selected ? selected : &normal),
      disabledImage_(disabled ? disabled : &normal) {
    setContentSize(normal.getContentSize());
    for (Sprite* image : {normalImage_, selectedImage_, disabledImage_}) {
        // A missing picture is the normal one again, which is already a child by its second turn
        // and must not be added twice.
        if (image->getParent() != this) addCentered(*this, *image, centerOf(*this));
    }
    SpriteMenuItem::showState();
}

void SpriteMenuItem::showState() {
    const Sprite* enabledImage = isSelected() ? selectedImage_ : normalImage_;
    const Sprite* shown = isEnabled() ? enabledImage : disabledImage_.get();
    // Compares pointers, so a normal sprite that stands in for another state stays visible in that
    // state.
    for (Sprite* image : {normalImage_, selectedImage_, disabledImage_}) image->setVisible(image == shown);
}

LabelMenuItem* LabelMenuItem::create(Node* label, Callback callback) {
    return label ? makeAutoreleased<LabelMenuItem>(*label, std::move(callback)) : nullptr;
}

LabelMenuItem::LabelMenuItem(Node& label, Callback callback) : MenuItem(std::move(callback)), holder_(makeRef<Node>()) {
    setContentSize(label.getContentSize());
    holder_->setCascadeOpacity(true);
    // The holder is given no size, so its centre is its origin, and the label grows evenly around
    // the item's centre.
    addCentered(*holder_, label, {});
    addCentered(*this, *holder_, centerOf(*this));
}

void LabelMenuItem::showState() {
    holder_->setScale(isEnabled() && isSelected() ? kSelectedLabelScale : 1);
    holder_->setOpacity(isEnabled() ? kOpaque : kDisabledLabelOpacity);
}

}  // namespace engine
