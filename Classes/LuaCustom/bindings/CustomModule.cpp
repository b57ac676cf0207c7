#include "LuaCustom/bindings/CustomModule.h"

#include <array>

#include <lua.hpp>

#include "engine/bindings/EngineBindings.h"
#include "engine/script/ClassTables.h"

void openCustomPackages(lua_State* state);

namespace {

constexpr std::array kTypeNames{
    // The module's classes.
    "CJsonParse", "MD5", "ByteBuffer", "FightingLayer", "FightingListener", "FightingLuaMenuLayer", "CustomMenu",
    "CustomLabelTTF", "CustomAssetsManager", "GraySprite", "LuaCppGlobal", "LuaTextField", "CustomClippingLayer",
    "ToolsForLua", "SkillBaseAction", "TextureRectAction",
    // Types that scripts only receive.
    "Phalanx", "PhalanxListener", "UpdateDownloaderDelegate",
    // The engine's.
    "Layer", "Menu", "MenuItem", "Node", "IntervalAction", "Rect", "Size", "Point", "Object", "Texture", "Sprite",
    "Label", "TextField", "Color3", "FontDefinition", "TextAlignment",
    // Plain values that count as object types, so no script can pass one: a call falls through to an earlier overload.
    "size_t", "BYTE", "DWORD", "int64", "byte", "const", "vector<string>", "ifstream"};

}  // namespace

int tolua_Custom_open(lua_State* state) {
    engine::openEngineBindings(state);
    for (const char* name : kTypeNames) engine::glue::declareType(state, name);
    openCustomPackages(state);
    return 1;
}

int luaopen_Custom(lua_State* state) {
    lua_pushboolean(state, true);  // The one result, for `require`.
    return tolua_Custom_open(state);
}
