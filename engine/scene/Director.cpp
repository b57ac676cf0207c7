/*
 * Turns each display tick into updates and a drawing of the running scene. `runScene` just stores
 * a request, and `presentNextScene` carries it out between the steps of a frame or before a
 * capture, so the latest request wins.
 */
#include "engine/scene/Director.h"

#include "engine/actions/ActionRunner.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/Numbers.h"
#include "engine/render/Renderer.h"

namespace engine {

Director* Director::getInstance() {
    static auto* instance = new Director;
    return instance;
}

void Director::runScene(Scene* scene) {
    if (!scene) LOG_ERROR("runScene: no scene");
    nextScene_ = scene;
}

void Director::presentNextScene() {
    // Emptied first, so that a scene requested from the callbacks below stays stored for the next
    // call.
    const Ref<Scene> next = std::exchange(nextScene_, nullptr);
    if (!next || next == runningScene_) return;

    next->removeFromParent(false);
    // `previous` keeps the old scene alive until its clean-up is over.
    if (const Ref<Scene> previous = std::exchange(runningScene_, next)) {
        previous->onExit();
        previous->cleanup();
    }
    next->onEnter();
}

void Director::runFrame(float seconds) {
    if (!animating_) return;
    runPostedTasks();
    presentNextScene();
    if (!paused_) {
        // A negative, NaN or infinite time counts as 0.
        const float step = seconds > 0 && std::isfinite(seconds) ? seconds : 0;
        ActionRunner::getInstance()->step(step * Scheduler::main().getTimeScale());
        Scheduler::main().tick(step);
        // A scene that an action or timer has just requested is drawn in this same frame.
        presentNextScene();
    }
    drawScene();
    drainAutoreleasePool();
}

void Director::drawScene() {
    constexpr Color4 kBlack{0, 0, 0, kOpaque};
    Renderer& renderer = *Renderer::getInstance();
    renderer.beginPass({getWinSize(), View::getInstance()->getViewport(), kBlack});
    if (runningScene_) runningScene_->visit(renderer, kIdentity);
    renderer.endPass();
}

std::optional<Image> Director::captureFrame() {
    presentNextScene();
    drawScene();
    const Size frame = View::getInstance()->getFrameSize();
    return Renderer::readPixels(truncate(frame.width), truncate(frame.height));
}

}  // namespace engine
