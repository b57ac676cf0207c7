/*
 * Draws the battle's effects frame by frame and writes each as a sprite sheet under effect/.
 * Functions such as spark and aura return a Painter that holds its own size and colour.
 * writeEffect calls a Painter once for each frame with that frame's moment, and writeSkill makes
 * the pair of sheets that belongs to a skill. Painters keep nothing from one frame to the next, so
 * a picture follows from t alone. Lasting effects must end as they begin, since they are looped,
 * while the others fade out.
 */
#include "content/Content.h"
#include "content/Field.h"
#include "content/Sheet.h"

// Every effect is a function that paints one moment, `t` running from 0 up to 1.
namespace sample {
namespace {

using Painter = std::function<void(Canvas&, double t)>;

// Multiplying by this flattens a circle as the scene's projection does, so that rings and spots
// seem to lie on the ground.
constexpr Vec kFlat{1, kSquash};

// Stays at 1 until t is about 0.55, then falls in a straight line to 0 at the end. At t = 0.75 it
// is 0.55.
double fadeOut(double t) {
    return std::min(1.0, 2.2 * (1 - t));
}

// Rises from 0 to 1 at half time and sinks back to 0, so whatever is scaled by it can start over
// without a visible jump.
double swell(double t) {
    return std::sin(kPi * t);
}

/// Calls `paint` for spots all over a troop, each with a `t` of its own that wraps round, so that the whole can loop.
void overTroop(int count, double t, const std::function<void(Vec, double)>& paint) {
    // Turning by the golden angle from spot to spot avoids visible spokes, and the square root
    // gives equal areas equal numbers of spots, out to a radius just under 52.
    constexpr double kGoldenAngle = 2.39996;
    for (int i = 0; i < count; ++i) {
        // With t = 0.9, spot 1 is at 1.13, which wraps to 0.13. As t runs through a whole number
        // of turns, every spot comes back to the age that it started from.
        paint(polar(i * kGoldenAngle, 52 * std::sqrt((i + 0.5) / count)) * kFlat, std::fmod(t + i * 0.23, 1));
    }
}

// The wide, faint stroke goes first, as a glow under the sharp one.
void ring(Canvas& canvas, double radius, Color color, double width) {
    canvas.ellipse({}, radius * kFlat).stroke(color.alpha(0.35), 2.5 * width);
    canvas.ellipse({}, radius * kFlat).stroke(color, width);
}

// The star's outer radius grows from half of size to all of it while the inner one shrinks to 0,
// so the rays get longer and thinner. The painter captures by value because it runs after this
// function has returned.
Painter spark(double size, Color color) {
    return [=](Canvas& canvas, double t) {
        canvas.star({0, -16}, 6, size * (0.5 + 0.5 * t), size * 0.3 * (1 - t)).fill(color.alpha(fadeOut(t)));
        canvas.circle({0, -16}, size * 0.22 * (1 - t)).fill(kWhite);
    };
}

Painter cloud(double size, Color color) {
    return [=](Canvas& canvas, double t) {
        for (int i = 0; i < 7; ++i) {
            // The square root makes the puffs shoot out and then slow down: at t = 0.25 they have
            // already gone half of the way.
            const Vec at = polar(i * kTurn / 7, size * 0.55 * std::sqrt(t)) * kFlat - Vec(0, size * 0.25 * t);
            canvas.glow(at, Vec(size * (0.25 + 0.2 * t)), color.alpha(1 - t));
        }
    };
}

// The dust is painted first, so that the debris flies in front of it.
Painter burst(double size, Color debris) {
    return [=](Canvas& canvas, double t) {
        cloud(size, kEarth.lighter(0.4))(canvas, t);
        for (int i = 0; i < 9; ++i) {
            // Pieces move outwards evenly and rise and land with swell. Depending on i, they peak
            // at 2, 3 or 4 sevenths of size, so they do not fly as one ring.
            const Vec at = polar(i * kTurn / 9, size * 0.85 * t) * kFlat - Vec(0, size * swell(t) * (2 + i % 3) / 7);
            canvas.star(at, 2 + i % 2, size / 12, size / 20).inked(debris.alpha(fadeOut(t)), 0.7);
        }
    };
}

void splash(Canvas& canvas, double t) {
    ring(canvas, 5 + 13 * t, kWhite.alpha(0.8 * (1 - t)), 1.2);
}

/// The scene stands this sheet on its lower edge.
void soul(Canvas& canvas, double t) {
    canvas.glow({0, 18 - 36 * t}, {7, 10}, kWhite.alpha(0.8 * swell(t)));
}

Painter shockWave(Color color) {
    return [=](Canvas& canvas, double t) {
        canvas.glow({}, 80.0 * kFlat, color.alpha(0.4 * (1 - t)));
        ring(canvas, 20 + 65 * t, color.alpha(fadeOut(t)), 5);
        ring(canvas, 10 + 45 * t, kWhite.alpha(1 - t), 2.5);
    };
}

Painter rout(Color color) {
    return [=](Canvas& canvas, double t) {
        // The word grows from 26 to 36 during the first third and then keeps its size while it
        // fades.
        canvas.text({}, "溃败", 26 + 10 * std::min(3 * t, 1.0)).inked(color.lighter(0.4).alpha(fadeOut(t)), 2.5);
    };
}

void slash(Canvas& canvas, double t) {
    shockWave(kGold)(canvas, t);
    for (const double side : {-1, 1}) {
        // The two cuts follow each other. The one with side -1 is complete at t = 0.2, which is
        // when the other starts, and that one is complete at t = 0.45.
        const double drawn = std::clamp(4 * t - (side > 0 ? 0.8 : -0.2), 0.0, 1.0);
        const Vec from(62 * side, -78);
        const Vec to = glm::mix(from, Vec(-62 * side, 26), drawn);
        const Vec middle = (from + to) / 2.0;
        // This offset is roughly at right angles to the cut, which makes the polygon a thin blade,
        // widest in the middle. It grows with drawn, so a cut that has not begun has no area.
        const Vec width = 9 * drawn * Vec(side, 1);
        canvas.polygon({from, middle + width, to, middle - width}).fill(kFlame.alpha(fadeOut(t)));
        canvas.polygon({from, middle + 0.5 * width, to, middle - 0.5 * width}).fill(kWhite.alpha(fadeOut(t)));
    }
}

// Paints three tongues from large to small on the same foot. Each is a circle resting on the foot
// plus a triangle from its sides to the tip, which leans 2 pixels to the right. At a height of 58
// the outer circle has a radius of about 16.
void flame(Canvas& canvas, Vec foot, double height) {
    for (const auto& [color, scale] : {std::pair{kRed, 1.0}, {kFlame, 0.8}, {kGold.lighter(0.3), 0.5}}) {
        const double radius = height * scale / 3.6;
        const Vec belly = foot - Vec(0, radius);
        canvas.circle(belly, radius).fill(color);
        canvas.polygon({belly + polar(-0.4, radius), belly + polar(kPi + 0.4, radius), foot + Vec(2, -height * scale)})
            .fill(color);
    }
}

Painter flames(int count, double height) {
    return [=](Canvas& canvas, double t) {
        canvas.glow({}, 70.0 * kFlat, kFlame.alpha(0.35));
        // Every flame climbs 12 pixels as it ages. Its height is 0 where its age wraps, which
        // hides the jump back down.
        overTroop(count, t, [&](Vec at, double age) { flame(canvas, at - Vec(0, 12 * age), height * swell(age)); });
    };
}

void healing(Canvas& canvas, double t) {
    ring(canvas, 62, kLife, 3);
    overTroop(10, t, [&](Vec at, double age) {
        at.y -= 10 + 55 * age;
        canvas.glow(at, {14, 14}, kLife.alpha(0.6 * swell(age)));
        canvas.box(at, {14, 4.5}, 1).box(at, {4.5, 14}, 1).fill(kWhite.alpha(swell(age)));
    });
}

void arrowRain(Canvas& canvas, double t) {
    // Twice t lets an arrow fall on each spot two times in one run. Both turns are whole, so the
    // loop still closes.
    overTroop(18, 2 * t, [&](Vec at, double age) {
        const Vec back(-0.3, -1);
        // The tip starts 85 up along back and reaches the spot at an age of 85 / 120, about 0.71.
        // The star that marks the hit appears at nearly the same moment.
        const Vec tip = at + back * std::max(0.0, 85 - 120 * age);
        canvas.line({tip, tip + 24.0 * back}).stroke(kInk, 3);
        canvas.line({tip, tip + 24.0 * back}).stroke(kWhite, 1.4);
        if (age > 0.7) canvas.star(at, 5, 11, 3).fill(kGold);
    });
}

Painter aura(Color color) {
    return [=](Canvas& canvas, double t) {
        constexpr int kStuds = 8;
        canvas.glow({}, 70.0 * kFlat, color.alpha(0.2 + 0.15 * swell(t)));
        ring(canvas, 60, color.alpha(0.8), 2);
        // In one run the studs move on by a single gap: at t = 1 each stands where its neighbour
        // stood at t = 0, so the loop has no seam. They are gathered here and filled together
        // below.
        for (int i = 0; i < kStuds; ++i) canvas.star(polar((i + t) * kTurn / kStuds, 60) * kFlat, 4, 7, 2.5);
        canvas.fill(color.lighter(0.6));
    };
}

/// Makes a looping effect come and go.
Painter once(Painter loop) {
    // The factor is 0 at both ends and at least 1 from t = 1/6 to t = 5/6, so the loop is at full
    // strength for two thirds of the run.
    return [=](Canvas& canvas, double t) { canvas.faded(2 * swell(t), [&] { loop(canvas, t); }); };
}

void writeEffect(const std::string& name, int frameCount, double size, const Painter& paint, double drop = 0) {
    std::vector<SheetFrame> frames;
    for (int i = 0; i < frameCount; ++i) {
        // The index is captured by value because the loop changes it. The painter and the count
        // are captured by reference, so the frames must be painted before this function returns.
        // Moments lie mid-frame: five frames show 0.1, 0.3, 0.5, 0.7 and 0.9, and so spend none on
        // the empty ends.
        frames.push_back({name + '_' + std::to_string(i) + ".png",
                          [&, i](Canvas& canvas) { paint(canvas, (i + 0.5) / frameCount); }});
    }
    writeSheet("effect/" + name, Vec(size), drop, frames);
}

/// The scene asks for a lasting effect even where nothing lasts: for a blow whose target falls before its next turn,
/// and under skill 0 for the troops that a stronghold regains.
void writeNoLastingEffect(const std::string& skill) {
    writeEffect(skill + "_0", 1, 2, [](Canvas&, double) {});
}

// Writes the cast under the skill's number and the lasting effect under that number with _0.
// Without a lasting painter the second sheet is still written, but blank. The lasting painter
// should loop, while the cast should fade out by itself or be wrapped in once.
void writeSkill(SkillId skill, const Painter& cast, const Painter& lasting = {}) {
    const std::string name = std::to_string(static_cast<int>(skill));
    writeEffect(name, 10, 208, cast, 36);
    if (!lasting) return writeNoLastingEffect(name);
    writeEffect(name + "_0", 8, 160, lasting);
}

}  // namespace

// A sheet must be large enough for what its painter reaches. The gate's burst of 140 throws debris
// 0.85 * 140 = 119 to either side, 238 across, which fits into 320.
void writeEffects() {
    writeEffect("beattack", 3, 80, spark(22, kWhite));
    writeEffect("beattack1", 3, 64, spark(13, kGold));
    writeEffect("stoneblow", 5, 80, burst(34, kStone));
    writeEffect("fight_yan", 5, 40, cloud(15, kEarth.lighter(0.45).alpha(0.4)));
    writeEffect("fight_shui", 5, 44, splash);
    writeEffect("soliderDead", 7, 64, soul);
    writeEffect("gateBreak", 10, 320, burst(140, kWood));
    writeEffect("Occupation", 8, 200, shockWave(kWhite));
    writeEffect("1_104", 10, 96, rout(kBlue));
    writeEffect("2_104", 10, 96, rout(kRed));
    writeNoLastingEffect("0");

    // The scene adds a lasting effect to what lies under it, so only deep colours keep their hue.
    writeSkill(SkillId::Charge, slash);
    // One painter serves both sheets: twelve tall flames that come and go for the cast, and five
    // low ones that loop while the fire lasts.
    writeSkill(SkillId::Blaze, once(flames(12, 58)), flames(5, 24));
    writeSkill(SkillId::Heal, once(healing));
    writeSkill(SkillId::WarCry, shockWave(kFlame), aura(kFlame.darker(0.2)));
    writeSkill(SkillId::ArrowRain, once(arrowRain));
    writeSkill(SkillId::IronWall, shockWave(kBlue.lighter(0.55)), aura(kBlue.darker(0.2)));
}

}  // namespace sample
