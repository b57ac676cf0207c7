#include "support/Game.h"

#include <cmath>
#include <cstdlib>

#include <GLES2/gl2.h>
#include <gtest/gtest.h>
#include <lua.hpp>

#include "LuaCustom/LuaCppGlobal.h"
#include "LuaCustom/update/CustomAssetsManager.h"
#include "NetUtils/JsonRequest.h"
#include "NetUtils/NormalRequest.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserSettings.h"
#include "engine/scene/Director.h"
#include "engine/script/ScriptHost.h"
#include "support/Pace.h"
#include "warcore.h"

void engine::PrintTo(Color4 color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

namespace support {
namespace {

using engine::Point;
using engine::TouchPhase;

lua_State* luaState() {
    return engine::ScriptHost::getInstance()->state();
}

std::string popText() {
    size_t length = 0;
    const char* bytes = lua_tolstring(luaState(), -1, &length);
    std::string text = bytes ? std::string(bytes, length) : luaL_typename(luaState(), -1);
    lua_pop(luaState(), 1);
    return text;
}

/// Leaves the code's result on the stack, or its error and false.
bool execute(const std::string& code) {
    return luaL_loadbuffer(luaState(), code.data(), code.size(), "=test") == LUA_OK &&
           lua_pcall(luaState(), 0, 1, 0) == LUA_OK;
}

int failTest(lua_State* state) {
    luaL_traceback(state, state, lua_tostring(state, 1), 1);
    ADD_FAILURE() << "script error: " << lua_tostring(state, -1);
    return 0;
}

/// The modules that the interpreter has before the game launches, so that a later test can require the others anew.
void noteTheFirstModules() {
    execute(
        "local first = {} for name in pairs(package.loaded) do first[name] = true end "
        "debug.getregistry().firstModules = first");
    lua_pop(luaState(), 1);
}

void forgetLaterModules() {
    execute(
        "local first = debug.getregistry().firstModules "
        "for name in pairs(package.loaded) do if not first[name] then package.loaded[name] = nil end end");
    lua_pop(luaState(), 1);
}

/// As a new process finds them: no login, no script function for background and foreground, and the sound switch
/// of the settings.
void forgetTheLogin() {
    auto* login = LuaCppGlobal::getInstance();
    login->setAccount({});
    login->setPlayerName({});
    login->setOnlyId(0);
    login->setHashKey(-1);
    login->setServerId(0);
    login->unregisterLuaScriptHandler();
    const bool soundSwitch = engine::UserSettings::getInstance()->getBool("SoundSwitch", true);
    if (login->getSoundSwitch() != soundSwitch) login->setSoundSwitch(soundSwitch);
}

/// Requests that failed wait at the front of their channel, and an update channel keeps the URL of its first check.
void forgetTheServers() {
    NormalRequest::getInstance()->clearPacketList();
    JsonRequest::getInstance()->clearPacketList();
    CustomAssetsManager::getInstance()->release();
}

warcore_finger fingerAt(int id, Point point) {
    const Point pixel = engine::View::getInstance()->toPixel(point);
    return {id, pixel.x, pixel.y};
}

}  // namespace

Game::Game(const GameOptions& options, const std::function<void(const Sandbox&)>& prepare) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (options.gl) gl_.emplace(options.width, options.height);
    // The interpreter is the process's: an earlier test's hook must not judge this one's errors.
    if (options.failOnScriptError) {
        lua_pushcfunction(luaState(), failTest);
    } else {
        lua_pushnil(luaState());
    }
    lua_setglobal(luaState(), "onScriptError");
    write("luaEnter/main.lua", "");
    if (prepare) prepare(*this);
    warcore_load(nullptr);
    auto* director = engine::Director::getInstance();
    if (!director->getView()) {
        noteTheFirstModules();
        warcore_surface_start(options.width, options.height);
        return;
    }
    // The game launches once a process: a later test takes over what the tests before it left, with its own surface
    // size, an empty scene and an engine that runs at its normal pace, and starts its first script as a launch does.
    warcore_surface_resize(options.width, options.height);
    resetPace();
    director->runScene(engine::Scene::create());
    forgetTheLogin();
    forgetTheServers();
    forgetLaterModules();
    engine::FileUtils::getInstance()->setSearchPaths({});
    engine::ScriptHost::getInstance()->runFile(engine::FileUtils::getInstance()->fullPath("luaEnter/main.lua"));
}

void Game::run(const std::string& code) {
    if (const std::string error = errorOf(code); !error.empty()) ADD_FAILURE() << error << "\nin: " << code;
}

std::string Game::errorOf(const std::string& code) {
    const bool succeeded = execute(code);
    const std::string result = popText();
    return succeeded ? "" : result;
}

std::string Game::text(const std::string& expression) {
    if (execute("return tostring((" + expression + "))")) return popText();
    ADD_FAILURE() << popText() << "\nin: " << expression;
    return {};
}

double Game::number(const std::string& expression) {
    const std::string exact = text("('%.17g'):format(tonumber((" + expression + ") or 'none') or 0 / 0)");
    return exact.empty() ? NAN : std::strtod(exact.c_str(), nullptr);
}

bool Game::holds(const std::string& expression) {
    return text("not not (" + expression + ")") == "true";
}

void Game::show(const std::string& nodeExpression) {
    run("scene = Scene:create(); scene:addChild((" + nodeExpression + ")); Director:getInstance():runScene(scene)");
    step();
}

void Game::show(engine::Node* node) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(node);
    engine::Director::getInstance()->runScene(scene);
    step();
}

