#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class CGeneralObj;

/// What every node is told.
struct stInputParam {
    CGeneralObj* general = nullptr;
    int32_t frame = 0;
};

/// What a tick may write: the damage of the last hit that dealt any.
struct stOutputParam {
    int32_t value = 0;
};

/// The result of a tick. Every negative value is an error.
enum class BevStatus : int32_t { Error = -1, Running = 0, Finished = 1 };

/// The behaviours that a fight scene can list for a general.
enum class AiID : int32_t {
    Retreat = 1,
    BackCourt = 2,
    Attack = 3,
    RespondAttack = 4,
    FollowUp = 5,
    Walk = 6,
    HelpDefense = 7,
    RescueStronghold = 8,
};

/// The name of a behaviour's node; empty for an unknown id.
std::string_view nodeNameOf(AiID id);

/// Decides whether a node may run.
class BevNodePrecondition {
public:
    virtual ~BevNodePrecondition() = default;
    virtual bool ExternalCondition(const stInputParam& input) const = 0;
};

/// A node of a behaviour tree. It owns its children and its precondition.
class BevNode {
public:
    static constexpr size_t kMaxChildren = 10;

    explicit BevNode(BevNode* parent, std::unique_ptr<BevNodePrecondition> precondition = nullptr);
    virtual ~BevNode() = default;

    /// May this node run now?
    bool Evaluate(const stInputParam& input) {
        return (!pPrecondition || pPrecondition->ExternalCondition(input)) && _DoEvaluate(input);
    }

    /// Leaves the node before it has finished.
    void Transition(const stInputParam& input) { _DoTransition(input); }

    BevStatus Tick(const stInputParam& input, stOutputParam& output) { return _DoTick(input, output); }

    /// False, and the node is dropped, when ten children are held.
    bool AddChildNode(std::unique_ptr<BevNode> node);
    void SetNodePrecondition(std::unique_ptr<BevNodePrecondition> precondition);
    void SetDebugName(std::string_view name) { strDebugName = name; }

    /// The name of the terminal that ran last below this node; empty before the first.
    std::string_view strGetDebugName() const;
    bool CheckLastNodeDebugNameByID(AiID id) const;

    /// The first direct child that is named for the behaviour, or null.
    BevNode* GetBevNodeNodeByID(AiID id) const;

    /// Tells this node and all above it which terminal is running.
    void SetActiveNode(const BevNode* node);

    bool _bCheckIndex(size_t index) const { return index < nChildCount; }

protected:
    static constexpr size_t kNoChild = kMaxChildren;

    virtual bool _DoEvaluate(const stInputParam& /*input*/) { return true; }
    virtual void _DoTransition(const stInputParam& /*input*/) {}
    virtual BevStatus _DoTick(const stInputParam& /*input*/, stOutputParam& /*output*/) { return BevStatus::Finished; }

    size_t childCount() const { return nChildCount; }
    BevNode* child(size_t index) const { return _bCheckIndex(index) ? arrChildNode[index].get() : nullptr; }

    // A missing child fails, needs no transition and is finished.
    bool evaluateChild(size_t index, const stInputParam& input) {
        return child(index) && child(index)->Evaluate(input);
    }
    void transitionChild(size_t index, const stInputParam& input);
    BevStatus tickChild(size_t index, const stInputParam& input, stOutputParam& output);

private:
    std::array<std::unique_ptr<BevNode>, kMaxChildren> arrChildNode;
    size_t nChildCount = 0;
    BevNode* pParentNode;
    const BevNode* pActiveNode = nullptr;
    const BevNode* pLastActiveNode = nullptr;
    std::unique_ptr<BevNodePrecondition> pPrecondition;
    std::string strDebugName = "根节点";
};
