/*
 * Loads sprite sheets into the shared frame cache, gathers numbered frames from it and stores
 * animations under a name. A sheet must be loaded before its frames are collected, because the
 * collectors ask only the cache.
 */
#include "anim/AnimationFrames.h"

#include <algorithm>

#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"

void loadSheet(const std::string& sheet, engine::Texture* texture) {
    // The setting belongs to the class, not to one image, so it is made again before each load.
    engine::Image::setPvrPremultiplied(false);
    auto* cache = engine::SpriteFrameCache::getInstance();
    if (texture) {
        cache->addSheet(sheet, texture);
    } else {
        cache->addSheet(sheet);
    }
}

bool sheetExists(const std::string& sheet) {
    return engine::isAbsolutePath(engine::FileUtils::getInstance()->fullPath(sheet));
}

Frames collectFrames(const FrameNamer& nameOf, int first, int last) {
    Frames frames;
    // The cap lies one below the largest int, so the last `++number` cannot overflow.
    for (int number = first; number <= std::min(last, kNoLastFrame); ++number) {
        engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getFrame(nameOf(number));
        if (!frame) break;
        frames.emplace_back(frame);
    }
    return frames;
}

Frames collectFramesFromStart(const FrameNamer& nameOf, int last) {
    Frames frames = collectFrames(nameOf, 0, last);
    // The first missing frame ends a run, so without frame 0 the first try is empty.
    return frames.empty() ? collectFrames(nameOf, 1, last) : frames;
}

engine::Animation* cacheAnimation(const std::string& name, Frames frames, float frameDelay) {
    if (frames.empty()) return nullptr;
    engine::Animation* animation = engine::Animation::create(std::move(frames), frameDelay);
    engine::AnimationCache::getInstance()->addAnimation(name, animation);
    return animation;
}

std::unordered_set<std::string>& missingAnimations() {
    static auto* names = new std::unordered_set<std::string>;
    return *names;
}
