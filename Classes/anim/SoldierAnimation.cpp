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

std::string keyOf(const std::string& figure, int direction, int action) {
    return engine::format("%s_%d_%02d", figure.c_str(), direction, action);
}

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
    const std::string figure = (faction == kPlayerFaction ? 'b' : 'r') + std::to_string(pictureId);
    const std::string key = keyOf(figure, direction, action);
    engine::Animation* animation = getAnimaByName(key);
    if (!animation && !missingAnimations().contains(key)) {
        loadFigure(figure);
        animation = build(key);
    }
    if (!animation) return nullptr;

    animation->setFrameDelay(delay);
    return engine::Animate::create(animation);
}

engine::Animation* SoldierAnimation::getAnimaByName(const std::string& key) const {
    return engine::AnimationCache::getInstance()->getAnimation(key);
}

void SoldierAnimation::loadFigure(const std::string& figure) {
    const std::string sheet = "soldier/" + figure + ".plist";
    if (!sheetExists(sheet)) return;
    loadSheet(sheet);

    // Every effect that loads drops the frames that nothing holds. Building all the animations now saves reading the
    // sheet again in mid-battle, when a troop first turns or dies.
    for (int direction = 0; direction < kDirections; ++direction) {
        for (int action = 1; action <= kLastAction; ++action) build(keyOf(figure, direction, action));
    }
}

engine::Animation* SoldierAnimation::build(const std::string& key) {
    if (engine::Animation* cached = getAnimaByName(key)) return cached;

    const auto nameOf = [&](int number) { return engine::format("%s_%02d.png", key.c_str(), number); };
    // A script may take it from the shared cache before any soldier has brought its own delay.
    engine::Animation* animation = cacheAnimation(key, collectFramesFromStart(nameOf, kLastFrame), kLoopFrameDelay);
    if (!animation) missingAnimations().insert(key);
    return animation;
}
