/*
 * Brings the engine up, hands control to the first Lua script, and halts and revives the game as
 * it leaves and regains the foreground. Launch goes in order: view, timing and image settings,
 * then the script modules, then the script itself. The two later callbacks mirror each other,
 * except that the way back asks `LuaCppGlobal` whether sound is switched on.
 */
#include "Application.h"

#include "LuaCustom/LuaCppGlobal.h"
#include "LuaCustom/bindings/CustomModule.h"
#include "engine/audio/Audio.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/script/ScriptHost.h"
#include "engine/script/ScriptModules.h"

using engine::Audio;
using engine::Director;

namespace {

constexpr engine::Size kDesignResolution{1280, 720};
constexpr double kFrameInterval = 1.0 / 60;
constexpr const char* kFirstScript = "luaEnter/main.lua";

void openScriptModules(lua_State* state) {
    tolua_Custom_open(state);
    engine::openScriptExtensions(state);
    engine::openXmlModule(state);
    engine::openPlatformBridge(state);
}

}  // namespace

bool Application::didFinishLaunching() {
    auto* view = engine::View::getInstance();
    Director::getInstance()->setView(view);
    view->setDesignResolution(kDesignResolution);
    Director::getInstance()->setFrameInterval(kFrameInterval);
    engine::Image::setPvrPremultiplied(false);

    auto* scripts = engine::ScriptHost::getInstance();
    // The modules must be in the Lua state before the first script runs, since it may use them
    // from its first line.
    openScriptModules(scripts->state());
    engine::FileUtils::getInstance()->setSearchPaths({});
    // By its full path, so that an error in it names the file that was run.
    scripts->runFile(engine::FileUtils::getInstance()->fullPath(kFirstScript));
    return true;
}

void Application::didEnterBackground() {
    Director::getInstance()->pause();
    Director::getInstance()->stopAnimation();
    Audio::getInstance()->pauseBackgroundMusic();
    Audio::getInstance()->pauseAllEffects();
    LuaCppGlobal::getInstance()->notifyEnterBackground();
}

void Application::willEnterForeground() {
    Director::getInstance()->resume();
    Director::getInstance()->startAnimation();
    // Pausing is unconditional, resuming is not: with the switch off, music and effects stay
    // paused after the return.
    if (LuaCppGlobal::getInstance()->getSoundSwitch()) {
        Audio::getInstance()->resumeBackgroundMusic();
        Audio::getInstance()->resumeAllEffects();
    }
    LuaCppGlobal::getInstance()->notifyEnterForeground();
}
