#include "tools/BerzierTool.h"

#include <cmath>

using engine::Point;

namespace {

/// The square of the speed along a curve: p t² + q t + r.
struct SquaredSpeed {
    double p;
    double q;
    double r;
};

double curvedLength(SquaredSpeed speed) {
    const auto [p, q, r] = speed;
    const double rootP = std::sqrt(p);
    const double startSpeed = std::sqrt(r);
    const double endSpeed = std::sqrt(p + q + r);
    const double logarithms = std::log(2 * rootP * startSpeed + q) - std::log(2 * p + q + 2 * rootP * endSpeed);
    return (2 * rootP * (2 * p * endSpeed + q * (endSpeed - startSpeed)) + (q * q - 4 * p * r) * logarithms) /
           (8 * std::pow(p, 1.5));
}

/// On a line the speed is √p |t - turn|: the curve may run past an end, stop at `turn` and come back.
double straightLength(SquaredSpeed speed) {
    const double turn = -speed.q / (2 * speed.p);
    return std::sqrt(speed.p) * ((1 - turn) * std::abs(1 - turn) + turn * std::abs(turn)) / 2;
}

}  // namespace

void BerzierTool::getPoint(Point& out, Point p0, Point p1, Point p2, double t) {
    const auto blend = [t](double start, double control, double end) {
        return static_cast<float>((1 - t) * (1 - t) * start + 2 * t * (1 - t) * control + t * t * end);
    };
    out = {blend(p0.x, p1.x, p2.x), blend(p0.y, p1.y, p2.y)};
}

float BerzierTool::BerzierLength(Point p0, Point p1, Point p2) {
    const Point a = p0 - p1 * 2 + p2;
    const Point b = p1 * 2 - p0 * 2;
    const SquaredSpeed speed{4 * a.lengthSquared(), 4 * (a.x * b.x + a.y * b.y), b.lengthSquared()};
    if (speed.p == 0) return p0.distanceTo(p2);

    // The logarithms have no value where the curve comes to a stop, which it can only do on a line.
    const double length = curvedLength(speed);
    return static_cast<float>(std::isfinite(length) ? length : straightLength(speed));
}
