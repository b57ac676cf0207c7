#pragma once

#include "fight/tree/BevNode.h"

/// Runs the first child that may run, deciding afresh at every evaluation.
class BevNodePrioritySelector : public BevNode {
public:
    using BevNode::BevNode;

protected:
    bool _DoEvaluate(const stInputParam& input) override;
    void _DoTransition(const stInputParam& input) override;
    BevStatus _DoTick(const stInputParam& input, stOutputParam& output) override;

    size_t nCurrentSelectedIndex = kNoChild;
    size_t nLastSelectedIndex = kNoChild;
};

/// A selector that stays with its child for as long as that child may run.
class BevNodeNonePrioritySelector : public BevNodePrioritySelector {
public:
    using BevNodePrioritySelector::BevNodePrioritySelector;

protected:
    bool _DoEvaluate(const stInputParam& input) override;
};

/// Runs its children one after another, at most one per tick.
class BevNodeSequence : public BevNode {
public:
    using BevNode::BevNode;

protected:
    bool _DoEvaluate(const stInputParam& input) override;
    void _DoTransition(const stInputParam& input) override;
    BevStatus _DoTick(const stInputParam& input, stOutputParam& output) override;

private:
    size_t nCurrentNodeIndex = kNoChild;
};

enum class E_ParallelFinishCondition { Any = 1, All = 2 };

/// Runs all its children in every tick, until one or all of them have finished.
class BevNodeParallel : public BevNode {
public:
    using BevNode::BevNode;

    void SetFinishCondition(E_ParallelFinishCondition condition) { nFinishCondition = condition; }

protected:
    bool _DoEvaluate(const stInputParam& input) override;
    void _DoTransition(const stInputParam& input) override;
    BevStatus _DoTick(const stInputParam& input, stOutputParam& output) override;

private:
    BevStatus finish();

    E_ParallelFinishCondition nFinishCondition = E_ParallelFinishCondition::Any;
    std::array<BevStatus, kMaxChildren> arrChildStatus{};
};

/// Runs its first child a number of times.
class BevNodeLoop : public BevNode {
public:
    static constexpr int32_t kEndless = -1;

    explicit BevNodeLoop(BevNode* parent, std::unique_ptr<BevNodePrecondition> precondition = nullptr,
                         int32_t loopCount = kEndless);

protected:
    bool _DoEvaluate(const stInputParam& input) override;
    void _DoTransition(const stInputParam& input) override;
    BevStatus _DoTick(const stInputParam& input, stOutputParam& output) override;

private:
    int32_t nLoopCount;
    int32_t nCurrentCount = 0;
};

/// A leaf: an action that is entered, executed until it finishes, and left.
class BevNodeTerminal : public BevNode {
public:
    using BevNode::BevNode;

protected:
    void _DoTransition(const stInputParam& input) override;
    BevStatus _DoTick(const stInputParam& input, stOutputParam& output) override;

    virtual void _DoEnter(const stInputParam& /*input*/, stOutputParam& /*output*/) {}
    virtual BevStatus _DoExecute(const stInputParam& /*input*/, stOutputParam& /*output*/) {
        return BevStatus::Finished;
    }
    /// Not called when the action is left by a transition.
    virtual void _DoExit(const stInputParam& /*input*/, stOutputParam& /*output*/) {}

private:
    enum class Status { Ready = 1, Running = 2, Finished = 3 };

    void becomeReady();

    Status nTerminalStatus = Status::Ready;
    bool bNeedExit = false;
};
