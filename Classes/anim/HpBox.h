#pragma once

#include "anim/WeakListener.h"
#include "engine/scene/Sprite.h"

/// Hears of every step that a bar takes toward its value.
class HpBoxListener {
public:
    virtual void tempNumDidChange(int shown) = 0;

protected:
    ~HpBoxListener() = default;
};

/// A bar that runs to a new value in about a second.
class HpBox : public engine::Node {
public:
    /// Any of the three may be null. The label is only carried.
    static HpBox* create(engine::Sprite* foreground, engine::Sprite* background, engine::Node* label);

    void setListener(WeakListener<HpBoxListener> listener) { listener_ = std::move(listener); }
    /// Replaces the foreground.
    void setHpSp(engine::Sprite* foreground);

    /// The pair is compared as given and kept with negative numbers as 0; an animated change runs at the pace of the
    /// value as given. The first value, and one that is not animated, is neither drawn nor reported.
    void setNum(int value, int maximum, bool animated);
    int getShownNum() const { return shown_; }

    void fadeIn(float duration, float delay) { fadeTo(engine::kOpaque, duration, delay); }
    void fadeOut(float duration, float delay) { fadeTo(0, duration, delay); }

    void update(float seconds) override;

private:
    static constexpr int kNeverSet = -1;

    void fadeTo(uint8_t opacity, float duration, float delay);
    void drawShown();

    WeakListener<HpBoxListener> listener_;
    engine::Ref<engine::Sprite> foreground_;
    engine::Rect fullRect_;
    int shown_ = kNeverSet;
    int target_ = 0;
    int maximum_ = 0;
    double rate_ = 0;  ///< Units a second; whole, but wider than an int.
};
