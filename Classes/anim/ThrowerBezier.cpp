/*
 * Moves a node along a cubic curve and turns it toward the step it has just made. The relative
 * action does all the flying; the absolute one only converts its curve when it starts, once the
 * node's position is known.
 */
#include "anim/ThrowerBezier.h"

#include <cmath>

#include "engine/base/Numbers.h"

using engine::Point;

// Gives `a` at t = 0 and `d` at t = 1. For 0, 0, 200, 0 at t = 0.5 the result is 3/8 of 200, which
// is 75.
float bezierValueAt(float a, float b, float c, float d, float t) {
    const float rest = 1 - t;
    return rest * rest * rest * a + 3 * t * rest * rest * b + 3 * t * t * rest * c + t * t * t * d;
}

ThrowerBezierBy* ThrowerBezierBy::create(float duration, const BezierConfig& curve, bool turn) {
    auto* action = engine::makeAutoreleased<ThrowerBezierBy>();
    action->initWithDuration(duration, curve, turn);
    return action;
}

void ThrowerBezierBy::initWithDuration(float duration, const BezierConfig& curve, bool turn) {
    setDuration(duration);
    curve_ = curve;
    turn_ = turn;
    // 0 for a level shot, 1 for a vertical one. It takes only a difference of points, so absolute
    // and relative curves give the same value.
    slope_ = std::abs(std::sin((curve.end - curve.control1).angle()));
}

ThrowerBezierBy* ThrowerBezierBy::reverse() const {
    // The old end becomes the origin and the control points swap. End (400, 0) with controls (0,
    // 0) and (200, 200) becomes end (-400, 0) with controls (-200, 200) and (-400, 0).
    const BezierConfig back{-curve_.end, curve_.control2 - curve_.end, curve_.control1 - curve_.end};
    return create(getDuration(), back, turn_);
}

void ThrowerBezierBy::onStart(engine::Node& target) {
    start_ = previous_ = target.getPosition();
    startRotation_ = {target.getRotationX(), target.getRotationY()};
}

void ThrowerBezierBy::update(engine::Node& target, float progress) {
    const Point along{bezierValueAt(0, curve_.control1.x, curve_.control2.x, curve_.end.x, progress),
                      bezierValueAt(0, curve_.control1.y, curve_.control2.y, curve_.end.y, progress)};
    // Whatever else has moved the node carries the curve with it.
    const Point before = target.getPosition();
    start_ += before - previous_;
    previous_ = start_ + along;
    target.setPosition(previous_);

    const float heading = (previous_ - before).angle();
    // Counted from the rotation at the start, so the turns do not add up from frame to frame.
    target.setRotationX(startRotation_.x - heading * engine::kDegreesPerRadian);
    target.setRotationY(startRotation_.y - heading * engine::kDegreesPerRadian);
    // At a slope of 0.7, a heading of 45 degrees shortens the node to about half, while a heading
    // straight up leaves its full width.
    if (turn_) target.setScaleX(std::abs(1 - std::cos(heading) * slope_));
}

ThrowerBezierTo* ThrowerBezierTo::create(float duration, const BezierConfig& curve, bool turn) {
    auto* action = engine::makeAutoreleased<ThrowerBezierTo>();
    action->initWithDuration(duration, curve, turn);
    return action;
}

void ThrowerBezierTo::initWithDuration(float duration, const BezierConfig& curve, bool turn) {
    ThrowerBezierBy::initWithDuration(duration, curve, turn);
    absoluteCurve_ = curve;
}

void ThrowerBezierTo::onStart(engine::Node& target) {
    ThrowerBezierBy::onStart(target);
    const Point start = target.getPosition();
    // `absoluteCurve_` itself stays untouched, so a copy or a restart from another position still
    // ends at the same point.
    setRelativeCurve({absoluteCurve_.end - start, absoluteCurve_.control1 - start, absoluteCurve_.control2 - start});
}
