/*
 * Checks who keeps an engine object alive when both C++ and Lua hold it: the scene, a script's own
 * references, or nothing beyond the current frame. The fixture puts an empty scene on show, and
 * endFrame() moves the director on by a fixed sixtieth of a second, after which an object that
 * nobody holds is gone. Most tests build something in one Lua chunk, end the frame and look at the
 * handles in a second chunk, so what must outlast a chunk is stored in a global.
 */
#include <chrono>
#include <ctime>

#include "ScriptTest.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace {

class OwnershipTest : public ScriptTest {
protected:
    OwnershipTest() {
        run("scene = Scene:create() ; Director:getInstance():runScene(scene)");
        endFrame();
    }

    static void endFrame() { director().runFrame(1.0F / 60); }
    static engine::Director& director() { return *engine::Director::getInstance(); }
};

TEST_F(OwnershipTest, AnObjectThatNothingKeepsIsGoneAfterTheFrame) {
    // The Lua global holds a handle, which does not keep the node alive by itself.
    run("lost = Node:create() ; lost:setTag(1)");
    endFrame();
    run(R"(
        local newer = {}
        for index = 1, 100 do newer[index] = Node:create() end  -- One of them is likely to get its address.
        assert(tolua.isnull(lost))
        raises("invalid 'self' in function 'getTag'", lost.getTag, lost)
        raises("invalid 'self' in function 'schedule'", lost.schedule, lost, "key", print, 1)
        raises("error in function 'addChild'.\n     argument #2 is 'Node'; 'Node' expected.", scene.addChild, scene, lost)
        raises("error in function 'setTexture'", Sprite.setTexture, lost, nil)
        raises("error in function 'addChild'", scene.addChild, scene, nil))");
}

TEST_F(OwnershipTest, AHandleAndItsFieldsLastAsLongAsTheObject) {
    // Once the chunk ends no script variable refers to the node or its table, and the weak table
    // watch only observes. The name must survive the collection because the scene still holds the
    // node, and must go once the scene lets go.
    run(R"(
        local node = Node:create()
        node.general = {name = "关羽"}
        watch = setmetatable({node.general}, {__mode = "v"})
        scene:addChild(node, 0, 7))");
    endFrame();
    run(R"(
        collectgarbage()
        same(scene:getChildByTag(7).general.name, "关羽")
        scene:removeAllChildren()
        collectgarbage() ; collectgarbage()
        same(watch[1], nil))");
}

TEST_F(OwnershipTest, AScriptGivesUpOnlyItsOwnReferences) {
    // Two retains and one release leave kept with one reference of the script's. For shown the
    // script never took any, so three releases, takeownership and the collection must not touch
    // the one that the scene holds.
    run(R"(
        kept, shown = Node:create(), Node:create()
        kept:retain() ; kept:retain() ; kept:release()
        scene:addChild(shown)
        for _ = 1, 3 do shown:release() end
        tolua.takeownership(shown)
        shown = nil
        collectgarbage())");
    endFrame();
    run(R"(
        same(scene:getChild(1):getParent(), scene)
        same(kept:getTag(), -1)
        kept:release()
        assert(tolua.isnull(kept)))");
    // The one reference left is the scene's.
    EXPECT_EQ(director().getRunningScene()->getChildren().at(0)->referenceCount(), 1);
}

// The object from new() belongs to the script until delete(). The one from new_local() gives up
// the script's share when its handle is collected, and the third does so at delete(), yet both
// stay in the scene until it drops them.
TEST_F(OwnershipTest, EachWayOfMakingAGreySpriteEndsOnce) {
    run(R"(
        scene:addChild(GraySprite:new())
        scene:addChild(GraySprite:new_local())
        local deleted = GraySprite()
        scene:addChild(deleted)
        deleted:delete()
        raises("invalid 'self' in function 'delete'", deleted.delete, deleted)
        deleted = nil
        collectgarbage())");
    endFrame();
    const auto& children = director().getRunningScene()->getChildren();
    // Taken while the scene still has its children, to see afterwards which of them the removal
    // ends.
    const engine::WeakRef<engine::Node> made(children.at(0));
    const engine::WeakRef<engine::Node> local(children.at(1));
    const engine::WeakRef<engine::Node> deleted(children.at(2));

    run("same(tolua.type(scene:getChild(3)), 'GraySprite') ; made = scene:getChild(1) ; scene:removeAllChildren()");
    EXPECT_TRUE(made);
    EXPECT_FALSE(local);
    EXPECT_FALSE(deleted);
    run("made:delete()");
    EXPECT_FALSE(made);
}

