#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/base/Scheduler.h"
#include "engine/render/Transform.h"

namespace engine {

class Action;
class Renderer;

inline constexpr int kNoTag = -1;
inline constexpr Point kCenterAnchor{0.5F, 0.5F};

/// An element of the scene graph: a place, children in z order, actions and timers.
/// Its actions and timers run only while it is in the running scene.
class Node : public Object {
public:
    static Node* create();

    Node();
    ~Node() override;

    // Placement. Rotations are degrees, clockwise; the anchor is a fraction of the content size.
    Point getPosition() const { return position_; }
    void setPosition(Point position) { change(position_, position); }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScaleX(float scale) { change(scale_.x, scale); }
    void setScaleY(float scale) { change(scale_.y, scale); }
    void setScale(float scale) { change(scale_, {scale, scale}); }
    float getRotationX() const { return rotation_.x; }
    float getRotationY() const { return rotation_.y; }
    /// Turning the two axes by different angles skews the node.
    void setRotationX(float degrees) { change(rotation_.x, degrees); }
    void setRotationY(float degrees) { change(rotation_.y, degrees); }
    void setRotation(float degrees) { change(rotation_, {degrees, degrees}); }
    Point getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Point anchor) { change(anchor_, anchor); }
    /// When on, the position is that of the bottom left corner and the anchor is only the pivot.
    void setAnchorIgnoredForPosition(bool ignored) { change(anchorIgnored_, ignored); }
    Size getContentSize() const { return contentSize_; }
    void setContentSize(Size size) { change(contentSize_, size); }

    const Transform& nodeToParent() const;
    Transform nodeToWorld() const;
    Point convertToWorldSpace(Point local) const;
    Point convertToNodeSpace(Point world) const;
    /// The upright box around the content, in the parent's space.
    Rect getBoundingBox() const;

    // Looks.
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    Color3 getColor() const { return color_; }
    void setColor(Color3 color) { color_ = color; }
    uint8_t getOpacity() const { return opacity_; }
    void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    /// When on, the children fade with this node.
    void setCascadeOpacity(bool cascade) { cascadesOpacity_ = cascade; }
    uint8_t getDisplayedOpacity() const;

    // The tree. Children of one z order are drawn in the order in which they got it.
    Node* getParent() const { return parent_; }
    /// In the order of the last drawing, with later additions at the end.
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    Node* getChildByTag(int tag) const;
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int getZOrder() const { return zOrder_; }
    void setZOrder(int zOrder);

    /// Null, a node that has a parent, an ancestor, or one that would nest absurdly deep is refused with an error line.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    /// The clean-up stops the actions and timers of the node and of all below it. Without it they only pause.
    /// A removed node that nothing else holds dies at once: take a `Ref` first to move it elsewhere.
    void removeChild(Node* child, bool cleanUp = true);
    /// Takes out those of the nodes that are children, without clean-up, in one pass over however many there are.
    void detachChildren(const std::vector<Ref<Node>>& nodes);
    void removeFromParent(bool cleanUp = true);
    void removeAllChildren(bool cleanUp = true);

    /// True while the node is in the running scene.
    bool isRunning() const { return running_; }
    /// An override calls the base, which hands the call on to the children.
    virtual void onEnter();
    virtual void onExit();
    virtual void cleanup();

    // Actions. Null is ignored; an action that runs elsewhere moves here.
    Action* runAction(Action* action);
    Action* getActionByTag(int tag) const;
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();

    // Timers on the main scheduler.
    /// Has `update` called every frame.
    void scheduleUpdate();
    void scheduleUpdate(Scheduler::Callback callback);
    void unscheduleUpdate();
    void schedule(std::string_view key, Scheduler::Callback callback, float interval);
    void scheduleOnce(std::string_view key, Scheduler::Callback callback, float delay);
    bool isScheduled(std::string_view key) const;
    void unschedule(std::string_view key);
    virtual void update(float seconds);

    // Drawing, which must not change the tree.
    virtual void visit(Renderer& renderer, const Transform& parentToWorld);
    virtual void draw(Renderer& renderer, const Transform& toWorld);

protected:
    /// The leading children of negative z order, the node itself, then the other children, as the list stands.
    void drawWithChildren(Renderer& renderer, const Transform& toWorld);

private:
    friend class ActionRunner;

    template <class T>
    void change(T& member, const T& value) {
        member = value;
        transformIsStale_ = true;
    }
    bool canAdopt(const Node& child) const;
    int height() const;
    void sortChildren();
    void pauseTimersOutsideScene();
    void stepActions(float seconds);

    Point position_;
    Point scale_{1, 1};
    Point rotation_;
    Point anchor_;
    Size contentSize_;
    mutable Transform transform_ = kIdentity;
    mutable bool transformIsStale_ = false;
    bool anchorIgnored_ = false;

    bool visible_ = true;
    bool cascadesOpacity_ = false;
    Color3 color_;
    uint8_t opacity_ = kOpaque;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    int tag_ = kNoTag;
    int zOrder_ = 0;
    uint64_t arrival_ = 0;
    bool childrenAreUnsorted_ = false;
    bool running_ = false;

    /// A stopped action leaves a null until the next step, so that a step in progress keeps its place.
    std::vector<Ref<Action>> actions_;
    bool knownToActionRunner_ = false;
};

}  // namespace engine
