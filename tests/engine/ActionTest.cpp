/*
 * Runs actions on a sprite in a live scene and checks where they stand after a number of frames,
 * at 60 frames a second. Callbacks made by note() append a mark to one shared string, so its text
 * shows which ran, how often and in what order.
 */
#include "Stage.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace engine;

class Actions : public Stage {
protected:
    IntervalAction* note(char mark) {
        return Call::create([this, mark] { calls += mark; });
    }

    Sprite* node = add(Sprite::create());
    std::string calls;
};

TEST_F(Actions, RunInSequenceAndSideBySide) {
    node->setPosition({10, 0});
    node->runAction(Sequence::create({
        note('a'),
        nullptr,
        Spawn::create({MoveBy::create(0.5F, {60, 0}), FadeOut::create(0.25F), note('b')}),
        EaseInOut::create(MoveTo::create(1, {70, 80}), 2),
        note('c'),
    }));
    // After 0.25 s half of the move by 60 is done: 10 + 30 = 40. At 0.75 s the eased move is a
    // quarter through, and 0.5 * (2 * 0.25)^2 = 0.125 of 80 is 10.
    step(15);
    EXPECT_NEAR(node->getPosition().x, 40, 0.01);
    EXPECT_EQ(node->getOpacity(), 0);
    step(30);
    EXPECT_NEAR(node->getPosition().y, 10, 0.01);
    EXPECT_EQ(calls, "ab");
    step(45);
    EXPECT_EQ(node->getPosition(), (Point{70, 80}));
    EXPECT_EQ(calls, "abc");
}

TEST_F(Actions, RepeatWithoutDriftAtTheirSpeedAndOnlyInsideTheScene) {
    Speed* speed = Speed::create(RepeatForever::create(Sequence::create({Delay::create(0.11F), note('x')})), 1);
    node->runAction(speed);
    step(600);
    // Ten seconds hold 90 whole rounds of 0.11 s. Speed 2 at time scale 0.25 adds 5 s, and 15 /
    // 0.11 gives 136. The frames outside the scene add nothing, and the last 60 add 0.5 s, so 15.5
    // / 0.11 gives 140.
    EXPECT_EQ(calls.size(), 90U);

    speed->setSpeed(2);
    Scheduler::main().setTimeScale(0.25F);
    step(600);
    EXPECT_EQ(calls.size(), 136U);

    const Ref<Node> held = node;
    node->removeFromParent(false);
    step(600);
    add(node);
    step(60);
    EXPECT_EQ(calls.size(), 140U);
}

TEST_F(Actions, SurviveCallbacksThatRemoveStopOrRestart) {
    const WeakRef<Node> watched = node;
    node->runAction(RepeatForever::create(Sequence::create({note('a'), RemoveSelf::create(), note('!')})));
    node->runAction(note('!'));

    Node* other = add(Node::create());
    other->runAction(Spawn::create({Call::create([other] { other->stopAllActions(); }), note('!')}));

    Node* third = add(Node::create());
    Action* again = nullptr;
    // The action restarts itself through a variable captured by reference, which is assigned
    // before the first step runs the callback. Each step begins the sequence again, hence two
    // marks r and no '!'.
    again = third->runAction(Sequence::create({note('r'), Call::create([&] { third->runAction(again); }), note('!')}));

    step(2);
    EXPECT_EQ(calls, "arr");
    EXPECT_FALSE(watched);
}

TEST_F(Actions, AnimateWithTheFrameDelayThatTheyWereMadeWith) {
    Texture* texture = Texture::create(Image::blank(4, 1));
    Animation* animation = Animation::create({}, 0.1F);
    for (const float x : {0.F, 1.F, 2.F, 3.F}) {
        animation->addFrame(makeRef<SpriteFrame>(texture, FrameLayout::untrimmed({x, 0, 1, 1})));
    }
    node->runAction(Animate::create(animation));
    scene->runAction(Animate::create(animation));  // No sprite, no harm.
    animation->setFrameDelay(5);

    step(13);
    // At 0.1 s a frame, 13 steps reach the third picture. The delay of 5 s set afterwards would
    // still show the first.
    EXPECT_EQ(node->getTextureRect().x, 2);
    step(60);
    EXPECT_EQ(node->getTextureRect().x, 3);
}

}  // namespace
