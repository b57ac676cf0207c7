/*
 * Builds the ready-made actions from pairs of functions. A create function hands tween one
 * function that reads the node's starting value and one that shows a progress; Tween runs the
 * first when the action starts and the second on every update. Tweened values are computed from
 * that stored start and not from the last frame's value, so rounding errors do not build up. Every
 * action comes back auto-released: something must hold a Ref to it, as a composite does, for it to
 * outlive the frame.
 */
#include "engine/actions/Actions.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

/// An action made of two functions: one reads what it starts from, the other shows a progress from there.
template <class Read, class Apply>
class Tween final : public IntervalAction {
public:
    Tween(float duration, Read read, Apply apply)
        : IntervalAction(duration), read_(std::move(read)), apply_(std::move(apply)) {}

private:
    void onStart(Node& target) override { from_ = std::invoke(read_, target); }
    void update(Node& target, float progress) override { apply_(target, from_, progress); }

    Read read_;
    Apply apply_;
    // Holds whatever the read function returns, such as a Point for MoveTo. Each start overwrites
    // it, so the type must be default-constructible and assignable.
    std::invoke_result_t<Read, Node&> from_{};
};

template <class Read, class Apply>
IntervalAction* tween(float duration, Read read, Apply apply) {
    return makeAutoreleased<Tween<Read, Apply>>(duration, std::move(read), std::move(apply));
}

/// A tween that does not care what it starts from.
template <class Apply>
IntervalAction* timed(float duration, Apply apply) {
    return tween(
        duration, [](Node&) { return nullptr; },
        [apply = std::move(apply)](Node& node, std::nullptr_t, float progress) { apply(node, progress); });
}

template <class Effect>
IntervalAction* instant(Effect effect) {
    // A Sequence seeks a child of zero duration once, straight to 1, and then stops it, so the
    // effect happens once per pass.
    return timed(0, [effect = std::move(effect)](Node& node, float /*progress*/) { effect(node); });
}

/// Lands on `to` exactly.
Point between(Point from, Point to, float progress) {
    // In floats, from + (to - from) can miss the target by a rounding error, hence the separate
    // case for the end.
    return progress >= 1 ? to : from + (to - from) * progress;
}

uint8_t between(uint8_t from, uint8_t to, float progress) {
    // The difference is an int and may be negative: from 200 to 100 at 0.5 gives 200 - 50 = 150. A
    // result outside the byte's range stops at its limit and does not wrap.
    return truncate<uint8_t>(static_cast<float>(from) + static_cast<float>(to - from) * progress);
}

}  // namespace

IntervalAction* Delay::create(float duration) {
    return timed(duration, [](Node&, float) {});
}

IntervalAction* MoveTo::create(float duration, Point destination) {
    return tween(duration, &Node::getPosition, [destination](Node& node, Point from, float progress) {
        node.setPosition(between(from, destination, progress));
    });
}

IntervalAction* MoveBy::create(float duration, Point offset) {
    // Adds to the start position, not the present one, so whatever else moves the node meanwhile
    // is overwritten.
    return tween(duration, &Node::getPosition,
                 [offset](Node& node, Point from, float progress) { node.setPosition(from + offset * progress); });
}

IntervalAction* ScaleTo::create(float duration, float scale) {
    const auto readScale = [](Node& node) { return Point{node.getScaleX(), node.getScaleY()}; };
    return tween(duration, readScale, [scale](Node& node, Point from, float progress) {
        const Point now = between(from, {scale, scale}, progress);
        node.setScaleX(now.x);
        node.setScaleY(now.y);
    });
}

IntervalAction* FadeTo::create(float duration, uint8_t opacity) {
    return tween(duration, &Node::getOpacity, [opacity](Node& node, uint8_t from, float progress) {
        node.setOpacity(between(from, opacity, progress));
    });
}

IntervalAction* FadeIn::create(float duration) {
    return timed(duration, [](Node& node, float progress) { node.setOpacity(between(0, kOpaque, progress)); });
}

IntervalAction* FadeOut::create(float duration) {
    return timed(duration, [](Node& node, float progress) { node.setOpacity(between(kOpaque, 0, progress)); });
}

IntervalAction* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    const size_t count = animation->getFrames().size();
    const auto asSprite = [](Node& node) { return dynamic_cast<Sprite*>(&node); };
    return tween(animation->getFrameDelay() * static_cast<float>(count), asSprite,
                 [held = Ref<Animation>(animation), count](Node&, Sprite* sprite, float progress) {
                     // On a node that is not a sprite nothing is shown, but the action still takes
                     // its time.
                     if (!sprite || count == 0) return;
                     // With 4 frames, progress 0.5 gives index 2; progress 1 gives 4, which the
                     // clamp below turns into the last frame, 3.
                     const auto index = truncate<size_t>(progress * static_cast<float>(count));
                     sprite->setDisplayFrame(held->getFrames()[std::min(index, count - 1)]);
                 });
}

IntervalAction* Call::create(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) {
        // Calling an empty std::function would throw.
        if (function) function();
    });
}

IntervalAction* Show::create() {
    return instant([](Node& node) { node.setVisible(true); });
}

IntervalAction* Hide::create() {
    return instant([](Node& node) { node.setVisible(false); });
}

IntervalAction* Place::create(Point position) {
    return instant([position](Node& node) { node.setPosition(position); });
}

IntervalAction* RemoveSelf::create() {
    return instant([](Node& node) { node.removeFromParent(); });
}

}  // namespace engine
