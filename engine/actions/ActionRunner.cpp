#include "engine/actions/ActionRunner.h"

namespace engine {

ActionRunner* ActionRunner::getInstance() {
    static auto* instance = new ActionRunner;
    return instance;
}

void ActionRunner::add(Node& node) {
    if (!std::exchange(node.knownToActionRunner_, true)) nodes_.emplace_back(&node);
}

void ActionRunner::step(float seconds) {
    // By index: a callback may add nodes, which then wait for the next frame.
    const size_t knownBefore = nodes_.size();
    for (size_t index = 0; index < knownBefore; ++index) {
        const Ref<Node> node = nodes_[index].get();
        if (!node) continue;
        node->stepActions(seconds);
        if (node->actions_.empty()) {
            node->knownToActionRunner_ = false;
            nodes_[index] = {};
        }
    }
    std::erase_if(nodes_, [](const WeakRef<Node>& node) { return !node; });
}

}  // namespace engine
