#pragma once

#include <optional>

#include "engine/menu/Menu.h"
#include "engine/script/ScriptFunction.h"

/// The scripts' menu. It reports its touch to them, lets a drag cancel the press, and can ignore touches on transparent
/// pixels or outside a rectangle. Of all these menus only one at a time tracks a touch.
class CustomMenu : public engine::Menu {
public:
    /// True while any of these menus holds a press.
    static inline bool g_touching = false;

    /// The alpha test looks at the normal image of the first item, if that is a sprite item.
    static CustomMenu* createWithArray(const Items& items, int priority, bool swallow, bool alphaTest,
                                       bool useClickRect);
    static CustomMenu* createWithItems(engine::MenuItem* first, Items following, int priority, bool swallow,
                                       bool alphaTest, bool useClickRect);
    static CustomMenu* createWithItem(engine::MenuItem* item, int priority, bool swallow, bool alphaTest,
                                      bool useClickRect);
    static CustomMenu* create(int priority, bool swallow, bool alphaTest, bool useClickRect, const Items& items = {});

    CustomMenu(const Items& items, int priority, bool swallow, bool alphaTest, bool useClickRect);

    /// Takes over three script function references. Each function is given the touch as {x, y}.
    void registerCustomEvent(int began, int moved, int ended);
    /// In design points from the bottom left.
    void setClickRect(const engine::Rect& rect) { clickRect_ = rect; }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;

    /// Lets every menu take touches again.
    virtual void test() { g_touching = false; }

private:
    void onStoppedListening() override;

    bool isInClickRect(engine::Point location) const;
    bool passesAlphaTest(engine::Point location);
    /// Gives up `g_touching` and the pressed item, which it returns; null when this menu holds no press.
    engine::Ref<engine::MenuItem> releasePress();

    engine::Rect clickRect_;
    engine::Point touchStart_;
    bool useClickRect_;
    engine::Ref<engine::Sprite> itemPicture_;  ///< Null when there is no alpha test to make.
    std::optional<engine::Image> cachedPicture_;
    engine::ScriptFunction began_;
    engine::ScriptFunction moved_;
    engine::ScriptFunction ended_;
};
