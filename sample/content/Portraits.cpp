/*
 * Paints a head-and-shoulders portrait for each general of both armies. The background, shoulders,
 * face and hat are painted in that order, and each layer hides the rough edges of the one before.
 * The army gives the colours, the general's arms the hat, and his place in the army the Look.
 */
#include "content/Canvas.h"
#include "content/Content.h"
#include "content/Roster.h"

namespace sample {
namespace {

constexpr Vec kSize{100, 100};

enum class Beard { None, Moustache, Pointed, Full };

// A positive frown lifts the outer ends of the brows above the inner ones: 4 puts them at y -5
// against -1. A negative one lets them droop, which looks mild.
struct Look {
    Color skin;
    Color hair;
    Beard beard;
    double frown;
};

/// By a general's place in his army; the enemy's run backwards, so that no two of the same arms look alike.
constexpr std::array<Look, std::tuple_size_v<Army>> kLooks{{
    {kSkin.darker(0.14), kInk, Beard::Full, 4},
    {rgb(0xeeb08a), kInk, Beard::Pointed, 3},
    {kSkin.lighter(0.2), rgb(0x5a3a26), Beard::None, 2},
    {kSkin, rgb(0xe8e6e0), Beard::Full, 2},
    {kSkin.lighter(0.1), rgb(0x5a3a26), Beard::Moustache, -1},
}};

void paintShoulders(Canvas& canvas, Color army) {
    // The body runs past the lower edge at y 50 and is cut off there. The face later covers the
    // top of the collar.
    canvas.ellipse({0, 54}, {42, 26}).inked(army, 2);
    for (const double side : {-1, 1}) canvas.ellipse({36 * side, 44}, {15, 12}).inked(kSteel.darker(0.1), 2);
    canvas.polygon({{-15, 29}, {0, 48}, {15, 29}}).inked(kWhite, 1.5);
}

void paintFace(Canvas& canvas, const Look& look) {
    // The ears come before the head, which hides their inner halves.
    canvas.circle({-24, 7}, 5).circle({24, 7}, 5).inked(look.skin.darker(0.08), 2);
    canvas.box({0, 5}, {46, 56}, 21).inked(look.skin, 2);
    if (look.beard == Beard::Full) {
        canvas.polygon({{-23, 10}, {-12, 19}, {0, 16}, {12, 19}, {23, 10}, {21, 30}, {0, 44}, {-21, 30}})
            .inked(look.hair, 1.5);
        // The full beard has covered the mouth's place, so a patch of skin is put back for the
        // line drawn last.
        canvas.ellipse({0, 24}, {7, 3}).fill(look.skin);
    }
    if (look.beard == Beard::Pointed) canvas.polygon({{-7, 29}, {7, 29}, {0, 48}}).inked(look.hair);
    for (const double side : {-1, 1}) {
        canvas.ellipse({10 * side, 6}, {2.6, 3.4}).fill(kInk);
        canvas.line({{5 * side, -1}, {16 * side, -1 - look.frown}}).stroke(look.hair.darker(0.2), 3);
        // A pointed beard comes with a moustache, so this also applies to it.
        if (look.beard == Beard::Moustache || look.beard == Beard::Pointed) {
            canvas.line({{2 * side, 19}, {9 * side, 20}, {13 * side, 25}}).stroke(look.hair, 2.8);
        }
    }
    canvas.line({{-2, 14}, {2, 14}}).stroke(look.skin.darker(0.3), 2);
    canvas.line({{-4, 24}, {4, 24}}).stroke(kRed.darker(0.4), 2);
}

/// The headgear that the general's soldiers wear.
void paintHat(Canvas& canvas, Arms arms, Color army) {
    const Color hat = arms == Arms::Archers ? kLeather : arms == Arms::Horse ? kGold : kSteel;
    // The plume goes first so that the dome, which reaches up to y -36, covers its foot.
    canvas.ellipse({0, -39}, {arms == Arms::Archers ? 7 : 11, 8}).inked(army.lighter(0.15), 2);
    if (arms != Arms::Archers) {
        for (const double side : {-1, 1}) {
            canvas.polygon({{22 * side, -10}, {28 * side, -10}, {34 * side, 20}, {23 * side, 16}})
                .inked(hat.darker(0.2), 2);
        }
    }
    // With y growing downwards, the angles from half a turn to a full one trace the upper half.
    // The band painted next hides the dome's straight lower edge and the tops of the cheek guards.
    canvas.arc({0, -10}, 26, kPi, kTurn).inked(hat, 2);
    canvas.arc({0, -10}, 19, 1.2 * kPi, 1.4 * kPi).stroke(kWhite.alpha(0.5), 3.5);
    canvas.box({0, -12}, {56, 8}, 4).inked(army, 2);
    canvas.circle({0, -13}, 4.5).inked(kGold, 1.5);
}

}  // namespace

void writePortraits() {
    for (const int side : {0, 1}) {
        const Color army = kArmyColors[side];
        for (size_t i = 0; i < kLooks.size(); ++i) {
            const General& general = kArmies[side][i];
            const std::string path = "portrait/hero_head_100w_100h/" + std::to_string(general.id) + ".jpg";
            writePicture(path, kSize, [&](Canvas& canvas) {
                // JPEG keeps no transparency, so the background has to fill the whole square.
                canvas.box({}, kSize, 0).fill(army.darker(0.45));
                canvas.glow({}, {66, 66}, army.lighter(0.55));
                paintShoulders(canvas, army);
                // The enemy's index is mirrored: with five looks, his first general takes look 4
                // and his last look 0.
                paintFace(canvas, kLooks[side == 0 ? i : kLooks.size() - 1 - i]);
                paintHat(canvas, general.arms, army);
            });
        }
    }
}

}  // namespace sample
