/*
 * Draws the animation sheets of three kinds of soldier for two sides. `posesOf` turns an action
 * into a few numbers per frame, a builder such as `footSoldier` turns a pose into a list of rods
 * in the soldier's own space, and `paintModel` turns those to a heading, sorts them by depth and
 * strokes them. `writeSoldierSheet` collects the drawing functions, which run later, inside
 * `writeSheet`. The builders know nothing of direction, and `paintModel` knows nothing of limbs.
 */
#include <algorithm>

#include "content/Content.h"
#include "content/Field.h"
#include "content/Sheet.h"

// A soldier is a little model of rounded rods, posed for each frame and seen from each direction.
namespace sample {
namespace {

/// Forward, to the soldier's left, and up, in pixels from between his feet.
using Spot = glm::dvec3;

// Equal ends make a ball. A radius of zero or less leaves just the ink outline, 2 * (radius +
// 0.85) wide, so the bowstring's -0.5 gives a line of 0.7.
struct Rod {
    Spot from;
    Spot to;
    double radius;
    Color color;
    double nearer = 0;  ///< Brings a detail in front of what it sits on.
};

using Model = std::vector<Rod>;

/// The values are the scene's numbers for the animations.
enum class Action { Walk = 1, Attack = 2, Stand = 3, Die = 5 };

struct Pose {
    double stride = 0;  ///< -1 to 1.
    double bob = 0;
    double strike = 0;  ///< -1 drawn back, 1 at full reach.
    double fall = 0;    ///< 0 to 1.
};

std::vector<Pose> posesOf(Action action) {
    std::vector<Pose> poses;
    switch (action) {
    case Action::Walk:
        // The stride runs through one full swing: 0, 0.87, 0.87, 0, -0.87, -0.87. The body rises
        // by 1.5 in frames 0 and 3, where the legs pass each other.
        for (int i = 0; i < 6; ++i) poses.push_back({std::sin(i * kTurn / 6), i % 3 ? 0 : 1.5});
        break;
    case Action::Attack:
        // None of these is 0, because the builders take a strike of exactly 0 to mean that no
        // attack is going on. The blow falls between the third and fourth frames, where the value
        // jumps from -1 to 1.
        for (const double strike : {-0.4, -0.8, -1.0, 1.0, 0.7, 0.2}) poses.push_back({0.5, 0, strike});
        break;
    case Action::Stand:
        for (const double bob : {0.0, 0.3, 0.6, 0.6, 0.3, 0.0}) poses.push_back({0, bob});
        break;
    case Action::Die:
        for (const double fall : {0.15, 0.4, 0.75, 1.0}) poses.push_back({0.6, 0, 0, fall});
        break;
    }
    return poses;
}

void addBall(Model& model, Spot center, double radius, Color color, double nearer = 0) {
    model.push_back({center, center, radius, color, nearer});
}

void addLegs(Model& model, const Pose& pose) {
    for (const double side : {-1, 1}) {
        // The upper end stays at height 11 when the body bobs; the torso, with its radius of 5,
        // reaches low enough to hide the gap.
        model.push_back({{0, 2.5 * side, 11}, {5 * side * pose.stride, 2.5 * side, 2}, 2.1, rgb(0x54465a)});
    }
}

/// From the hips up, with the hands at the given spots.
void addBody(Model& model, Spot hips, Spot leftHand, Spot rightHand, Color army, Color hat) {
    const Spot head = hips + Spot(0, 0, 16);
    model.push_back({hips + Spot(0, 0, 1.5), hips + Spot(0, 0, 7), 5, army});
    for (const auto& [side, hand] : {std::pair{1, leftHand}, {-1, rightHand}}) {
        model.push_back({hips + Spot(0, 5 * side, 8.5), hand, 1.9, army.lighter(0.2)});
        addBall(model, hand, 1.7, kSkin, 1.5);
        addBall(model, head + Spot(4.6, 2 * side, 0.4), 0.05, kInk, 1.5);
    }
    addBall(model, head + Spot(-0.6, 0, 2.2), 5.6, hat);
    // Relative to the head, the face sorts at 2.98 and the hat at 0.06 when he looks towards the
    // viewer, so the face shows. Seen from behind they sort at -0.62 and 1.26, and the hat covers
    // the face.
    addBall(model, head + Spot(1.8, 0, -0.4), 4.1, kSkin, 1.3);
    model.push_back({head + Spot(-0.5, 0, 8), head + Spot(-3, 0, 9.5), 1.7, army.lighter(0.15), 2});
}

void addSpear(Model& model, Spot hand, double pitch, double length) {
    const Spot along(std::cos(pitch), 0, std::sin(pitch));
    const Spot tip = hand + length * along;
    model.push_back({hand - 8.0 * along, tip, 0.6, kWood.lighter(0.25), -0.5});
    model.push_back({tip, tip + 4.5 * along, 1.1, kWhite, 1});
}

Model footSoldier(const Pose& pose, Color army) {
    Model model;
    const Spot hips(2 * pose.strike, 0, 11 + pose.bob);
    // Together with the lean of the hips, the hand goes from -5.5 at strike -1 to 10.5 at strike
    // 1, a thrust of 16 pixels.
    const Spot spearHand = hips + Spot(3 + 6 * pose.strike - pose.stride, -6.5, 5);
    const Spot shieldHand = hips + Spot(4, 5, 4);
    addLegs(model, pose);
    addBody(model, hips, shieldHand, spearHand, army, kSteel);
    addSpear(model, spearHand, pose.strike == 0 ? 1.3 : 0.15, 21);
    model.push_back({shieldHand + Spot(2, 1, -2), shieldHand + Spot(2, 1, 2), 4.3, army.darker(0.25), 1});
    addBall(model, shieldHand + Spot(3, 1.5, 0), 1.2, kGold, 1);
    return model;
}

Model archer(const Pose& pose, Color army) {
    Model model;
    const bool shoots = pose.strike != 0;
    const Spot hips(0, 0, 11 + pose.bob);
    const Spot grip = hips + (shoots ? Spot(12, 2, 12) : Spot(7, 5, 5));
    // Where the string is held: 4 behind the grip at rest, 12 behind and 3 lower at full draw. A
    // positive strike is cut to 0, so the string springs back in the fourth attack frame, when the
    // arrow is gone too.
    const Spot nock = grip + Spot(-4 + 8 * std::min(pose.strike, 0.0), 0, 3 * std::min(pose.strike, 0.0));
    addLegs(model, pose);
    addBody(model, hips, grip, shoots ? nock : hips + Spot(-3 * pose.stride, -6.5, 2), army, kLeather);
    model.push_back({hips + Spot(-5.5, 1, 3), hips + Spot(-6.5, -2, 12), 1.9, kWood});
    for (const double end : {-1, 1}) {
        const Spot bend = grip + Spot(-1, 0, 6 * end);
        const Spot tip = grip + Spot(-4.5, 0, 11 * end);
        model.push_back({grip, bend, 0.8, kGold});
        model.push_back({bend, tip, 0.7, kGold});
        model.push_back({tip, nock, -0.5, kWhite});
    }
    if (pose.strike < 0) model.push_back({nock, grip + Spot(5, 0, 1.5), 0.3, kWhite, 2});
    return model;
}

void addHorse(Model& model, const Pose& pose, Color coat, Color army) {
    const Color mane = kInk.lighter(0.15);
    const double back = 15 + pose.bob;
    // The horse rears just while the lance is drawn back: at strike -1 its forehand rises by 3 and
    // its front hooves by 6.
    const double rear = 3 * std::max(-pose.strike, 0.0);
    for (const double end : {-1, 1}) {
        for (const double side : {-1, 1}) {
            // `end * side` swings the legs in diagonal pairs.
            const Spot hoof(8 * end + 5 * pose.stride * end * side, 3 * side, 1.5 + (end > 0 ? 2 * rear : 0));
            model.push_back({{8 * end, 3 * side, back - 3}, hoof, 1.6, coat.darker(0.2), -4});
        }
    }
    const Spot poll(15, 0, back + 12 + rear);
    model.push_back({{-8, 0, back}, {8, 0, back + rear}, 5.8, coat});
    model.push_back({{-2.5, 0, back + 1}, {1.5, 0, back + 1}, 5.4, army.darker(0.25), 0.5});
    model.push_back({{10, 0, back + 3 + rear}, poll, 3.3, coat});
    model.push_back({poll, poll + Spot(6, 0, -4), 2.8, coat});
    model.push_back({poll + Spot(-1.5, 0, 3), poll + Spot(-7, 0, -4), 1.4, mane, 0.5});
    model.push_back({{-14, 0, back + 2}, {-18, pose.stride, back - 6}, 1.7, mane});
}

Model horseman(const Pose& pose, Color army) {
    Model model;
    addHorse(model, pose, rgb(0xb57a45), army);
    const Spot hips(2 * pose.strike - 1, 0, 21 + pose.bob);
    const Spot lanceHand = hips + Spot(3 + 6 * pose.strike, -7, 4);
    for (const double side : {-1, 1}) {
        model.push_back({hips + Spot(0, 4.5 * side, 0), hips + Spot(3, 6 * side, -8), 1.9, rgb(0x54465a)});
    }
    addBody(model, hips, hips + Spot(6, 3, 3), lanceHand, army, kGold);
    addSpear(model, lanceHand, pose.strike == 0 ? 1.0 : -0.1, 25);
    return model;
}

void paintModel(Canvas& canvas, Model model, double heading, double fall) {
    constexpr double kOutline = 0.85;
    const Vec forward = polar(heading, 1);
    const Vec left(-forward.y, forward.x);
    // Falling tilts just the up axis, towards the left of the picture whatever the heading: at
    // fall 1 a point 27 high lands 21 to the left and 5 up.
    const Vec up = polar(-kPi / 2 - fall * 1.35, 1 - 0.2 * fall);
    const auto ground = [&](Spot spot) { return spot.x * forward + spot.y * left; };
    const auto shown = [&](Spot spot) { return ground(spot) * Vec(1, -kSquash) + spot.z * up; };
    // Later rods cover earlier ones, so the order runs from far to near, with height counting a
    // little. A stable sort keeps rods of equal depth in the order in which they were built.
    std::ranges::stable_sort(model, {}, [&](const Rod& rod) {
        const Spot middle = (rod.from + rod.to) / 2.0;
        return 0.3 * middle.z - ground(middle).y + rod.nearer;
    });
    for (const Rod& rod : model) {
        const Vec from = shown(rod.from);
        const Vec to = shown(rod.to);
        canvas.line({from, to}).stroke(kInk, 2 * (rod.radius + kOutline));
        if (rod.radius <= 0) continue;
        // Shifted to the upper left, the narrower bright stroke leaves a dark rim at the lower
        // right.
        const Vec towardsLight(-0.18 * rod.radius);
        canvas.line({from, to}).stroke(rod.color.darker(0.18), 2 * rod.radius);
        canvas.line({from + towardsLight, to + towardsLight}).stroke(rod.color, 1.5 * rod.radius);
    }
}

void writeSoldierSheet(int side, Arms arms, Model (*build)(const Pose&, Color)) {
    // The scene's directions from straight up round to straight down; it mirrors the three on the left.
    constexpr std::array kDirections{7, 0, 1, 2, 3};
    const std::string sheet = (side == 0 ? "b" : "r") + std::to_string(static_cast<int>(arms));
    const Vec shadowSize = arms == Arms::Horse ? Vec(22, 11) : Vec(13, 7);

    std::vector<SheetFrame> frames;
    // The heading drops by an eighth of a turn per direction: 7 is drawn at 90 degrees, 1 at 0 and
    // 3 at -90.
    double heading = kPi / 2;
    for (const int direction : kDirections) {
        for (const Action action : {Action::Walk, Action::Attack, Action::Stand, Action::Die}) {
            const std::string animation =
                sheet + '_' + std::to_string(direction) + "_0" + std::to_string(static_cast<int>(action));
            int index = 0;
            for (const Pose& pose : posesOf(action)) {
                // The captures must be copies: the drawing runs after these loops, when `pose` is
                // gone and `heading` has moved on.
                frames.push_back({animation + "_0" + std::to_string(index++) + ".png", [=](Canvas& canvas) {
                                      canvas.glow({2 - 12 * pose.fall, 0}, shadowSize, kShadow);
                                      canvas.faded(1 - 0.35 * pose.fall, [&] {
                                          paintModel(canvas, build(pose, kArmyColors[side]), heading, pose.fall);
                                      });
                                  }});
            }
        }
        heading -= kPi / 4;
    }
    writeSheet("soldier/" + sheet, {104, 88}, 22, frames);
}

}  // namespace

void writeSoldiers() {
    for (const int side : {0, 1}) {
        writeSoldierSheet(side, Arms::Foot, footSoldier);
        writeSoldierSheet(side, Arms::Horse, horseman);
        writeSoldierSheet(side, Arms::Archers, archer);
    }
}

}  // namespace sample
