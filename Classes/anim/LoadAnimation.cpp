/*
 * Turns a sprite sheet, a texture and a frame format into a named animation in the shared cache.
 * The constructor and addAnim load their textures at once, while addForAnim only queues an entry.
 * startLoadingAnim begins a chain in which each finished texture is built and then starts the next
 * entry, with loading_ keeping a second chain from starting. All three ways meet in build.
 */
#include "anim/LoadAnimation.h"

#include <charconv>
#include <optional>

#include "anim/AnimationFrames.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/render/TextureCache.h"

namespace {

struct Preloaded {
    const char* folder;
    const char* name;
    int lastFrame;
    float delay;
};

constexpr Preloaded kPreloaded[] = {
    {"fightlayer/useskill/", "skill_ok", 5, 0.1F},
    {"fightlayer/useskill/", "skillless", 5, 0.1F},
    {"fightlayer/useskill/", "skill_no_target", 5, 0.1F},
    {"fightlayer/preview/", "ric", 3, 0.2F},
};

constexpr char kRefusal[] = "Add anim is error";

/// The format comes from a caller, so it never reaches printf. None for a format without a place for the number.
std::optional<FrameNamer> namerFor(const std::string& format) {
    const size_t percent = format.find('%');
    const size_t letter = format.find_first_not_of("0123456789", percent + 1);
    if (percent == std::string::npos || letter == std::string::npos || format[letter] != 'd') return std::nullopt;

    uint8_t width = 0;
    // With "run_%03d.png" the width is 3 and the zero asks for padding, so 7 gives "run_007.png".
    // A plain "%d" has no digits to read and leaves the width 0.
    std::from_chars(&format[percent + 1], &format[letter], width);
    const bool padsWithZeros = format[percent + 1] == '0';
    return [=](int number) {
        const std::string digits = engine::format(padsWithZeros ? "%0*d" : "%*d", width, number);
        return format.substr(0, percent) + digits + format.substr(letter + 1);
    };
}

engine::Texture* loadTexture(const std::string& file) {
    engine::Image::setPvrPremultiplied(false);
    return engine::TextureCache::getInstance()->addImage(file);
}

}  // namespace

LoadAnimation* LoadAnimation::getInstance() {
    // Never deleted, so the `this` held by a pending texture callback stays valid.
    static auto* instance = new LoadAnimation;
    return instance;
}

LoadAnimation::LoadAnimation() {
    engine::SpriteFrameCache::getInstance()->removeUnused();
    for (const Preloaded& animation : kPreloaded) {
        const std::string name = animation.name;
        const std::string stem = animation.folder + name;
        // For "skill_ok" the frames run from skill_ok_1.png and the last number is 5.
        const Entry entry{stem + ".plist", stem + ".pvr.ccz", name + "_%d.png", 1, animation.delay, name};
        build(entry, loadTexture(entry.texture), animation.lastFrame);
    }
}

void LoadAnimation::addForAnim(const char* sheet, const char* texture, const char* format, int start, float delay,
                               const char* name) {
    // Written as a negation so that a delay that is not a number is refused too.
    if (!sheet || !texture || !format || !name || !(delay > 0)) {
        LOG_ERROR(kRefusal);
    } else if (engine::AnimationCache::getInstance()->getAnimation(name)) {
        LOG_INFO(" 同名动画已经存在 ");
    } else {
        queue_.push_back({sheet, texture, format, start, delay, name});
    }
}

void LoadAnimation::startLoadingAnim() {
    if (!loading_) loadNext();
}

void LoadAnimation::addAnim(const char* sheet, const char* texture, const char* format, int start, float delay,
                            const char* name) {
    if (!sheet || !texture || !format || !name) return LOG_ERROR(kRefusal);

    LOG_INFO(" %s -> %s -> %s -> %s", sheet, texture, format, name);
    engine::Texture* picture = loadTexture(texture);
    build({sheet, texture, format, start, delay, name}, picture, kNoLastFrame);
    engine::TextureCache::getInstance()->removeTexture(picture);
}

void LoadAnimation::loadNext() {
    // An empty queue clears the flag here, which lets a later startLoadingAnim begin again.
    loading_ = !queue_.empty();
    if (!loading_) return;

    const Entry entry = std::move(queue_.front());
    queue_.pop_front();
    engine::Image::setPvrPremultiplied(false);
    // The callback carries its own copy of the entry, because the queue has already dropped it.
    engine::TextureCache::getInstance()->addImageAsync(entry.texture, [this, entry](engine::Texture* texture) {
        engine::SpriteFrameCache::getInstance()->removeAll();
        build(entry, texture, kNoLastFrame);
        engine::TextureCache::getInstance()->removeTexture(texture);
        // Reached even when build gave up on the entry, so one bad format does not halt the queue.
        loadNext();
    });
}

void LoadAnimation::build(const Entry& entry, engine::Texture* texture, int lastFrame) {
    const std::optional<FrameNamer> nameOf = namerFor(entry.format);
    if (!nameOf) return LOG_ERROR(kRefusal);
    if (!texture) return;

    // The sheet goes first, because the frames are then asked for by name.
    loadSheet(entry.sheet, texture);
    cacheAnimation(entry.name, collectFrames(*nameOf, entry.start, lastFrame), entry.delay);
}
