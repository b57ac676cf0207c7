#pragma once

#include "engine/actions/Action.h"

/// A cubic Bezier curve without its starting point.
struct BezierConfig {
    engine::Point end;
    engine::Point control1;
    engine::Point control2;
};

/// One coordinate of a cubic Bezier curve.
float bezierValueAt(float a, float b, float c, float d, float t);

/// Flies a node along a curve that is relative to its position, with its right side pointing the way.
class ThrowerBezierBy : public engine::IntervalAction {
public:
    /// With `turn` the node is also foreshortened, as an arrow is that flies toward or away from the viewer.
    static ThrowerBezierBy* create(float duration, const BezierConfig& curve, bool turn);

    virtual void initWithDuration(float duration, const BezierConfig& curve, bool turn);
    virtual ThrowerBezierBy* copy() const { return create(getDuration(), curve_, turn_); }
    ThrowerBezierBy* reverse() const;

protected:
    void onStart(engine::Node& target) override;
    void update(engine::Node& target, float progress) override;

    bool turns() const { return turn_; }
    void setRelativeCurve(const BezierConfig& curve) { curve_ = curve; }

private:
    BezierConfig curve_;
    engine::Point start_;
    engine::Point previous_;
    engine::Point startRotation_;
    bool turn_ = false;
    float slope_ = 0;
};

/// The same along a curve in the parent's space.
class ThrowerBezierTo : public ThrowerBezierBy {
public:
    static ThrowerBezierTo* create(float duration, const BezierConfig& curve, bool turn);

    void initWithDuration(float duration, const BezierConfig& curve, bool turn) override;
    ThrowerBezierTo* copy() const override { return create(getDuration(), absoluteCurve_, turns()); }

private:
    void onStart(engine::Node& target) override;

    BezierConfig absoluteCurve_;
};
