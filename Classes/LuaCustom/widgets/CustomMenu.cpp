#include "LuaCustom/widgets/CustomMenu.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/scene/RenderTexture.h"

using namespace engine;

namespace {

/// How far a finger may stray along either axis and still press; beyond that it is scrolling a list.
constexpr float kPressSlack = 20;
constexpr uint8_t kLowestSolidAlpha = 50;

/// The sprite's frame as it is, without the sprite's colour, opacity or placement.
std::optional<Image> pixelsOf(const Sprite& picture) {
    const Size size = picture.getContentSize();
    RenderTexture* target = RenderTexture::create(truncate(size.width), truncate(size.height));
    Sprite* copy = Sprite::createWithFrame(picture.getDisplayFrame());
    if (!target || !copy) return std::nullopt;

    copy->setAnchorPoint({0, 0});
    // With its own blend: the alpha of the copy is the picture's whatever the pair, since alpha adds up as coverage.
    target->render(copy);
    return target->readImage();
}

}  // namespace

CustomMenu* CustomMenu::createWithArray(const Items& items, int priority, bool swallow, bool alphaTest,
                                        bool useClickRect) {
    return makeAutoreleased<CustomMenu>(items, priority, swallow, alphaTest, useClickRect);
}

CustomMenu* CustomMenu::createWithItems(MenuItem* first, Items following, int priority, bool swallow, bool alphaTest,
                                        bool useClickRect) {
    following.emplace(following.begin(), first);
    return createWithArray(following, priority, swallow, alphaTest, useClickRect);
}

CustomMenu* CustomMenu::createWithItem(MenuItem* item, int priority, bool swallow, bool alphaTest, bool useClickRect) {
    return createWithItems(item, {}, priority, swallow, alphaTest, useClickRect);
}

CustomMenu* CustomMenu::create(int priority, bool swallow, bool alphaTest, bool useClickRect, const Items& items) {
    return createWithArray(items, priority, swallow, alphaTest, useClickRect);
}

CustomMenu::CustomMenu(const Items& items, int priority, bool swallow, bool alphaTest, bool useClickRect)
    : Menu(items), useClickRect_(useClickRect) {
    setTouchPriority(priority);
    setSwallowsTouches(swallow);
    const auto* first = items.empty() ? nullptr : dynamic_cast<SpriteMenuItem*>(items.front().get());
    if (alphaTest && first) itemPicture_ = first->getNormalImage();
}

void CustomMenu::registerCustomEvent(int began, int moved, int ended) {
    began_ = ScriptFunction(began);
    moved_ = ScriptFunction(moved);
    ended_ = ScriptFunction(ended);
}

bool CustomMenu::onTouchBegan(Touch& touch) {
    // A touch's start, step by step. A refusal keeps nothing of the touch, not even the item under it, so that a menu
    // that refused a touch holds no press that it could later let go of (see `releasePress`).
    if (state_ != State::Waiting || !isVisible()) return false;  // 1. The menu's enabled flag is not asked.
    MenuItem* item = itemForTouch(touch);                        // 2. Visible, enabled items only.
    if (!item) return false;
    const Point location = touch.getLocation();    // 3. The touch's start is kept at step 8, with the rest.
    if (!isInClickRect(location)) return false;    // 4.
    if (!ancestorsAreVisible()) return false;      // 5.
    if (g_touching) return false;                  // 6. Another menu holds a press.
    if (!passesAlphaTest(location)) return false;  // 7.

    g_touching = true;  // 8.
    state_ = State::Tracking;
    touchStart_ = touch.getLocationInView();
    selectedItem_ = item;
    item->setSelected(true);
    began_(location);
    return true;
}

void CustomMenu::onTouchMoved(Touch& touch) {
    const Point drag = touch.getLocationInView() - touchStart_;
    if (std::abs(drag.x) <= kPressSlack && std::abs(drag.y) <= kPressSlack) return;

    const bool wasSelected = selectedItem_ && selectedItem_->isSelected();
    releasePress();
    if (wasSelected) moved_(touch.getLocation());
}

void CustomMenu::onTouchEnded(Touch& touch) {
    const Ref<CustomMenu> keptAlive = this;
    state_ = State::Waiting;
    if (const Ref<MenuItem> item = releasePress()) {
        item->activate();
        ended_(touch.getLocation());
    }
}

void CustomMenu::onTouchCancelled(Touch& /*touch*/) {
    ENGINE_CHECK(state_ == State::Tracking, "CustomMenu::onTouchCancelled -- invalid state");
    state_ = State::Waiting;
    releasePress();
}

void CustomMenu::onStoppedListening() {
    // The end of the touch will never arrive, and without it no menu would take another.
    state_ = State::Waiting;
    releasePress();
}

Ref<MenuItem> CustomMenu::releasePress() {
    // Only the menu that holds the press lets go of `g_touching`, and only once: whichever comes first of the first
    // move beyond the slack, the end, a cancel and leaving the scene finds the item, and those after it find none.
    if (!selectedItem_) return nullptr;
    Ref<MenuItem> item = std::exchange(selectedItem_, nullptr);
    g_touching = false;
    if (item->isEnabled()) item->setSelected(false);
    return item;
}

bool CustomMenu::isInClickRect(Point location) const {
    return !useClickRect_ || (clickRect_ != Rect() && clickRect_.contains(location));
}

bool CustomMenu::passesAlphaTest(Point location) {
    if (!itemPicture_) return true;
    if (!cachedPicture_) cachedPicture_ = pixelsOf(*itemPicture_);
    if (!cachedPicture_) return false;

    const Point local = itemPicture_->convertToNodeSpace(location);
    const Size size = itemPicture_->getContentSize();
    const Point fromTopLeft{local.x / size.width, 1 - local.y / size.height};
    // Truncation toward zero: a touch less than a pixel left of or above the picture reads its edge pixel.
    // Beyond the image the pixel is transparent.
    const int column = truncate(fromTopLeft.x * static_cast<float>(cachedPicture_->width));
    const int row = truncate(fromTopLeft.y * static_cast<float>(cachedPicture_->height));
    return cachedPicture_->pixelAt(column, row).a >= kLowestSolidAlpha;
}
