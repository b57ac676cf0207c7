#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

namespace engine {

/// The root of what the director shows.
class Scene : public Node {
public:
    static Scene* create();
    Scene();
};

enum class TouchMode {
    AllAtOnce,  ///< Hears of every finger that no targeted layer has swallowed.
    Targeted,   ///< Is asked about each finger at touch-down, and hears more only of those that it takes.
};

/// A node of the window's size that can receive touches. Changed touch settings hold from the next event.
class Layer : public Node {
public:
    static Layer* create();
    Layer();

    void setTouchEnabled(bool enabled);
    TouchMode getTouchMode() const { return touchMode_; }
    void setTouchMode(TouchMode mode) { touchMode_ = mode; }
    /// Lower numbers are asked first; among equals, the layer that began to listen last.
    int getTouchPriority() const { return touchPriority_; }
    void setTouchPriority(int priority) { touchPriority_ = priority; }
    /// Whether a touch that this targeted layer takes is withheld from all later ones. On by default.
    bool swallowsTouches() const { return swallowsTouches_; }
    void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }

    /// Targeted mode. True takes the touch.
    virtual bool onTouchBegan(Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(Touch& /*touch*/) {}
    virtual void onTouchEnded(Touch& /*touch*/) {}
    virtual void onTouchCancelled(Touch& /*touch*/) {}

    /// All-at-once mode. There is at least one touch.
    virtual void onTouchesBegan(Touches /*touches*/) {}
    virtual void onTouchesMoved(Touches /*touches*/) {}
    virtual void onTouchesEnded(Touches /*touches*/) {}
    virtual void onTouchesCancelled(Touches /*touches*/) {}

    void onEnter() override;
    /// The layer hears nothing more of the touches that it has taken, not even their end.
    void onExit() override;

protected:
    /// The layer has left the scene or its touches were switched off: any touch that it has taken is lost to it.
    virtual void onStoppedListening() {}

private:
    void updateListening();

    TouchMode touchMode_ = TouchMode::AllAtOnce;
    int touchPriority_ = 0;
    bool touchEnabled_ = false;
    bool swallowsTouches_ = true;
};

/// A layer filled with one colour.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color4 color);
    static ColorLayer* create(Color4 color, float width, float height);

    void draw(Renderer& renderer, const Transform& toWorld) override;
};

}  // namespace engine
