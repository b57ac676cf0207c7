/*
 * Holds the login values in one process-wide object, keeps the sound switch in UserSettings, and
 * passes background and foreground events to the script function registered last.
 */
#include "LuaCustom/LuaCppGlobal.h"

#include "engine/base/Log.h"
#include "engine/files/UserSettings.h"
#include "engine/script/ScriptFunction.h"

namespace {

constexpr const char* kSoundSwitchKey = "SoundSwitch";
constexpr int32_t kHighestServerId = 1000;

}  // namespace

LuaCppGlobal* LuaCppGlobal::getInstance() {
    // Created on first use and never deleted, so it stays usable while static objects are
    // destroyed at exit.
    static auto* instance = new LuaCppGlobal;
    return instance;
}

// Sound counts as on until a choice has been saved.
LuaCppGlobal::LuaCppGlobal()
    : soundSwitch_(engine::UserSettings::getInstance()->getBool(kSoundSwitchKey, true)),
      handler_(std::make_unique<engine::ScriptFunction>()) {}

// Defined here because unique_ptr needs the complete ScriptFunction to delete it.
LuaCppGlobal::~LuaCppGlobal() = default;

int32_t LuaCppGlobal::getServerId() const {
    LOG_INFO("getServerId: %d", serverId_);
    return serverId_;
}

void LuaCppGlobal::setServerId(int32_t id) {
    LOG_INFO("setServerId: %d", id);
    if (id > kHighestServerId || id < 0) LOG_INFO("serverId > 1000 || serverId < 0");
    serverId_ = id;
}

void LuaCppGlobal::setSoundSwitch(bool on) {
    soundSwitch_ = on;
    auto* settings = engine::UserSettings::getInstance();
    settings->setBool(kSoundSwitchKey, on);
    // Flushed at once, so the choice does not wait for a later save.
    settings->flush();
}

void LuaCppGlobal::registerLuaScriptHandler(int reference) {
    *handler_ = engine::ScriptFunction(reference);
}

void LuaCppGlobal::unregisterLuaScriptHandler() {
    *handler_ = {};
}

void LuaCppGlobal::notifyEnterBackground() const {
    (*handler_)("applicationDidEnterBackground");
}

void LuaCppGlobal::notifyEnterForeground() const {
    (*handler_)("applicationWillEnterForeground");
}
