/*
 * Ticks small behaviour trees made of scripted leaves and compares what they did with an expected
 * text. The leaves append their steps to one shared string, which run clears, fills over some
 * rounds and returns. Nodes and leaves keep their state between the runs of a test, so each
 * expectation builds on where the run before it stopped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fight/tree/BevNodeFactory.h"

namespace {

/// What the leaves did: "<a" entered, "a" executed, "a>" left.
std::string trace;

/// A leaf that finishes after a number of ticks.
class Leaf : public BevNodeTerminal {
public:
    using BevNodeTerminal::BevNodeTerminal;

    std::string name;
    int ticks = 1;
    bool allowed = true;
    // Returned by the last tick, while earlier ones return Running. In the trace Running shows as
    // 0, Finished as 1 and Error as -1.
    BevStatus ending = BevStatus::Finished;

private:
    bool _DoEvaluate(const stInputParam& /*input*/) override { return allowed; }
    void _DoExit(const stInputParam& /*input*/, stOutputParam& /*output*/) override { trace += ">"; }

    void _DoEnter(const stInputParam& /*input*/, stOutputParam& /*output*/) override {
        trace += "<";
        // Set on entry, so that a leaf which was interrupted has its full number of ticks when it
        // is entered again.
        left_ = ticks;
    }

    BevStatus _DoExecute(const stInputParam& /*input*/, stOutputParam& /*output*/) override {
        trace += name;
        return --left_ > 0 ? BevStatus::Running : ending;
    }

    int left_ = 0;
};

// The parent must have room for another child, since the result of the factory is dereferenced
// unchecked.
Leaf& addLeaf(BevNode& parent, const std::string& name, int ticks = 1) {
    Leaf& leaf = *BevNodeFactory::oCreateTeminalNode<Leaf>(parent, name);
    leaf.name = name;
    leaf.ticks = ticks;
    return leaf;
}

/// Evaluates and ticks; each round adds its trace and its result, or "-" when the node may not run.
std::string run(BevNode& node, int rounds) {
    trace.clear();
    for (int i = 0; i < rounds; ++i) {
        stOutputParam output;
        // Ticking in a statement of its own puts the marks of the leaves into the trace ahead of
        // the result.
        const std::string result = node.Evaluate({}) ? std::to_string(static_cast<int>(node.Tick({}, output))) : "-";
        trace += result + " ";
    }
    return trace;
}

TEST(Tree, APrioritySelectorInterruptsForAnEarlierChildWithoutItsExit) {
    BevNodePrioritySelector root(nullptr);
    Leaf& a = addLeaf(root, "a");
    Leaf& b = addLeaf(root, "b", 3);
    EXPECT_EQ(root.strGetDebugName(), "");
    a.allowed = false;
    EXPECT_EQ(run(root, 2), "<b0 b0 ");
    a.allowed = true;
    // b had one of its three ticks left, yet no second ">" appears.
    EXPECT_EQ(run(root, 1), "<a>1 ");
    EXPECT_EQ(root.strGetDebugName(), "a");
    a.allowed = false;
    EXPECT_EQ(run(root, 1), "<b0 ");
    b.allowed = false;
    EXPECT_EQ(run(root, 1), "- ");
}

TEST(Tree, ANonPrioritySelectorStaysWithItsChild) {
    BevNodeNonePrioritySelector root(nullptr);
    Leaf& a = addLeaf(root, "a");
    Leaf& b = addLeaf(root, "b", 9);
    a.allowed = false;
    run(root, 1);
    a.allowed = true;
    EXPECT_EQ(run(root, 1), "b0 ");
    b.allowed = false;
    EXPECT_EQ(run(root, 1), "<a>1 ");
}

TEST(Tree, ASequenceStartsOverAfterItsEndAnErrorOrATransition) {
    BevNodeSequence root(nullptr);
    addLeaf(root, "a");
    Leaf& b = addLeaf(root, "b", 2);
    addLeaf(root, "c");
    // A finished child gives 0 while others are to follow. Only the end of c gives 1, and the next
    // round enters a again.
    EXPECT_EQ(run(root, 6), "<a>0 <b0 b>0 <c>1 <a>0 <b0 ");
    root.Transition({});
    b.ending = BevStatus::Error;
    EXPECT_EQ(run(root, 4), "<a>0 <b0 b>-1 <a>0 ");
    b.allowed = false;
    // The last run ended with a, so b is next, and its refusal holds up the whole sequence.
    EXPECT_EQ(run(root, 1), "- ");
}

TEST(Tree, AParallelNodeEndsWithAnyOrAllOfItsChildren) {
    BevNodeParallel root(nullptr);
    addLeaf(root, "a", 2);
    Leaf& b = addLeaf(root, "b", 3);
    root.SetFinishCondition(E_ParallelFinishCondition::All);
    // a ends in the second round and rests in the third, until b ends too.
    EXPECT_EQ(run(root, 4), "<a<b0 a>b0 b>1 <a<b0 ");
    root.Transition({});
    root.SetFinishCondition(E_ParallelFinishCondition::Any);
    EXPECT_EQ(run(root, 2), "<a<b0 a>1 ");
    b.allowed = false;
    EXPECT_EQ(run(root, 1), "- ");
}

TEST(Tree, ALoopCountsOrNeverEnds) {
    BevNodeLoop thrice(nullptr, nullptr, 3);
    EXPECT_EQ(run(thrice, 1), "- ");
    addLeaf(thrice, "a");
    EXPECT_EQ(run(thrice, 4), "<a>0 <a>0 <a>1 <a>0 ");

    BevNodeLoop endless(nullptr);
    addLeaf(endless, "a");
    EXPECT_EQ(run(endless, 4), "<a>0 <a>0 <a>0 <a>0 ");
}

TEST(Tree, ANodeHoldsTenChildrenAndTheRootHearsOfDeepLeaves) {
    const auto root = BevNodeFactory::oCreatePrioritySelectorNode();
    addLeaf(*BevNodeFactory::oCreatePrioritySelectorNode(*root, "Walk"), "Attack");
    for (int i = 1; i < 10; ++i) addLeaf(*root, "filler");
    // Walk and nine fillers make ten, so this child is refused.
    EXPECT_EQ(BevNodeFactory::oCreateTeminalNode<Leaf>(*root, "Retreat"), nullptr);

    run(*root, 1);
    EXPECT_TRUE(root->CheckLastNodeDebugNameByID(AiID::Attack));
    EXPECT_NE(root->GetBevNodeNodeByID(AiID::Walk), nullptr);
    // The lookup finds the direct child Walk but not the leaf below it, though the last debug name
    // was that leaf's.
    EXPECT_EQ(root->GetBevNodeNodeByID(AiID::Attack), nullptr);
}

}  // namespace
