#pragma once

#include <chrono>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Image.h"
#include "engine/scene/Touch.h"
#include "support/OffscreenGl.h"
#include "support/Sandbox.h"
#include "support/Waiting.h"

namespace engine {

class Node;

/// Lets a failed expectation show the channels.
void PrintTo(Color4 color, std::ostream* out);

}  // namespace engine

namespace support {

struct GameOptions {
    /// Rasterise, in an offscreen context. Without it everything runs, but there are no pixels.
    bool gl = false;
    /// The surface, in pixels.
    int width = 1280;
    int height = 720;
    /// A script error, in a callback too, fails the test. When this is off it goes to the log as in the game.
    bool failOnScriptError = true;
};

/// The application, launched in this process inside a sandbox with an empty first script. One per test.
///
///     support::Game game({.gl = true});
///     game.writePng("red.png", 8, 8, {255, 0, 0});
///     game.show("Sprite:create('red.png')");
///     EXPECT_EQ(game.pixel({1, 1}), (engine::Color4{255, 0, 0}));
class Game : public Sandbox {
public:
    /// `prepare` may change the sandbox before the launch.
    explicit Game(const GameOptions& options = {}, const std::function<void(const Sandbox&)>& prepare = {});

    /// Runs Lua statements; an error fails the test.
    void run(const std::string& code);
    /// Runs statements that are meant to fail, and gives the error's text: the empty text when there is none.
    std::string errorOf(const std::string& code);
    /// The value of a Lua expression: through `tostring`, as a number (else NaN), as a condition.
    std::string text(const std::string& expression);
    double number(const std::string& expression);
    bool holds(const std::string& expression);
    /// Runs a new scene, the global `scene`, with the node of this expression in it, and steps one frame.
    void show(const std::string& nodeExpression);
    /// The same for a node that the test has made, in a scene that scripts do not know.
    void show(engine::Node* node);

    /// Frames of 1/60 s.
    void step(int frames = 1);
    /// Steps until the condition holds; false when it does not within the limit, which is real time for threads' sake.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& condition, std::chrono::seconds limit = kPatience);
    [[nodiscard]] bool stepUntil(const std::string& luaCondition, std::chrono::seconds limit = kPatience);

    /// One finger, at a design point. No frame passes.
    void touch(engine::TouchPhase phase, engine::Point point, int finger = 0);
    /// One event of the fingers 0, 1 and so on.
    void touchAll(engine::TouchPhase phase, const std::vector<engine::Point>& points);
    void tap(engine::Point point);
    void drag(engine::Point from, engine::Point to);
    void type(const std::string& text);
    void backspace();

    /// The whole surface, drawn anew. Needs `gl`.
    engine::Image frame();
    /// The colour at a design point, in a frame or in the scene as it is now.
    static engine::Color4 pixel(const engine::Image& frame, engine::Point point);
    engine::Color4 pixel(engine::Point point) { return pixel(frame(), point); }

    /// Below the resource root.
    void writePng(const std::string& name, const engine::Image& image) const;
    void writePng(const std::string& name, int width, int height, engine::Color4 color) const;

private:
    std::optional<OffscreenGl> gl_;
};

}  // namespace support
