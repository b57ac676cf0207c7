/*
 * Checks how the effect, soldier and loader singletons turn sheets on disk into timed animations.
 * The tests write small sheets into the sandbox, ask for animations and judge by durations, frame
 * counts and log lines. What a singleton remembers matters here: several tests change the files
 * after a first request to see whether the answer follows.
 */
#include <filesystem>
#include <thread>

#include "Battlefield.h"
#include "anim/EffectAnimation.h"
#include "anim/LoadAnimation.h"
#include "anim/SoldierAnimation.h"
#include "engine/base/Text.h"

namespace {

class AnimationTest : public Battlefield {
protected:
    // A name that is not in the cache counts as zero frames.
    static size_t cachedFrames(const std::string& name) {
        const engine::Animation* animation = engine::AnimationCache::getInstance()->getAnimation(name);
        return animation ? animation->getFrames().size() : 0;
    }

    EffectAnimation& effects = *EffectAnimation::getInstance();
    SoldierAnimation& soldiers = *SoldierAnimation::getInstance();
};

TEST_F(AnimationTest, AnEffectMayStartAtOneEndsAtAGapAndKeepsItsLastDelay) {
    writeSheet("effect/fire", {"fire_1.png", "fire_2.png", "fire_4.png"});
    // Frames 1 and 2 are taken and the gap at 3 cuts off 4: two frames of 0.1 s.
    EXPECT_FLOAT_EQ(effects.getActionIntervalByName("fire", -1)->getDuration(), 0.2F);
    const engine::IntervalAction* quick = effects.getActionIntervalByName("fire", 0.05F);
    // Now -1 stands for the delay given last: 2 * 0.05 = 0.1 s.
    EXPECT_FLOAT_EQ(effects.getActionIntervalByName("fire", -1)->getDuration(), 0.1F);
    effects.getActionIntervalByName("fire", 1);
    // An action handed out earlier keeps its length when the delay changes.
    EXPECT_FLOAT_EQ(quick->getDuration(), 0.1F);
}

TEST_F(AnimationTest, ASoldierSheetIsReadOnceAndGivesAtMostThirtyFrames) {
    std::vector<std::string> frames{"r5_7_05_01.png"};
    for (int number = 0; number < 40; ++number) frames.push_back(engine::format("r5_3_02_%02d.png", number));
    writeSheet("soldier/r5", frames);
    // Of the 40 frames 30 are used, so 0.1 s each makes 3 s, and 0.2 s below makes 6 s.
    EXPECT_FLOAT_EQ(soldiers.getSoldierAnima(3, 5, 3, 2, 0.1F)->getDuration(), 3);
    EXPECT_FLOAT_EQ(soldiers.getSoldierAnima(2, 5, 3, 2, 0.2F)->getDuration(), 6);
    // Side 1 uses sheets that begin with "b", and there is no "soldier/b5".
    EXPECT_FALSE(soldiers.getSoldierAnima(1, 5, 3, 2, 0.1F));

    EXPECT_GT(soldiers.getAnimaByName("r5_7_05")->getFrameDelay(), 0) << "a script may play it";

    writeEffect("fire");
    effects.addAnim("fire");
    // With the sheet gone from the disk, the next answer can only come from what was read before.
    std::filesystem::remove(sandbox.resources() + "soldier/r5.plist");
    EXPECT_TRUE(soldiers.getSoldierAnima(2, 5, 7, 5, 0.1F));
}

TEST_F(AnimationTest, WhatIsMissingIsLookedForOncePerBattle) {
    const auto found = [&] {
        return !!effects.getActionIntervalByName("late") + !!soldiers.getSoldierAnima(1, 6, 0, 1, 1);
    };
    EXPECT_EQ(found(), 0);
    writeEffect("late");
    writeSheet("soldier/b6", {"b6_0_01_00.png"});
    // The files exist by now, but the misses are remembered until a new battle opens.
    EXPECT_EQ(found(), 0);
    EXPECT_EQ(log.count("EffectAnimation::getActionIntervalByName anim == NULL"), 2);
    openBattle();
    EXPECT_EQ(found(), 2);
}

TEST_F(AnimationTest, TheLoaderWorksOffItsQueuePastBadEntries) {
    writeSheet("fightlayer/preview/ric", {"ric_1.png", "ric_2.png", "ric_3.png", "ric_4.png"});
    writePicture("fightlayer/preview/ric.pvr.ccz");
    writeSheet("flag", {"flag08.png", "flag09.png", "flag10.png"});
    LoadAnimation& loader = *LoadAnimation::getInstance();
    EXPECT_EQ(cachedFrames("ric"), 3);

    loader.addForAnim("flag.plist", "flag.png", "flag%02d.png", 8, 0, "instant");
    // From 10 on there is a single frame, so the three counted below show that the cached "ric"
    // was not replaced.
    loader.addForAnim("flag.plist", "flag.png", "flag%02d.png", 10, 1, "ric");
    loader.addForAnim("flag.plist", "none.png", "flag%02d.png", 8, 1, "unpictured");
    loader.addForAnim("flag.plist", "flag.png", "%s%n", 8, 1, "hostile");
    // Without a number in the pattern each index names the same existing picture, so a search for
    // the first gap would not end.
    loader.addForAnim("flag.plist", "flag.png", "flag08.png", 8, 1, "endless");
    loader.addForAnim("flag.plist", "flag.png", "flag%02d.png", 8, 1, "flag");
    loader.startLoadingAnim();
    // The limit on tries ends the wait even if the queue never empties.
    for (int tries = 0; loader.isLoading() && tries < 10000; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        step(1);
    }
    EXPECT_EQ(cachedFrames("flag"), 3);
    EXPECT_EQ(cachedFrames("ric"), 3);
    EXPECT_EQ(log.count("Add anim is error"), 3);

    // Loads at once, without the queue; from 9 on there are two frames.
    loader.addAnim("flag.plist", "flag.png", "flag%02d.png", 9, 1, "short");
    EXPECT_EQ(cachedFrames("short"), 2);
}

}  // namespace
