#pragma once

#include <cstdint>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

/// The depth of projectiles and hits among the soldiers: above all of them, and above the troops.
inline constexpr int kMissileDepth = 20486;

/// A value in [0, 1), for looks and sounds only.
double randomFraction();
/// The point, moved by up to `reach` either way in x and in y.
engine::Point scattered(engine::Point point, float reach);

/// Never null: without the picture the sprite shows nothing.
engine::Sprite* spriteOf(const std::string& picture);
/// Changes the sprite's picture and size; without the picture the sprite shows nothing.
void showPicture(engine::Sprite& sprite, const std::string& picture);

/// An effect animation that plays once on a sprite of its own.
struct PassingEffect {
    const char* name;
    float scale = 1;
    uint8_t opacity = engine::kOpaque;

    /// One of the two looks of a blow or an arrow that strikes home.
    static PassingEffect randomHit();

    /// Shows nothing without a parent or without the animation.
    void play(engine::Node* parent, engine::Point position, int depth) const;
};

/// An instant action that calls the owner if it still exists. A script may have moved the node that runs it elsewhere.
template <class Owner>
engine::IntervalAction* callOwner(Owner* owner, void (Owner::*operation)()) {
    return engine::Call::create([known = engine::WeakRef<Owner>(owner), operation] {
        if (const engine::Ref<Owner> held = known.get()) (held.get()->*operation)();
    });
}
