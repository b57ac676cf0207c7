#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Steps the actions of the nodes that have any, so that a frame need not walk the whole tree for them.
class ActionRunner {
public:
    static ActionRunner* getInstance();

    void add(Node& node);
    void step(float seconds);

private:
    ActionRunner() = default;

    std::vector<WeakRef<Node>> nodes_;
};

}  // namespace engine