void Game::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        warcore_frame(static_cast<float>(warcore_frame_interval()));
        if (gl_) glFlush();  // Frames would otherwise pile up in the driver.
    }
}

bool Game::stepUntil(const std::function<bool()>& condition, std::chrono::seconds limit) {
    // After a failure the condition may never come, and is not worth the whole wait.
    return repeatUntil([this] { step(); }, condition, testing::Test::HasFailure() ? std::chrono::seconds(1) : limit);
}

bool Game::stepUntil(const std::string& luaCondition, std::chrono::seconds limit) {
    return stepUntil([&] { return holds(luaCondition); }, limit);
}

void Game::touch(TouchPhase phase, Point point, int finger) {
    const warcore_finger event = fingerAt(finger, point);
    warcore_touch(static_cast<warcore_touch_phase>(phase), &event, 1);
}

void Game::touchAll(TouchPhase phase, const std::vector<Point>& points) {
    std::vector<warcore_finger> event;
    for (const Point point : points) event.push_back(fingerAt(static_cast<int>(event.size()), point));
    warcore_touch(static_cast<warcore_touch_phase>(phase), event.data(), static_cast<int>(event.size()));
}

void Game::tap(Point point) {
    touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
}

void Game::drag(Point from, Point to) {
    touch(TouchPhase::Began, from);
    touch(TouchPhase::Moved, to);
    touch(TouchPhase::Ended, to);
}

void Game::type(const std::string& text) {
    warcore_insert_text(text.c_str());
}

void Game::backspace() {
    warcore_delete_backward();
}

engine::Image Game::frame() {
    auto image = engine::Director::getInstance()->captureFrame();
    if (!image) ADD_FAILURE() << "there are no pixels without {.gl = true}";
    return std::move(image).value_or(engine::Image());
}

engine::Color4 Game::pixel(const engine::Image& frame, Point point) {
    // The pixel above and to the right of the point, as a rectangle holds its bottom left corner.
    const Point pixel = engine::View::getInstance()->toPixel(point + Point{0.01F, 0.01F});
    return frame.pixelAt(static_cast<int>(std::floor(pixel.x)), static_cast<int>(std::floor(pixel.y)));
}

void Game::writePng(const std::string& name, const engine::Image& image) const {
    write(name, "");
    EXPECT_TRUE(image.savePng(resources() + name)) << name;
}

void Game::writePng(const std::string& name, int width, int height, engine::Color4 color) const {
    engine::Image image{.width = width, .height = height, .pixels = {}};
    for (size_t i = 0; i < image.pixelCount(); ++i) {
        image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, color.a});
    }
    writePng(name, image);
}

}  // namespace support
