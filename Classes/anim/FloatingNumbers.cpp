/*
 * Turns one buff record into numbers and icons that float upwards and fade. The constructor pairs
 * each node with its action, makes it invisible at the start position and collects the pair in
 * `floaters`; running the actions and adding the nodes to a scene is left to the user of the list.
 * `takesTurn` applies the same tests to a record without building anything. All durations are
 * fractions of `tempo`.
 */
#include "anim/FloatingNumbers.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "anim/TroopTerms.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelAtlas.h"

using engine::Delay, engine::FadeIn, engine::FadeOut, engine::IntervalAction, engine::ScaleTo, engine::Sequence,
    engine::Spawn;

namespace {

constexpr engine::Point kStart{0, 10};
// The lift of a single phase. A floater that rises both while fading in and while fading out
// climbs 100 and ends at y = 110; a skill number rises once and ends at 60.
constexpr engine::Point kRise{0, 50};

// The cell size must match the glyph picture, whose name carries the same 31 and 45.
constexpr int kGlyphWidth = 31;
constexpr int kGlyphHeight = 45;
// The sign is anchored at the middle of its right edge, so this point puts it left of the digits
// at about half their height.
constexpr engine::Point kSignPosition{0, 23};
// These letters complete the file names: 'r' leads to "common/num_31w_45h_r.png" for the digits
// and "common/num_31w_45h_r_C.png" for the sign.
constexpr char kGainColour = 'g';
constexpr char kSkillLossColour = 'o';
constexpr char kAttackLossColour = 'r';

/// The icons of a changed attribute; null where there is none.
struct AttributeIcons {
    int attribute;
    const char* raised;
    const char* lowered;
};

constexpr AttributeIcons kAttributeIcons[] = {
    {ChangedAttribute::kDefence, "fightlayer/Info/ssz112.png", "fightlayer/Info/ssz113.png"},
    {ChangedAttribute::kAttack, "fightlayer/Info/ssz114.png", "fightlayer/Info/ssz116.png"},
    {ChangedAttribute::kSpeed, nullptr, "fightlayer/Info/ssz117.png"},
    {ChangedAttribute::kAttackRange, nullptr, nullptr},
    {ChangedAttribute::kSkillRange, "fightlayer/Info/ssz112.png", nullptr},
};
constexpr char kKillIcon[] = "fightlayer/Info/ssz118.png";

IntervalAction* riseIn(float duration) {
    return Spawn::create({engine::MoveBy::create(duration, kRise), FadeIn::create(duration)});
}

IntervalAction* riseOut(float duration) {
    return Spawn::create({engine::MoveBy::create(duration, kRise), FadeOut::create(duration)});
}

/// The digits with their sign picture to the left; null without the glyphs.
engine::Node* numberLabel(int number, char lossColour, float scale) {
    const std::string glyphs = std::string("common/num_31w_45h_") + (number < 0 ? lossColour : kGainColour);
    // Widened first, because the smallest int has no positive counterpart in int. The minus is
    // dropped here since the sign is a picture; zero counts as a gain.
    const std::string digits = std::to_string(std::abs(int64_t{number}));
    engine::Node* label = engine::LabelAtlas::create(digits, glyphs + ".png", kGlyphWidth, kGlyphHeight, '0');
    if (!label) return nullptr;

    label->setAnchorPoint({0.5F, 0.5F});
    label->setScale(scale);
    // Lets the sign, a child of the label, fade together with the digits.
    label->setCascadeOpacity(true);
    if (engine::Sprite* sign = engine::Sprite::create(glyphs + "_C.png")) {
        sign->setAnchorPoint({1, 0.5F});
        sign->setPosition(kSignPosition);
        label->addChild(sign);
    }
    return label;
}

/// Pops up, then rises.
Floater skillNumber(int number, float tempo) {
    // Stays unseen for half a tempo, fades in while growing from 0.7 to 1.3 in a quarter, settles
    // at 1 in another quarter and rises out in a half. That is 1.5 tempos: with a tempo of 2, the
    // steps take 1, 0.5, 0.5 and 1.
    constexpr float kStartScale = 0.7F;
    constexpr float kPeakScale = 1.3F;
    return {numberLabel(number, kSkillLossColour, kStartScale),
            Sequence::create({Delay::create(tempo / 2),
                              Spawn::create({ScaleTo::create(tempo / 4, kPeakScale), FadeIn::create(tempo / 4)}),
                              ScaleTo::create(tempo / 4, 1), riseOut(tempo / 2)})};
}

// Starts without a delay and lasts one tempo: it fades in during the first half and, during the
// second, fades out while growing from 0.5 to 0.8. It rises throughout.
Floater attackNumber(int number, float tempo) {
    constexpr float kStartScale = 0.5F;
    constexpr float kEndScale = 0.8F;
    return {numberLabel(number, kAttackLossColour, kStartScale),
            Sequence::create(
                {riseIn(tempo / 2), Spawn::create({riseOut(tempo / 2), ScaleTo::create(tempo / 2, kEndScale)})})};
}

Floater icon(const char* picture, float tempo) {
    // An attribute may have no icon for one direction; the empty floater is then skipped by the
    // constructor.
    if (!picture) return {};
    return {engine::Sprite::create(picture), Sequence::create({riseIn(tempo / 2), riseOut(tempo / 2)})};
}

bool showsNumber(const SkillBuffInfo& record) {
    // The range test relies on the numeric order of the effect kinds from `kCast` to `kOnTarget`.
    return record.buffType == ChangedAttribute::kTroops && record.skillType >= EffectKind::kCast &&
           record.skillType <= EffectKind::kOnTarget;
}

/// Null when the record changes no attribute.
const AttributeIcons* iconsOf(const SkillBuffInfo& record) {
    const auto* icons = std::ranges::find(kAttributeIcons, record.buffType, &AttributeIcons::attribute);
    // The end of the table becomes null, so callers can use the result as a condition.
    return icons != std::end(kAttributeIcons) ? icons : nullptr;
}

}  // namespace

// True does not promise a picture. A change of `kAttackRange` has a row without icons, so it takes
// a turn although that row adds no floater.
bool FloatingNumbers::takesTurn(const SkillBuffInfo& record) {
    return showsNumber(record) || iconsOf(record) || record.skillType == EffectKind::kOnCaster;
}

FloatingNumbers::FloatingNumbers(const SkillBuffInfo& record, float tempo) {
    const auto add = [this](Floater floater) {
        // A missing picture costs only its own floater; the others are still added.
        if (!floater.node) return;
        floater.node->setPosition(kStart);
        // Each action contains a fade-in, so the node stays hidden until that begins.
        floater.node->setOpacity(0);
        floaters.push_back(floater);
    };

    if (showsNumber(record)) {
        const bool byAttack = record.skillType == EffectKind::kOnTarget;
        add(byAttack ? attackNumber(record.buffNum, tempo) : skillNumber(record.buffNum, tempo));
    }
    // A change of 0 counts as raised. This test and the next are independent, so one record can
    // add both an attribute icon and the kill icon.
    if (const auto* icons = iconsOf(record)) add(icon(record.buffNum < 0 ? icons->lowered : icons->raised, tempo));
    if (record.skillType == EffectKind::kOnCaster) add(icon(kKillIcon, tempo));
}
