/*
 * Starts every test with a new scene already running, in which time moves only when step is
 * called.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "support/Pace.h"

/// A running scene of 100 x 50 points on a surface of the same size.
class Stage : public testing::Test {
protected:
    Stage() {
        // The view and the director are shared by the tests of a program, so their settings are
        // made anew here.
        support::resetPace();
        engine::View::getInstance()->setFrameSize({100, 50});
        engine::View::getInstance()->setDesignResolution({100, 50});
        scene = engine::Scene::create();
        engine::Director::getInstance()->runScene(scene);
        step(1);
    }

    // A count of zero or less runs no frame.
    static void step(int frames) {
        while (frames-- > 0) engine::Director::getInstance()->runFrame(1.0F / 60);
    }

    template <class T>
    T* add(T* node, int zOrder = 0) {
        scene->addChild(node, zOrder);
        return node;
    }

    engine::Scene* scene = nullptr;
};
