/*
 * Builds a scene in which each sprite runs an endless walk animation and an endless move there and
 * back, then times whole frames of the Director.
 */
#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace engine;

/// One frame of moving, animated sprites of one sheet. There is no GL context, so this is update and batching alone.
void movingAnimatedSprites(benchmark::State& state) {
    constexpr int kFrames = 8;
    constexpr float kSide = 32;
    Texture* sheet = Texture::create(Image::blank(256, 32));
    Animation* walk = Animation::create({}, 1.0F / kFrames);
    for (float frame = 0; frame < kFrames; ++frame) {
        // Eight frames of 32 pixels fill the sheet's width of 256 exactly; frame 3 starts at 96.
        // At an eighth of a second each, one walk takes a second.
        walk->addFrame(makeRef<SpriteFrame>(sheet, FrameLayout::untrimmed({frame * kSide, 0, kSide, kSide})));
    }

    View::getInstance()->setFrameSize({1280, 720});
    Scene* scene = Scene::create();
    for (int index = 0; index < state.range(0); ++index) {
        Sprite* sprite = Sprite::create();
        sprite->setPosition({static_cast<float>(index * 37 % 1280), static_cast<float>(index * 91 % 720)});
        // Legs last from 1 to 1.9 seconds, so the sprites do not all turn in the same frame. The
        // two moves cancel out, which keeps each sprite near its start.
        const float leg = 1 + static_cast<float>(index % 10) / 10;
        sprite->runAction(RepeatForever::create(Animate::create(walk)));
        sprite->runAction(
            RepeatForever::create(Sequence::create({MoveBy::create(leg, {50, 20}), MoveBy::create(leg, {-50, -20})})));
        scene->addChild(sprite);
    }
    Director::getInstance()->runScene(scene);

    for ([[maybe_unused]] auto frame : state) Director::getInstance()->runFrame(1.0F / 60);
    state.counters["draw calls"] = Renderer::getInstance()->getDrawCallCount();
}
BENCHMARK(movingAnimatedSprites)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
