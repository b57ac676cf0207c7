#pragma once

#include <vector>

#include "engine/menu/MenuItem.h"
#include "engine/scene/Layer.h"

namespace engine {

/// A layer that follows one finger over the items among its children and activates the one on which it is lifted.
class Menu : public Layer {
public:
    /// Null entries are left out.
    using Items = std::vector<Ref<MenuItem>>;

    /// Ahead of the layers that keep the default priority.
    static constexpr int kTouchPriority = -128;

    static Menu* create(const Items& items = {});

    explicit Menu(const Items& items);

    void setEnabled(bool enabled) { enabled_ = enabled; }

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

protected:
    enum class State { Waiting, Tracking };

    void onStoppedListening() override;

    /// The topmost visible, enabled item whose rectangle holds the touch.
    MenuItem* itemForTouch(const Touch& touch) const;
    bool ancestorsAreVisible() const;

    State state_ = State::Waiting;
    Ref<MenuItem> selectedItem_;

private:
    void select(MenuItem* item);
    void stopTracking();

    bool enabled_ = true;
};

}  // namespace engine
