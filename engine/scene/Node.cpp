/*
 * Keeps the scene graph: placement matrices, parent and child links, and the walks for entering,
 * leaving, clean-up and drawing. A placement setter just marks the matrix stale, and
 * `nodeToParent` rebuilds it on demand. A parent owns its children through `Ref`, while `parent_`
 * is a plain pointer that removal and destruction must clear. Tree changes finish the links before
 * they call `onEnter` or `onExit`, because overrides may change the tree again. Sorting waits
 * until the next `visit`.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <tuple>

#include <glm/matrix.hpp>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"

namespace engine {
namespace {

/// Drawing and destruction recurse once per level.
constexpr int kMaxTreeDepth = 256;

uint64_t nextArrival() {
    static uint64_t count = 0;
    return ++count;
}

/// The unit vector that the x axis becomes when it is turned clockwise.
Point turnedAxis(float degrees) {
    return degrees == 0 ? Point{1, 0} : Point{1, 0}.rotated(-degrees / kDegreesPerRadian);
}

}  // namespace

Node* Node::create() {
    return makeAutoreleased<Node>();
}

Node::Node() = default;

Node::~Node() {
    stopAllActions();
    // A child that something else holds outlives this node and must not keep a dangling parent.
    for (const auto& child : children_) child->parent_ = nullptr;
}

// The columns are the turned, scaled axes and the origin, set so that the pivot lands on the
// position. At position (10, 10), size 100x50, anchor (0.5, 0.5), scale 2 and no rotation, the
// pivot is (50, 25) and the origin (10 - 100, 10 - 50) = (-90, -40).
const Transform& Node::nodeToParent() const {
    if (!transformIsStale_) return transform_;
    const Point xAxis = turnedAxis(rotation_.y) * scale_.x;
    const Point turned = turnedAxis(rotation_.x) * scale_.y;
    const Point yAxis{-turned.y, turned.x};
    const Point pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    const Point origin = (anchorIgnored_ ? position_ + pivot : position_) - xAxis * pivot.x - yAxis * pivot.y;
    transform_ = {xAxis.x, xAxis.y, 0, yAxis.x, yAxis.y, 0, origin.x, origin.y, 1};
    transformIsStale_ = false;
    return transform_;
}

Transform Node::nodeToWorld() const {
    return parent_ ? parent_->nodeToWorld() * nodeToParent() : nodeToParent();
}

Point Node::convertToWorldSpace(Point local) const {
    for (const Node* node = this; node; node = node->parent_) local = apply(node->nodeToParent(), local);
    return local;
}

Point Node::convertToNodeSpace(Point world) const {
    return apply(glm::inverse(nodeToWorld()), world);
}

Rect Node::getBoundingBox() const {
    Point low = apply(nodeToParent(), {});
    Point high = low;
    const auto [width, height] = contentSize_;
    // Rotation or a negative scale can make any corner the lowest, so each is compared.
    for (const Point corner : {Point{width, 0}, Point{0, height}, Point{width, height}}) {
        const Point p = apply(nodeToParent(), corner);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

uint8_t Node::getDisplayedOpacity() const {
    // The first parent with cascading off ends the climb, whatever lies above it.
    return parent_ && parent_->cascadesOpacity_ ? multiplyChannels(opacity_, parent_->getDisplayedOpacity()) : opacity_;
}

Node* Node::getChildByTag(int tag) const {
    const auto found = std::ranges::find_if(children_, [&](const Node* child) { return child->tag_ == tag; });
    return tag != kNoTag && found != children_.end() ? found->get() : nullptr;
}

void Node::setZOrder(int zOrder) {
    zOrder_ = zOrder;
    // Even an unchanged z order brings a new number, which puts the node last among its equals,
    // and so on top.
    arrival_ = nextArrival();
    if (parent_) parent_->childrenAreUnsorted_ = true;
}

int Node::height() const {
    int below = 0;
    for (const auto& child : children_) below = std::max(below, child->height());
    return below + 1;
}

bool Node::canAdopt(const Node& child) const {
    if (child.parent_ || child.running_) return false;
    // A child three levels high, added to a node directly under the root, gives 3 + 2 = 5.
    int depth = child.height();
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_, ++depth) {
        // Adopting an ancestor would close a loop, and the recursive walks would not end.
        if (ancestor == &child) return false;
    }
    return depth <= kMaxTreeDepth;
}

void Node::addChild(Node* child) {
    addChild(child, child ? child->zOrder_ : 0);
}

void Node::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child ? child->tag_ : kNoTag);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child || !canAdopt(*child)) {
        LOG_ERROR("addChild: %s", child ? "the node has a parent, contains this one or nests too deep" : "no node");
        return;
    }
    const Ref<Node> adopted(child);
    children_.push_back(adopted);
    child->parent_ = this;
    child->tag_ = tag;
    // Needs `parent_` set, or the list would not be marked for sorting.
    child->setZOrder(zOrder);
    if (running_) child->onEnter();
}

void Node::removeChild(Node* child, bool cleanUp) {
    if (!child || child->parent_ != this) return;
    // The list may hold the last reference, and the calls below still need the child.
    const Ref<Node> removed(child);
    children_.erase(std::find(children_.begin(), children_.end(), child));
    child->parent_ = nullptr;
    if (child->running_) child->onExit();
    if (cleanUp) child->cleanup();
}

void Node::detachChildren(const std::vector<Ref<Node>>& nodes) {
    std::vector<Ref<Node>> detached;
    for (Node* node : nodes) {
        // A node listed twice is skipped the second time, since its parent is already null.
        if (!node || node->parent_ != this) continue;
        node->parent_ = nullptr;
        detached.emplace_back(node);
    }
    std::erase_if(children_, [](const Node* child) { return !child->parent_; });
    for (Node* node : detached) {
        // An earlier `onExit` may have given this node a new parent, and then it is left alone.
        if (node->running_ && !node->parent_) node->onExit();
    }
}

void Node::removeFromParent(bool cleanUp) {
    if (parent_) parent_->removeChild(this, cleanUp);
}

void Node::removeAllChildren(bool cleanUp) {
    const Ref<Node> keepAlive(this);
    for (const auto& child : std::vector(children_)) removeChild(child, cleanUp);
}

// These three walk a copy, since an override may change the tree.

void Node::onEnter() {
    running_ = true;
    Scheduler::main().resumeTarget(this);
    for (const auto& child : std::vector(children_)) {
        // Skips children that a callback has since removed or already entered; if this node leaves
        // midway, the rest are not entered.
        if (running_ && child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onExit() {
    running_ = false;
    Scheduler::main().pauseTarget(this);
    for (const auto& child : std::vector(children_)) {
        if (!running_ && child->parent_ == this && child->running_) child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    Scheduler::main().unscheduleTarget(this);
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this) child->cleanup();
    }
}

void Node::sortChildren() {
    if (!std::exchange(childrenAreUnsorted_, false)) return;
    std::ranges::sort(children_, [](const Node* a, const Node* b) {
        // The sort is not stable, so the arrival number decides between equals.
        return std::tie(a->zOrder_, a->arrival_) < std::tie(b->zOrder_, b->arrival_);
    });
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!visible_) return;
    sortChildren();
    drawWithChildren(renderer, parentToWorld * nodeToParent());
}

void Node::drawWithChildren(Renderer& renderer, const Transform& toWorld) {
    // With sorted z orders -1, 0 and 2, the -1 child is drawn first, then this node, then 0 and 2.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) (*child)->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; child != children_.end(); ++child) (*child)->visit(renderer, toWorld);
}

void Node::draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) {}

}  // namespace engine
