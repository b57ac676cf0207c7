/*
 * Turns finger reports into Touch objects that last from touch-down to the end, and carries them
 * to the layers. dispatch tracks the fingers, copies the listener lists, offers each touch to the
 * targeted layers and gives what nobody swallowed to the all-at-once ones in a single call. The
 * copies share their Listener records with listeners_, so a layer removed by a callback is seen as
 * null by the loops still running.
 */
#include "engine/scene/TouchDispatcher.h"

#include <algorithm>

#include "engine/render/View.h"

namespace engine {
namespace {

bool isFinal(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
}

void tellAllAtOnce(Layer& layer, TouchPhase phase, Touches touches) {
    switch (phase) {
    case TouchPhase::Began: layer.onTouchesBegan(touches); break;
    case TouchPhase::Moved: layer.onTouchesMoved(touches); break;
    case TouchPhase::Ended: layer.onTouchesEnded(touches); break;
    case TouchPhase::Cancelled: layer.onTouchesCancelled(touches); break;
    }
}

}  // namespace

// Flips the vertical axis: with a design height of 640, y = 100 becomes 540.
Point Touch::getLocationInView() const {
    return {location_.x, View::getInstance()->getDesignResolution().height - location_.y};
}

TouchDispatcher* TouchDispatcher::getInstance() {
    static auto* instance = new TouchDispatcher;
    return instance;
}

void TouchDispatcher::add(Layer& layer) {
    // Adding a layer again keeps its place and the touches it has taken.
    if (std::ranges::any_of(listeners_, [&](const auto& listener) { return listener->layer == &layer; })) return;
    // The front position matters: the stable sort in inAskingOrder lets the newer of two layers
    // with equal priority be asked first.
    listeners_.insert(listeners_.begin(), std::make_shared<Listener>(Listener{&layer, {}}));
}

void TouchDispatcher::remove(const Layer& layer) {
    for (const auto& listener : listeners_) {
        // Erasing alone would not be enough, as a running dispatch holds its own pointers to the
        // record. Clearing the layer is what stops further calls.
        if (listener->layer == &layer) listener->layer = {};
    }
    std::erase_if(listeners_, [](const auto& listener) { return !listener->layer; });
}

void TouchDispatcher::dispatch(TouchPhase phase, std::span<const Finger> fingers) {
    std::vector<Ref<Touch>> touches;
    for (const Finger& finger : fingers) {
        // For a finger that is not down, track gives null and this nested call reaches no layer.
        // For one still down it delivers the cancel and removes the old touch, so down_ holds one
        // touch per id.
        if (phase == TouchPhase::Began) dispatch(TouchPhase::Cancelled, {&finger, 1});
        if (Ref<Touch> touch = track(phase, finger)) touches.push_back(std::move(touch));
    }

    // Both lists are fixed before the first callback. A layer added during the event hears nothing
    // of it, and a changed priority counts from the next event.
    const Listeners targeted = inAskingOrder(TouchMode::Targeted);
    const Listeners allAtOnce = inAskingOrder(TouchMode::AllAtOnce);
    std::vector<Ref<Touch>> unswallowed;
    for (const auto& touch : touches) {
        bool swallowed = false;
        for (const auto& listener : targeted) {
            // Whoever took a touch hears its end, even when a change of priority has put a swallower ahead.
            if (!swallowed || phase != TouchPhase::Began) swallowed |= offer(*listener, phase, *touch);
        }
        if (!swallowed) unswallowed.push_back(touch);
    }

    if (unswallowed.empty()) return;
    for (const auto& listener : allAtOnce) {
        // The strong reference keeps the layer alive through its own callback, even if that
        // removes it from the scene.
        if (const Ref<Layer> layer = listener->layer.get()) tellAllAtOnce(*layer, phase, unswallowed);
    }
}

Ref<Touch> TouchDispatcher::track(TouchPhase phase, const Finger& finger) {
    if (phase == TouchPhase::Began) down_.push_back(makeRef<Touch>(finger.id));
    const auto found = std::ranges::find_if(down_, [&](const Touch* touch) { return touch->getId() == finger.id; });
    if (found == down_.end()) return nullptr;

    // This reference keeps the touch alive after the erase below, so that its end can still be
    // delivered.
    Ref<Touch> touch = *found;
    touch->setLocation(View::getInstance()->toDesignPoint(finger.pixel));
    if (isFinal(phase)) down_.erase(found);
    return touch;
}

TouchDispatcher::Listeners TouchDispatcher::inAskingOrder(TouchMode mode) const {
    Listeners result = listeners_;
    std::erase_if(result,
                  [&](const auto& listener) { return !listener->layer || listener->layer->getTouchMode() != mode; });
    // Lower numbers come first. Layers with priorities 0, -1 and 0, newest first, are asked in the
    // order -1, newer 0, older 0.
    std::ranges::stable_sort(result, {}, [](const auto& listener) { return listener->layer->getTouchPriority(); });
    return result;
}

bool TouchDispatcher::offer(Listener& listener, TouchPhase phase, Touch& touch) {
    const Ref<Layer> layer = listener.layer.get();
    // An earlier callback of the same event may have removed the layer.
    if (!layer) return false;

    if (phase == TouchPhase::Began) {
        // A refused touch is not recorded, so this listener gets none of its later phases.
        if (!layer->onTouchBegan(touch)) return false;
        listener.taken.emplace_back(&touch);
        return layer->swallowsTouches();
    }

    const auto taken = std::find(listener.taken.begin(), listener.taken.end(), &touch);
    if (taken == listener.taken.end()) return false;
    // Erased before the callback, since a callback that leads to another dispatch could change the
    // list and invalidate the iterator.
    if (isFinal(phase)) listener.taken.erase(taken);
    if (phase == TouchPhase::Moved) layer->onTouchMoved(touch);
    if (phase == TouchPhase::Ended) layer->onTouchEnded(touch);
    if (phase == TouchPhase::Cancelled) layer->onTouchCancelled(touch);
    return layer->swallowsTouches();
}

}  // namespace engine
