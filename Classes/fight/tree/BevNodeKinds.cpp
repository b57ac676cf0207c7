/*
 * Decides which children of a composite node run in a tick, and takes a terminal through enter,
 * execute and exit. Control goes through Evaluate first, which checks or picks a child, and then
 * Tick, which acts on that choice; a selector's Tick relies on the index its last evaluation
 * stored. Transition abandons unfinished work and puts the bookkeeping back to its starting state.
 * Terminals report themselves to all nodes above them, so each ancestor can name the last one.
 */
#include "fight/tree/BevNodeKinds.h"

#include <utility>

bool BevNodePrioritySelector::_DoEvaluate(const stInputParam& input) {
    nCurrentSelectedIndex = kNoChild;
    for (size_t index = 0; index < childCount(); ++index) {
        if (evaluateChild(index, input)) {
            nCurrentSelectedIndex = index;
            return true;
        }
    }
    return false;
}

void BevNodePrioritySelector::_DoTransition(const stInputParam& input) {
    transitionChild(nLastSelectedIndex, input);
    nLastSelectedIndex = kNoChild;
}

BevStatus BevNodePrioritySelector::_DoTick(const stInputParam& input, stOutputParam& output) {
    // The abandoned child must be left before the new one starts. With child 2 running and child 0
    // now eligible, evaluation stores 0, child 2 gets its transition, and child 0 is ticked. If
    // nothing was selected, the child already running goes on.
    if (_bCheckIndex(nCurrentSelectedIndex) && nCurrentSelectedIndex != nLastSelectedIndex) {
        transitionChild(nLastSelectedIndex, input);
        nLastSelectedIndex = nCurrentSelectedIndex;
    }
    const BevStatus status = tickChild(nLastSelectedIndex, input, output);
    if (status != BevStatus::Running) nLastSelectedIndex = kNoChild;
    return status;
}

bool BevNodeNonePrioritySelector::_DoEvaluate(const stInputParam& input) {
    // The scan of the base class starts by forgetting the index, so the current child has to be
    // asked first. Once it refuses, the choice begins again at child 0.
    return evaluateChild(nCurrentSelectedIndex, input) || BevNodePrioritySelector::_DoEvaluate(input);
}

bool BevNodeSequence::_DoEvaluate(const stInputParam& input) {
    return evaluateChild(nCurrentNodeIndex == kNoChild ? 0 : nCurrentNodeIndex, input);
}

void BevNodeSequence::_DoTransition(const stInputParam& input) {
    transitionChild(nCurrentNodeIndex, input);
    nCurrentNodeIndex = kNoChild;
}

BevStatus BevNodeSequence::_DoTick(const stInputParam& input, stOutputParam& output) {
    if (nCurrentNodeIndex == kNoChild) nCurrentNodeIndex = 0;
    const BevStatus status = tickChild(nCurrentNodeIndex, input, output);
    if (status == BevStatus::Finished) {
        // With two children, the first finish moves the index to 1 and yields Running; the second
        // moves it to 2, which is no child, so the sequence resets and reports Finished. An error
        // also resets it, but is passed on.
        if (_bCheckIndex(++nCurrentNodeIndex)) return BevStatus::Running;
        nCurrentNodeIndex = kNoChild;
    } else if (status < BevStatus::Running) {
        nCurrentNodeIndex = kNoChild;
    }
    return status;
}

bool BevNodeParallel::_DoEvaluate(const stInputParam& input) {
    for (size_t index = 0; index < childCount(); ++index) {
        // Children that have already ended are not asked, so their conditions can no longer stop
        // the others.
        if (child(index) && arrChildStatus[index] == BevStatus::Running && !evaluateChild(index, input)) return false;
    }
    return true;
}

void BevNodeParallel::_DoTransition(const stInputParam& input) {
    arrChildStatus.fill(BevStatus::Running);
    for (size_t index = 0; index < childCount(); ++index) transitionChild(index, input);
}

BevStatus BevNodeParallel::_DoTick(const stInputParam& input, stOutputParam& output) {
    size_t finished = 0;
    for (size_t index = 0; index < childCount(); ++index) {
        BevStatus& status = arrChildStatus[index];
        if (status == BevStatus::Running) status = tickChild(index, input, output);
        if (status == BevStatus::Running) continue;
        // An error ends a child just as Finished does. An empty slot also counts as ended, but
        // must not by itself complete an Any node, hence the test for a child.
        if (child(index) && nFinishCondition == E_ParallelFinishCondition::Any) return finish();
        ++finished;
    }
    return finished == childCount() ? finish() : BevStatus::Running;
}

BevStatus BevNodeParallel::finish() {
    arrChildStatus.fill(BevStatus::Running);
    return BevStatus::Finished;
}

BevNodeLoop::BevNodeLoop(BevNode* parent, std::unique_ptr<BevNodePrecondition> precondition, int32_t loopCount)
    : BevNode(parent, std::move(precondition)), nLoopCount(loopCount) {}

bool BevNodeLoop::_DoEvaluate(const stInputParam& input) {
    return (nLoopCount == kEndless || nCurrentCount < nLoopCount) && evaluateChild(0, input);
}

void BevNodeLoop::_DoTransition(const stInputParam& input) {
    transitionChild(0, input);
    nCurrentCount = 0;
}

BevStatus BevNodeLoop::_DoTick(const stInputParam& input, stOutputParam& output) {
    const BevStatus status = tickChild(0, input, output);
    // With nLoopCount 3, the first two finishes raise the count to 1 and 2 and yield Running; the
    // third makes it 3, and the loop ends and resets. An endless loop stops at the first test and
    // never counts, so nCurrentCount cannot overflow.
    if (status == BevStatus::Finished && (nLoopCount == kEndless || ++nCurrentCount < nLoopCount)) {
        return BevStatus::Running;
    }
    if (status != BevStatus::Running) nCurrentCount = 0;
    return status;
}

void BevNodeTerminal::_DoTransition(const stInputParam& /*input*/) {
    becomeReady();
}

BevStatus BevNodeTerminal::_DoTick(const stInputParam& input, stOutputParam& output) {
    BevStatus status = BevStatus::Finished;
    if (nTerminalStatus == Status::Ready) {
        _DoEnter(input, output);
        bNeedExit = true;
        nTerminalStatus = Status::Running;
        SetActiveNode(this);
    }
    // Separate tests instead of else branches let an action enter, execute and exit within a
    // single tick.
    if (nTerminalStatus == Status::Running) {
        status = _DoExecute(input, output);
        SetActiveNode(this);  // The action may have ticked another terminal; this one is still the last to run.
        if (status != BevStatus::Running) nTerminalStatus = Status::Finished;
    }
    if (nTerminalStatus == Status::Finished) {
        // A transition during _DoExecute clears bNeedExit, so an action abandoned that way gets no
        // exit even if it then returns Finished.
        if (bNeedExit) _DoExit(input, output);
        becomeReady();
    }
    return status;
}

void BevNodeTerminal::becomeReady() {
    nTerminalStatus = Status::Ready;
    bNeedExit = false;
    SetActiveNode(nullptr);
}
