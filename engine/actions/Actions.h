#pragma once

#include <functional>

#include "engine/actions/Composites.h"
#include "engine/scene/Animation.h"

namespace engine {

/// Waits.
struct Delay {
    static IntervalAction* create(float duration);
};

/// Moves from wherever the node is when the action starts.
struct MoveTo {
    static IntervalAction* create(float duration, Point destination);
};
struct MoveBy {
    static IntervalAction* create(float duration, Point offset);
};

/// Scales both axes from whatever they are when the action starts.
struct ScaleTo {
    static IntervalAction* create(float duration, float scale);
};

/// Fades from the node's opacity when the action starts.
struct FadeTo {
    static IntervalAction* create(float duration, uint8_t opacity);
};
/// Fade over the whole range, whatever the opacity was.
struct FadeIn {
    static IntervalAction* create(float duration);
};
struct FadeOut {
    static IntervalAction* create(float duration);
};

/// Plays an animation once on a sprite, with the frame delay that it has now; the last frame stays. Null without one.
struct Animate {
    static IntervalAction* create(Animation* animation);
};

/// Takes no time. The function may do anything, such as removing the node or stopping its actions.
struct Call {
    static IntervalAction* create(std::function<void()> function);
};

/// These take no time either.
struct Show {
    static IntervalAction* create();
};
struct Hide {
    static IntervalAction* create();
};
struct Place {
    static IntervalAction* create(Point position);
};
struct RemoveSelf {
    static IntervalAction* create();
};

}  // namespace engine
