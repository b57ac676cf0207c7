#pragma once

#include "LuaCustom/LuaCppGlobal.h"
#include "fight/driver/CSupFightManager.h"

/// The scene's one door to the simulation.
inline CSupFightManager& simulation() {
    return FightSingleton<CSupFightManager>::getMe();
}

/// The player in whose name the scene gives its orders.
inline int32_t localPlayerId() {
    return static_cast<int32_t>(LuaCppGlobal::getInstance()->getOnlyId());
}
