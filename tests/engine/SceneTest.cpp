/*
 * Exercises the scene graph on the running scene that Stage provides: coordinates, the limits of
 * the tree, timers and touches. Nodes are hung into the scene with add, and time passes only
 * through step, so a test knows exactly how many frames its callbacks have seen. The touch
 * listeners write into one shared string, whose order is what gets compared.
 */
#include "Stage.h"
#include "engine/scene/TouchDispatcher.h"
#include "support/Sandbox.h"

namespace {

using namespace engine;

using SceneGraph = Stage;

// The corner (10, 4) lies (5, 2) from the anchor, which scale 2 makes (10, 4). The parent's
// quarter turn clockwise makes that (4, -10), and its position (50, 20) gives (54, 10).
TEST_F(SceneGraph, MapsPointsThroughAnchorScaleAndRotation) {
    Node* parent = add(Node::create());
    parent->setPosition({50, 20});
    parent->setRotation(90);
    Node* child = Node::create();
    child->setContentSize({10, 4});
    child->setAnchorPoint({0.5F, 0.5F});
    child->setScale(2);
    parent->addChild(child);

    EXPECT_LT(child->convertToWorldSpace({10, 4}).distanceTo({54, 10}), 0.001);
    EXPECT_LT(child->convertToNodeSpace({54, 10}).distanceTo({10, 4}), 0.001);
    // The box is in the parent's space, so the parent's rotation does not show in it.
    EXPECT_EQ(child->getBoundingBox(), (Rect{-10, -4, 20, 8}));
}

TEST_F(SceneGraph, RefusesCyclesSecondParentsAndBottomlessTrees) {
    const support::LogCapture log;
    Node* root = Node::create();
    Node* leaf = root;
    for (int level = 0; level < 1000; ++level) {
        Node* next = Node::create();
        leaf->addChild(next);
        // A refused child has no parent, so leaf stays at the deepest node that was accepted.
        if (next->getParent()) leaf = next;
    }
    EXPECT_FALSE(log.errors().empty());

    // None of these may enter inner: outer would close a cycle, leaf already has a parent, and
    // root would push a tree of the greatest depth two levels further down.
    Node* outer = Node::create();
    Node* inner = Node::create();
    outer->addChild(inner);
    inner->addChild(outer);
    inner->addChild(scene);
    inner->addChild(leaf);
    inner->addChild(root);
    inner->addChild(nullptr);
    EXPECT_TRUE(inner->getChildren().empty());
}

TEST_F(SceneGraph, RunsTimersOnlyWhileItsSceneIsShown) {
    Scene* next = Scene::create();
    // The reference keeps the scene alive during the frames in which nothing shows it.
    const Ref<Scene> held = next;
    int ticks = 0;
    next->scheduleUpdate([&](float) { ++ticks; });
    const WeakRef<Node> old = add(Node::create());
    step(3);
    EXPECT_EQ(ticks, 0);

    // The switch happens in the first of the three frames, which leaves two ticks for the new
    // scene.
    old->scheduleOnce(
        "switch", [&](float) { Director::getInstance()->runScene(next); }, 0);
    step(3);
    EXPECT_EQ(ticks, 2);
    // The old scene is gone after the switch, and its node with it.
    EXPECT_FALSE(old);

    Director::getInstance()->pause();
    step(3);
    EXPECT_EQ(ticks, 2);
}

/// Writes its name and the phase's letter for every event.
struct Listener : Layer {
    Listener(std::string& events, char letter, TouchMode mode, int priority) : heard(events), name(letter) {
        setTouchMode(mode);
        setTouchPriority(priority);
        setTouchEnabled(true);
    }
    // Claims touches in the left half of the 100 points; an unclaimed touch goes on to the next
    // listener.
    bool onTouchBegan(Touch& touch) override {
        heard += {name, 'b', ' '};
        return touch.getLocation().x < 50;
    }
    // Removes itself in the middle of a dispatch, which the dispatcher has to survive.
    void onTouchEnded(Touch& /*touch*/) override {
        heard += {name, 'e', ' '};
        removeFromParent();
    }
    void onTouchesBegan(Touches touches) override {
        heard += name + std::to_string(touches.size()) + ' ';
        last = touches.back()->getLocation();
    }

    std::string& heard;
    char name;
    Point last;
};

TEST_F(SceneGraph, OffersTouchesByPriorityUntilOneIsSwallowed) {
    View::getInstance()->setFrameSize({200, 200});  // Bars of 50 pixels above and below.
    std::string heard;
    auto* all = add(makeAutoreleased<Listener>(heard, 'A', TouchMode::AllAtOnce, -9));
    add(makeAutoreleased<Listener>(heard, 'L', TouchMode::Targeted, 5));
    add(makeAutoreleased<Listener>(heard, 'S', TouchMode::Targeted, 1));
    add(makeAutoreleased<Listener>(heard, 'F', TouchMode::Targeted, 0))->setSwallowsTouches(false);
    step(1);

    const Finger fingers[] = {{1, {20, 100}}, {2, {180, 60}}};
    TouchDispatcher::getInstance()->dispatch(TouchPhase::Began, fingers);
    // F claims finger 1 without swallowing it, S swallows it, and L never hears of it. Nobody
    // claims finger 2, so it alone reaches A, which comes after the targeted listeners despite its
    // priority of -9.
    EXPECT_EQ(std::exchange(heard, {}), "Fb Sb Fb Sb Lb A1 ");
    // The scale is 2, so (180, 60) becomes x 90 and 5 points below the top edge, which is y 45
    // counted from the bottom.
    EXPECT_EQ(all->last, (Point{90, 45}));

    TouchDispatcher::getInstance()->dispatch(TouchPhase::Ended, fingers);
    TouchDispatcher::getInstance()->dispatch(TouchPhase::Ended, fingers);
    // Both listeners left at the first end, so the second one is heard by nobody.
    EXPECT_EQ(heard, "Fe Se ");
}

}  // namespace
