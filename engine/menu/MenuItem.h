#pragma once

#include <functional>

#include "engine/scene/Sprite.h"

namespace engine {

/// A button of a menu, anchored at its centre. This plain one shows nothing: it is as large as its content size.
class MenuItem : public Node {
public:
    /// May do anything, such as removing the menu or replacing itself.
    using Callback = std::function<void()>;

    static MenuItem* create(Callback callback = {});

    explicit MenuItem(Callback callback);

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    /// Runs the callback, unless the item is disabled.
    void activate();

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Selected is how the item looks under a finger.
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);

protected:
    /// Runs whenever the item is enabled, disabled, selected or unselected.
    virtual void showState() {}

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

/// An item with a picture for each state. It has the size of the normal one, which also stands in for a missing one.
class SpriteMenuItem : public MenuItem {
public:
    /// Null without a normal image.
    static SpriteMenuItem* create(Sprite* normal, Sprite* selected = nullptr, Sprite* disabled = nullptr,
                                  Callback callback = {});

    SpriteMenuItem(Sprite& normal, Sprite* selected, Sprite* disabled, Callback callback);

    Sprite* getNormalImage() const { return normalImage_; }

private:
    void showState() override;

    Ref<Sprite> normalImage_;
    Ref<Sprite> selectedImage_;
    Ref<Sprite> disabledImage_;
};

/// An item that shows a label of any kind: enlarged while selected, faint while disabled.
class LabelMenuItem : public MenuItem {
public:
    /// Null without a label. The item takes the size that the label has now.
    static LabelMenuItem* create(Node* label, Callback callback = {});

    LabelMenuItem(Node& label, Callback callback);

private:
    void showState() override;

    Ref<Node> holder_;  ///< Takes the state's scale and opacity, so that the label keeps its own.
};

}  // namespace engine
