/*
 * Turns one finger's touch into the selection and activation of a child item. A touch is claimed
 * only when it begins on a visible, enabled item; from then on each move selects whatever such
 * item lies under the finger, or none. Lifting, cancelling and the end of listening all go through
 * `stopTracking`, which unselects the item and lets the next touch begin.
 */
#include "engine/menu/Menu.h"

namespace engine {

Menu* Menu::create(const Items& items) {
    return makeAutoreleased<Menu>(items);
}

Menu::Menu(const Items& items) {
    setCascadeOpacity(true);
    setTouchMode(TouchMode::Targeted);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    for (MenuItem* item : items) {
        if (item) addChild(item);
    }
}

bool Menu::onTouchBegan(Touch& touch) {
    if (state_ != State::Waiting || !enabled_ || !isVisible() || !ancestorsAreVisible()) return false;
    select(itemForTouch(touch));
    if (!selectedItem_) return false;
    state_ = State::Tracking;
    return true;
}

void Menu::onTouchMoved(Touch& touch) {
    select(itemForTouch(touch));
}

void Menu::onTouchEnded(Touch& touch) {
    const Ref<MenuItem> item = itemForTouch(touch);
    // Lifting over an item that the last begin or move did not select activates nothing.
    const bool isPressed = item && item.get() == selectedItem_.get();
    // Comes before the callback, which may remove this menu; no member is used after it.
    stopTracking();
    if (isPressed) item->activate();
}

void Menu::onTouchCancelled(Touch& /*touch*/) {
    stopTracking();
}

void Menu::onStoppedListening() {
    stopTracking();
}

MenuItem* Menu::itemForTouch(const Touch& touch) const {
    MenuItem* topmost = nullptr;
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // At equal z-order the later child wins.
        if (topmost && topmost->getZOrder() > item->getZOrder()) continue;

        const Size size = item->getContentSize();
        if (Rect{0, 0, size.width, size.height}.contains(item->convertToNodeSpace(touch.getLocation()))) topmost = item;
    }
    return topmost;
}

bool Menu::ancestorsAreVisible() const {
    for (const Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (!ancestor->isVisible()) return false;
    }
    return true;
}

void Menu::select(MenuItem* item) {
    if (selectedItem_) selectedItem_->setSelected(false);
    selectedItem_ = item;
    if (selectedItem_) selectedItem_->setSelected(true);
}

void Menu::stopTracking() {
    select(nullptr);
    state_ = State::Waiting;
}

}  // namespace engine
