/*
 * Holds the plumbing that the node kinds share: adopting children, finding them by name and
 * forwarding calls to them by index. Ownership runs downwards through arrChildNode, while raw
 * parent pointers lead upwards, so the parent given to a node's constructor must be the node that
 * later adopts it through AddChildNode. A running terminal reports itself along those parent
 * pointers, and the name queries read what was reported.
 */
#include "fight/tree/BevNode.h"

#include <utility>

std::string_view nodeNameOf(AiID id) {
    switch (id) {
    case AiID::Retreat: return "Retreat";
    case AiID::BackCourt: return "BackCourt";
    case AiID::Attack: return "Attack";
    case AiID::RespondAttack: return "RespondAttack";
    case AiID::FollowUp: return "FollowUp";
    case AiID::Walk: return "Walk";
    case AiID::HelpDefense: return "HelpDefense";
    case AiID::RescueStronghold: return "RescueStronghold";
    }
    return {};
}

BevNode::BevNode(BevNode* parent, std::unique_ptr<BevNodePrecondition> precondition)
    : pParentNode(parent), pPrecondition(std::move(precondition)) {}

bool BevNode::AddChildNode(std::unique_ptr<BevNode> node) {
    if (nChildCount == kMaxChildren) return false;
    arrChildNode[nChildCount++] = std::move(node);
    return true;
}

void BevNode::SetNodePrecondition(std::unique_ptr<BevNodePrecondition> precondition) {
    pPrecondition = std::move(precondition);
}

std::string_view BevNode::strGetDebugName() const {
    if (!pLastActiveNode) return {};
    return pLastActiveNode->strDebugName;
}

bool BevNode::CheckLastNodeDebugNameByID(AiID id) const {
    return pLastActiveNode && pLastActiveNode->strDebugName == nodeNameOf(id);
}

BevNode* BevNode::GetBevNodeNodeByID(AiID id) const {
    const std::string_view name = nodeNameOf(id);
    for (const auto& node : arrChildNode) {
        if (node && node->strDebugName == name) return node.get();
    }
    return nullptr;
}

void BevNode::SetActiveNode(const BevNode* node) {
    for (BevNode* above = this; above; above = above->pParentNode) {
        // The exchange moves the former active node into pLastActiveNode. When terminal T reports
        // itself twice, both pointers hold T; the null it reports on ending leaves last = T and
        // active = null, so its name can still be read.
        above->pLastActiveNode = std::exchange(above->pActiveNode, node);
    }
}

void BevNode::transitionChild(size_t index, const stInputParam& input) {
    // kNoChild is 10 and nChildCount never exceeds 10, so passing kNoChild does nothing and
    // callers need no check of their own.
    if (BevNode* node = child(index)) node->Transition(input);
}

BevStatus BevNode::tickChild(size_t index, const stInputParam& input, stOutputParam& output) {
    BevNode* node = child(index);
    // Finished, not Running, for a missing child: a parent waiting for it would otherwise never
    // move on.
    return node ? node->Tick(input, output) : BevStatus::Finished;
}
