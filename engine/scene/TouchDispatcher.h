#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

/// A finger as the shell reports it: in pixels from the surface's top left.
struct Finger {
    int id = 0;
    Point pixel;
};

/// Hands the shell's touch events to the layers that listen: first the targeted ones, then the all-at-once ones.
/// A layer may add and remove any layer while it handles a touch.
class TouchDispatcher {
public:
    static TouchDispatcher* getInstance();

    /// A finger that never began is ignored; one that begins twice is cancelled first.
    void dispatch(TouchPhase phase, std::span<const Finger> fingers);

    /// Layers call these as they enter and leave the scene.
    void add(Layer& layer);
    void remove(const Layer& layer);

private:
    struct Listener {
        WeakRef<Layer> layer;  ///< Null once removed.
        std::vector<Ref<Touch>> taken;
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    TouchDispatcher() = default;

    Ref<Touch> track(TouchPhase phase, const Finger& finger);
    Listeners inAskingOrder(TouchMode mode) const;
    /// True when the listener swallows the touch.
    static bool offer(Listener& listener, TouchPhase phase, Touch& touch);

    Listeners listeners_;  ///< Newest first.
    std::vector<Ref<Touch>> down_;
};

}  // namespace engine
