#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "fight/tree/BevNodeKinds.h"

/// Makes nodes. A node with a parent belongs to it and takes the given name; the answer is null when the parent is
/// full.
class BevNodeFactory {
public:
    /// A root: it belongs to the caller and keeps the default name.
    static std::unique_ptr<BevNodePrioritySelector> oCreatePrioritySelectorNode() {
        return std::make_unique<BevNodePrioritySelector>(nullptr);
    }

    static BevNodePrioritySelector* oCreatePrioritySelectorNode(BevNode& parent, std::string_view name) {
        return oCreateNodeCommon(std::make_unique<BevNodePrioritySelector>(&parent), parent, name);
    }

    template <class Terminal>
    static Terminal* oCreateTeminalNode(BevNode& parent, std::string_view name) {
        return oCreateNodeCommon(std::make_unique<Terminal>(&parent), parent, name);
    }

    template <class Node>
    static Node* oCreateNodeCommon(std::unique_ptr<Node> node, BevNode& parent, std::string_view name) {
        Node* linked = node.get();
        linked->SetDebugName(name);
        return parent.AddChildNode(std::move(node)) ? linked : nullptr;
    }
};