TEST_F(OwnershipTest, AnObjectArrivesAsTheMostDerivedClassThatScriptsKnow) {
    // A class that scripts have never heard of, so the object must show up as its nearest known
    // base, Sprite.
    struct Banner : engine::Sprite {};
    director().getRunningScene()->addChild(engine::makeRef<Banner>());
    run(R"(
        local banner = scene:getChild(1)
        same(tolua.type(banner), "Sprite")
        same(tolua.cast(banner, "Node"), banner)
        same(tolua.cast(banner, "Label"), nil))");
}

TEST_F(OwnershipTest, ACallbackMayDestroyItsCallerEvenFromACoroutine) {
    // The callback removes its own item and collects garbage, yet getTag() must still answer with
    // -1: the item has to last until the call is over. The coroutine makes the call come from a
    // Lua thread other than the main one.
    run(R"(
        item = MenuItem:create()
        scene:addChild(item)
        item:setCallback(function(self) self:removeFromParent() ; collectgarbage() ; tag = self:getTag() end))");
    endFrame();
    run("coroutine.wrap(function() item:activate() end)() ; same(tag, -1) ; assert(tolua.isnull(item))");
}

TEST_F(OwnershipTest, EndlessCallbacksEndInAnError) {
    // The item activates itself from its own callback without end; the nesting must be cut off
    // with one logged error before the stack runs out.
    run("local item = MenuItem:create() ; item:setCallback(function() item:activate() end) ; item:activate()");
    EXPECT_EQ(log.count("nested too deeply"), 1);
}

TEST_F(OwnershipTest, TimersAndActionsCallScriptsUntilTheirNodeGoes) {
    run(R"(
        node, ticks, seconds = Node:create(), 0, 0
        scene:addChild(node)
        node:scheduleUpdate(function(elapsed) ticks, seconds = ticks + 1, seconds + elapsed end)
        node:runAction(Sequence:create{
            MoveBy:create(0.1, Point(3, 4)), Call:create(function() y = node:getPosition().y end), RemoveSelf:create()}))");
    // The move takes 0.1 s, about 6 frames, and RemoveSelf follows, so the ticks must stop between
    // 5 and 8 although 30 frames are run.
    for (int frame = 0; frame < 30; ++frame) endFrame();
    run(R"(
        same(y, 4)
        assert(tolua.isnull(node) and ticks >= 5 and ticks <= 8 and math.abs(seconds - ticks / 60) < 1e-4))");
}

/// The processor time of this thread, to which other work on a busy machine does not add.
std::chrono::nanoseconds threadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

TEST_F(OwnershipTest, ANodeKeepsTensOfThousandsOfTimersInTheirOrderAtLittleCost) {
    // The timers are added before the node is in the scene, where each of them starts paused. In the first tick the
    // odd keys fire in the order they were scheduled; from inside it every key is scheduled anew, in reverse, and the
    // multiples of three are then taken away again.
    const auto started = threadTime();
    // The second round is marked with negative numbers to tell it from the first. 20000 odd keys
    // fire first, then 40000 - 13333 = 26667 of the new ones, from -40000 downwards in key.
    run(R"(
        node, count, fired = Node:create(), 40000, {}
        local function note(mark) return function() fired[#fired + 1] = mark end end
        for i = 1, count do node:scheduleOnce('t' .. i, note(i), 0) end
        for i = 2, count, 2 do node:unschedule('t' .. i) end
        scene:addChild(node)
        node:scheduleOnce('again', function()
            for i = count, 1, -1 do node:schedule('t' .. i, note(-i), 0) end
            for i = 3, count, 3 do node:unschedule('t' .. i) end
        end, 0))");
    endFrame();
    // The second frame is for the timers scheduled anew during the first; more frames would fire
    // them again, since they repeat.
    endFrame();
    const auto took = threadTime() - started;
    run(R"(
        local expected = {}
        for i = 1, count, 2 do expected[#expected + 1] = i end
        for i = count, 1, -1 do if i % 3 ~= 0 then expected[#expected + 1] = -i end end
        same(#fired, #expected)
        for n = 1, #expected do same(fired[n], expected[n]) end)");
    // Linear in the timers: well under a second. Scanning a node's timers on each call took 16 s here.
    EXPECT_LT(took, std::chrono::seconds(3));
}

}  // namespace
