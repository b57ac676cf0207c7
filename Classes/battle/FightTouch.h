#pragma once

#include "engine/scene/Touch.h"

/// One finger that is down on the battlefield.
struct FightTouch {
    engine::Ref<engine::Touch> touch;
    engine::Point startPos;
    engine::Point lastPos;

    void setTouch(engine::Touch* finger) {
        touch = finger;
        lastPos = startPos = finger->getLocation();
    }
    void refreshLastPos(engine::Point location) { lastPos = location; }
};
