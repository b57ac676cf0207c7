// A sprite sheet, up to a sprite drawn from each of its frames.

#include "Fuzz.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteSheet.h"

using namespace engine;

namespace {

// A plist boolean is an element of its own, so the type "true" with an empty value gives
// <key>rotated</key><true></true>.
std::string entry(const std::string& key, const std::string& type, const std::string& value) {
    return "<key>" + key + "</key><" + type + ">" + value + "</" + type + ">\n";
}

// The same frame stands under two names, so a mutation can spoil one while the other stays whole.
std::string sheetOf(const std::string& frame) {
    return "<?xml version='1.0'?>\n<!DOCTYPE plist>\n<plist><dict>\n" +
           entry("frames", "dict", entry("a", "dict", '\n' + frame) + entry("b", "dict", '\n' + frame)) +
           entry("metadata", "dict", entry("textureFileName", "string", "a.png")) + "</dict></plist>\n";
}

}  // namespace

void fuzz::run(std::string_view input) {
    const std::optional<SpriteSheet> sheet = SpriteSheet::parse(std::string(input));
    if (!sheet) return;
    // One blank texture serves whatever file the sheet names, so a frame's rectangle may reach
    // beyond its 8 by 8 pixels.
    Texture* texture = Texture::create(Image::blank(8, 8));
    Scene* scene = Scene::create();
    for (const auto& [name, layout] : sheet->frames) {
        scene->addChild(Sprite::createWithFrame(makeRef<SpriteFrame>(texture, layout)));
    }
    // The frame below draws the running scene, so the scene has to be handed over before it.
    Director::getInstance()->runScene(scene);
    Director::getInstance()->runFrame(0);
}

std::vector<std::string> fuzz::seeds() {
    std::string plainNumbers;
    for (const char* key : {"x", "y", "width", "height", "offsetX", "offsetY", "originalWidth", "originalHeight"}) {
        plainNumbers += entry(key, "real", "2.5");
    }
    // Three spellings of a frame: eight separate numbers, braced strings under the short keys, and
    // braced strings with inner spaces under the texture and sprite keys.
    return {sheetOf(plainNumbers),
            sheetOf(entry("frame", "string", "{{1,2},{3,4}}") + entry("rotated", "true", "") +
                    entry("offset", "string", "{1,-1}") + entry("sourceSize", "string", "{5,6}")),
            sheetOf(entry("textureRect", "string", "{{1, 2}, {3, 4}}") + entry("textureRotated", "false", "") +
                    entry("aliases", "array", "<string>c</string>") + entry("spriteOffset", "string", "{1,-1}") +
                    entry("spriteSourceSize", "string", "{5,6}"))};
}

void fuzz::mutate(std::string& input, Random& random) {
    mutateText(input, random);
}
