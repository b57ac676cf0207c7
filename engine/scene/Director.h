#pragma once

#include <optional>

#include "engine/render/Image.h"
#include "engine/render/View.h"
#include "engine/scene/Layer.h"

namespace engine {

/// Runs the frame loop and shows one scene at a time.
class Director {
public:
    static Director* getInstance();

    /// Null until the application has launched.
    View* getView() const { return view_; }
    void setView(View* view) { view_ = view; }
    /// The design area, in points.
    Size getWinSize() const { return View::getInstance()->getDesignResolution(); }

    /// The seconds between frames that the shell should keep to.
    double getFrameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }

    /// The scene replaces the running one before anything more is updated or drawn.
    void runScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_; }

    /// While paused, frames are drawn but no time passes.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    /// While the animation is stopped there are no frames at all.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }

    /// One display frame: posted tasks, actions, the main scheduler, drawing, then the auto-release pool.
    void runFrame(float seconds);
    /// Draws the scene again and gives the whole surface, bars included; none without a GL context.
    std::optional<Image> captureFrame();

private:
    Director() = default;

    void presentNextScene();
    void drawScene();

    View* view_ = nullptr;
    Ref<Scene> runningScene_;
    Ref<Scene> nextScene_;
    double frameInterval_ = 0;
    bool paused_ = false;
    bool animating_ = true;
};

}  // namespace engine
