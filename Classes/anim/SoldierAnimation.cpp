/*
 * Turns a faction, picture, direction and action into a key and looks that up in the engine's
 * shared animation cache. On a miss the figure's whole sheet is loaded and all its animations are
 * built together. Keys that yield no animation are remembered, so the sheet is not tried for them
 * again. Callers get a fresh action each time, but the animation beneath it is shared.
 */
#include "anim/SoldierAnimation.h"

#include "anim/AnimationFrames.h"
#include "anim/BaseSoldier.h"
#include "anim/TroopTerms.h"
#include "engine/actions/Actions.h"
#include "engine/base/Text.h"

namespace {

constexpr int kLastFrame = 29;
constexpr int kDirections = 8;
constexpr int kLastAction = static_cast<int>(SoldierStatus::ThirdAttack);

}  // namespace

SoldierAnimation* SoldierAnimation::getInstance() {
    static auto* instance = new SoldierAnimation;
    return instance;
}

SoldierAnimation::SoldierAnimation() {
    engine::SpriteFrameCache::getInstance()->removeUnused();
}

engine::IntervalAction* SoldierAnimation::getSoldierAnima(int faction, int pictureId, int direction, int action,
                                                          float delay) {
    const char colour = faction == kPlayerFaction ? 'b' : 'r';
    const std::string& key = keyOf(colour, pictureId, direction, action);
    engine::Animation* animation = getAnimaByName(key);
    if (!animation && !missingAnimations().contains(key)) {
        loadFigure(colour, pictureId);
        // Mostly finds what loadFigure() has just cached. When there is no sheet, this is the call
        // that marks the key as missing.
        animation = build(key);
    }
    if (!animation) return nullptr;

    // The delay is written into the shared animation, so each request sets its own right before
    // making the action.
    animation->setFrameDelay(delay);
    return engine::Animate::create(animation);
}

engine::Animation* SoldierAnimation::getAnimaByName(const std::string& key) const {
    return engine::AnimationCache::getInstance()->getAnimation(key);
}

const std::string& SoldierAnimation::keyOf(char colour, int pictureId, int direction, int action) {
    // An empty entry is one not formatted yet. References into a std::map survive later
    // insertions, so a caller's key stays valid while loadFigure() adds more.
    std::string& key = keys_[{colour, pictureId, direction, action}];
    if (key.empty()) key = engine::format("%c%d_%d_%02d", colour, pictureId, direction, action);
    return key;
}

void SoldierAnimation::loadFigure(char colour, int pictureId) {
    const std::string sheet = engine::format("soldier/%c%d.plist", colour, pictureId);
    if (!sheetExists(sheet)) return;
    loadSheet(sheet);

    // Every effect that loads drops the frames that nothing holds. Building all the animations now saves reading the
    // sheet again in mid-battle, when a troop first turns or dies.
    for (int direction = 0; direction < kDirections; ++direction) {
        for (int action = 1; action <= kLastAction; ++action) build(keyOf(colour, pictureId, direction, action));
    }
}

engine::Animation* SoldierAnimation::build(const std::string& key) {
    if (engine::Animation* cached = getAnimaByName(key)) return cached;

    // Frame 1 of key "b12_3_02" is "b12_3_02_01.png".
    const auto nameOf = [&](int number) { return engine::format("%s_%02d.png", key.c_str(), number); };
    // A script may take it from the shared cache before any soldier has brought its own delay.
    engine::Animation* animation = cacheAnimation(key, collectFramesFromStart(nameOf, kLastFrame), kLoopFrameDelay);
    if (!animation) missingAnimations().insert(key);
    return animation;
}
