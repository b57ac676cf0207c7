/*
 * Draws bars, portrait frames, digits, captions, skill markers and projectiles, and saves each
 * under a fixed path. The painters place their shapes around the middle of the picture, so an
 * offset of zero is the centre and y grows downwards. writePanels runs the groups one after
 * another, and none of them takes anything from another.
 */
#include "content/Content.h"
#include "content/Field.h"

// The small pictures that the battle scene asks for by name.
namespace sample {
namespace {

constexpr Color kTrough = kInk.alpha(0.85);

void writeBar(const std::string& name, Vec size, Color color) {
    writePicture("fightUI/" + name + ".png", size, [&](Canvas& canvas) {
        // The highlight sits in the upper half: on a bar 8 high it is centred 1.6 above the middle
        // and is 2.7 thick.
        canvas.box({}, size, size.y / 3).fill(color);
        canvas.box({0, -size.y / 5}, {size.x - size.y / 2, size.y / 3}, size.y / 6).fill(kWhite.alpha(0.25));
    });
}

/// The scene fixes where each bar's left end lies, and with that its length.
void writeBars() {
    constexpr double kLargeBarScale = 0.54;
    const auto writeSet = [](const std::string& name, Vec size, double scale) {
        // The trough is 2 pixels larger on each side than the bar at its shown size, so 60 by 8
        // gives 64 by 12. It is not divided by the scale, unlike the two bars.
        writeBar(name + "_bg", size + 4.0, kTrough);
        // Dividing by the scale makes up for the scene shrinking the picture: 118 by 10 at 0.54 is
        // drawn as 219 by 19.
        writeBar(name + "_1", glm::round(size / scale), kBlue.lighter(0.15));
        writeBar(name + "_2", glm::round(size / scale), kRed.lighter(0.05));
    };
    writeSet("zdaInfoHp", {60, 8}, 1);
    writeSet("zdaBuildHp_s", {105, 8}, 1);
    writeSet("zdaBuildHp", {118, 10}, kLargeBarScale);
    // These two sizes keep the same margin of 2 by hand, so change them together.
    writeBar("zdaEnergy_bg", {69, 8}, kTrough);
    writeBar("zdaEnergy", {65, 4}, kGold);
}

/// What surrounds a portrait, which is 100 pixels square. The scene shows all of them at half size.
void writeFrames() {
    const auto writeFrame = [](const char* path, Color color) {
        // The square of 114 shows 7 pixels around the portrait and leaves 5 to the picture's edge
        // for the outline.
        writePicture(path, {124, 124}, [&](Canvas& canvas) { canvas.box({}, {114, 114}, 12).inked(color, 3); });
    };
    writeFrame("common/fr_bag_5_quality.png", kBlue.lighter(0.2));
    writeFrame("common/fr_enemy.png", kRed);
    writePicture("fightUI/zdaInFight.png", {124, 124}, [](Canvas& canvas) {
        // The rings nest: this stroke covers 50.5 to 57.5 from the centre, the one for zdaSelected
        // 57 to 65, and the brackets of zdaBeAttack start at 67.5.
        canvas.box({}, {108, 108}, 10).stroke(kWhite.alpha(0.7), 7);
    });
    writePicture("fightUI/zdaSelected.png", {140, 140}, [](Canvas& canvas) {
        canvas.box({}, {122, 122}, 16).stroke(kGold, 8);
    });
    writePicture("fightUI/zdaBeAttack.png", {160, 160}, [](Canvas& canvas) {
        for (const Vec corner : {Vec(-72, -72), Vec(72, -72), Vec(72, 72), Vec(-72, 72)}) {
            // Each bracket has two arms that run from the corner back to 0.55 of its distance,
            // here from 72 to 39.6. The four gather in one path for the single stroke below.
            canvas.line({corner * Vec(0.55, 1), corner, corner * Vec(1, 0.55)});
        }
        canvas.stroke(kFlame, 9);
    });
}

void writeDigits(const std::string& suffix, const std::string& sign, Color color) {
    constexpr Vec kGlyph{31, 45};
    constexpr double kFontSize = 40;
    const std::string stem = "common/num_31w_45h_" + suffix;
    writePicture(stem + ".png", kGlyph * Vec(10, 1), [&](Canvas& canvas) {
        for (int digit = 0; digit < 10; ++digit) {
            // Ten cells of 31 pixels lie side by side: digit 0 is centred at -139.5, the middle of
            // the leftmost cell, and digit 9 at 139.5.
            canvas.text({(digit - 4.5) * kGlyph.x, 0}, std::to_string(digit), kFontSize).inked(color, 3);
        }
    });
    writePicture(stem + "_C.png", kGlyph, [&](Canvas& canvas) { canvas.text({}, sign, kFontSize).inked(color, 3); });
}

void writeCaption(int number, const std::string& text, Color color) {
    writePicture("fightlayer/Info/ssz" + std::to_string(number) + ".png", {96, 32},
                 [&](Canvas& canvas) { canvas.text({}, text, 21).inked(color, 2); });
}

/// What a selected general's skill would reach, and whom.
void writeMarkers() {
    constexpr double kRingRadius = 150;
    const auto writeRing = [](const std::string& name, Color color) {
        const Vec radii(kRingRadius, kRingRadius * kSquash);
        writePicture("fightlayer/marker/" + name + ".png", {308, 196}, [&](Canvas& canvas) {
            // The opacities multiply: eff_dis comes in at 0.6, so its fill ends at 0.048 and its
            // ring at 0.36.
            canvas.ellipse({}, radii).fill(color.alpha(0.08));
            canvas.ellipse({}, radii).stroke(color.alpha(0.6), 1.5);
        });
    };
    writeRing("eff_en", kGold);
    writeRing("eff_dis", kWhite.alpha(0.6));
    for (const MainSkill& skill : kSkills) {
        const std::string path = "fightlayer/marker/" + std::to_string(static_cast<int>(skill.id)) + ".png";
        writePicture(path, {32, 160}, [&](Canvas& canvas) {
            // The arrowhead points down from near the top of the tall picture. Heal, with id 103,
            // gets a green one in 103.png because it helps.
            canvas.polygon({{-11, -72}, {0, -67}, {11, -72}, {0, -52}}).inked(skill.helps ? kLife : kFlame, 1.5);
        });
    }
}

void writeProjectiles() {
    writePicture("arrow.png", {28, 8}, [](Canvas& canvas) {
        // The arrow is drawn flying to the right, with its tip at x 13, one pixel short of the
        // edge.
        canvas.line({{-11, 0}, {9, 0}}).stroke(kInk, 1.8);
        canvas.polygon({{13, 0}, {7, -2}, {7, 2}}).inked(kSteel, 0.6);
        canvas.polygon({{-6, 0}, {-12, -2.5}, {-11, 0}, {-12, 2.5}}).inked(kWhite, 0.5);
    });
    writePicture("stone.png", {18, 18}, [](Canvas& canvas) { canvas.star({}, 3, 7, 6).inked(kStone.darker(0.2)); });
    writePicture("fire.png", {24, 24}, [](Canvas& canvas) { canvas.glow({}, {12, 12}, kFlame); });
}

}  // namespace

void writePanels() {
    // Stand-ins that the scene shows where it has nothing to show yet.
    for (const char* path : {"common/blank.png", "common/msg.png", "black.png"}) Canvas(2, 2).save(path);
    writeBars();
    writeFrames();
    writeDigits("g", "+", kLife);
    writeDigits("o", "-", kGold);
    writeDigits("r", "-", kWhite);
    writeCaption(112, "防御↑", kLife);
    writeCaption(113, "防御↓", kFlame);
    writeCaption(114, "攻击↑", kLife);
    writeCaption(116, "攻击↓", kFlame);
    writeCaption(117, "速度↓", kFlame);
    writeCaption(118, "击破!", kGold);
    writeMarkers();
    writeProjectiles();
}

}  // namespace sample
