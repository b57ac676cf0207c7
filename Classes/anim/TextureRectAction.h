#pragma once

#include "engine/actions/Action.h"

/// Moves a sprite's texture rectangle from what it is at the start to a given one.
class TextureRectAction : public engine::IntervalAction {
public:
    static TextureRectAction* create(float duration, const engine::Rect& end);

    void initWithDuration(float duration, const engine::Rect& end);
    TextureRectAction* copy() const { return create(getDuration(), end_); }
    /// Leads back to where this action last started.
    TextureRectAction* reverse() const { return create(getDuration(), start_); }

private:
    void onStart(engine::Node& target) override;
    void update(engine::Node& target, float progress) override;

    engine::Rect start_;
    engine::Rect end_;
};
