/*
 * Builds the script's `xml` table from two halves that share one metatable. In C++, `load` and
 * `eval` parse a text and `pushElement` copies the resulting tree into nested Lua tables. The
 * embedded Lua chunk adds the functions that create, search, change and write such tables.
 * `openXmlModule` joins the halves by running the chunk with the module and the metatable as its
 * arguments.
 */
#include <string_view>

#include <lua.hpp>

#include "engine/files/FileUtils.h"
#include "engine/files/Xml.h"
#include "engine/script/ScriptModules.h"

namespace engine {
namespace {

// The registry name under which `openXmlModule` creates the metatable and `pushElement` finds it.
// Under a name that was never created, elements would get no metatable and so no methods.
constexpr const char* kElementType = "xml.element";

/// The functions that only walk tables. The chunk receives the module and the elements' metatable.
constexpr std::string_view kTableFunctions = R"lua(
local xml, element = ...
local escapes = {["&"] = "&amp;", ["<"] = "&lt;", [">"] = "&gt;", ['"'] = "&quot;", ["'"] = "&apos;"}

function xml.encode(text)
    return (tostring(text):gsub("[&<>\"']", escapes))
end

function xml.new(from)
    return setmetatable(type(from) == "table" and from or {[0] = from}, element)
end

function xml.tag(node, tag)
    if type(node) ~= "table" then return end
    if tag == nil then return node[0] end
    node[0] = tag
end

function xml.append(node, tag)
    if type(node) ~= "table" then return end
    node[#node + 1] = xml.new(tag)
    return node[#node]
end

function xml.find(node, tag, key, value)
    if type(node) ~= "table" then return end
    if (not tag or tag == "" or node[0] == tag) and (not key or key == "" or rawget(node, key) == value) then
        return xml.new(node)
    end
    for _, child in ipairs(node) do
        local found = xml.find(child, tag, key, value)
        if found then return found end
    end
end

function xml.str(node, depth)
    depth = depth or 0
    local indent = ("  "):rep(depth)
    if type(node) ~= "table" then return indent .. xml.encode(node) .. "\n" end

    local attributes, children = {}, {}
    for key, value in pairs(node) do
        if type(key) == "string" then attributes[#attributes + 1] = " " .. key .. '="' .. xml.encode(value) .. '"' end
    end
    table.sort(attributes)
    for index, child in ipairs(node) do children[index] = xml.str(child, depth + 1) end

    local tag = node[0] or "table"
    local open, close = indent .. "<" .. tag .. table.concat(attributes), "</" .. tag .. ">\n"
    if #children == 0 then return open .. " />\n" end
    if #children == 1 and type(node[1]) ~= "table" then return open .. ">" .. xml.encode(node[1]) .. close end
    return open .. ">\n" .. table.concat(children) .. indent .. close
end

function xml.save(node, path)
    local text = '<?xml version="1.0" encoding="UTF-8"?>\n' .. xml.str(node)
    local file = assert(io.open(path, "wb"))
    assert(file:write(text))
    assert(file:close())
end

element.__index = xml
element.__tostring = xml.str
)lua";

void pushElement(lua_State* state, const TiXmlElement& element) {
    // The recursion keeps each ancestor's table on the stack, so every level reserves its own
    // slots; running out becomes a Lua error.
    luaL_checkstack(state, LUA_MINSTACK, "the XML is nested too deeply");
    lua_newtable(state);
    lua_pushstring(state, element.Value());
    // Index 0 lies outside what `#` and `ipairs` cover, so the tag never counts as a child.
    lua_rawseti(state, -2, 0);
    for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
        lua_pushstring(state, attribute->Value());
        lua_setfield(state, -2, attribute->Name());
    }
    int count = 0;
    for (const TiXmlNode* child = element.FirstChild(); child; child = child->NextSibling()) {
        if (child->ToElement()) {
            pushElement(state, *child->ToElement());
        } else if (child->ToText()) {
            lua_pushstring(state, child->Value());
        } else {
            // Other nodes, such as comments, are skipped before `count` moves. In `<a>x<!-- c
            // --><b/></a>` the text gets index 1 and `b` index 2; a gap would end `ipairs` early
            // and hide the later children.
            continue;
        }
        lua_rawseti(state, -2, ++count);
    }
    luaL_setmetatable(state, kElementType);
}

int pushRoot(lua_State* state, std::string text) {
    // Lua copies each string it is given, so the finished tables need nothing from `parsed` once
    // this returns.
    const ParsedXml parsed = parseXml(std::move(text));
    if (!parsed.root())
        return luaL_error(state, "broken XML: %s", parsed.document ? "no element" : parsed.error.c_str());
    pushElement(state, *parsed.root());
    return 1;
}

int eval(lua_State* state) {
    return pushRoot(state, luaL_checkstring(state, 1));
}

int load(lua_State* state) {
    const char* name = luaL_checkstring(state, 1);
    auto text = FileUtils::getInstance()->readFile(name);
    if (!text) return luaL_error(state, "cannot read the XML file '%s'", name);
    return pushRoot(state, std::move(*text));
}

}  // namespace

void openXmlModule(lua_State* state) {
    constexpr luaL_Reg kFunctions[] = {{"eval", eval}, {"load", load}, {}};
    // The chunk is loaded first so that it lies beneath the module and the metatable, which are
    // pushed later and become its two arguments in that order.
    luaL_loadbuffer(state, kTableFunctions.data(), kTableFunctions.size(), "=xml");
    luaL_register(state, "xml", kFunctions);
    // `luaL_register` has already entered the module here as "xml"; this adds a second name for
    // the same table, so `require` gives the same module for both.
    lua_getfield(state, LUA_REGISTRYINDEX, "_LOADED");
    lua_pushvalue(state, -2);
    lua_setfield(state, -2, "LuaXML");
    lua_pop(state, 1);
    luaL_newmetatable(state, kElementType);
    // Consumes the chunk and both arguments, which leaves the stack as it was.
    lua_call(state, 2, 0);
}

}  // namespace engine
