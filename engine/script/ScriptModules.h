#pragma once

struct lua_State;

namespace engine {

/// Lets scripts require "cjson".
void openScriptExtensions(lua_State* state);

/// The global table `xml`, also the modules "xml" and "LuaXML". An element is a table with its tag at index 0, its
/// attributes under their names and its children, elements or texts, from index 1.
///
///     xml.load(file), xml.eval(text)     the root element; an error for a missing file or a broken text
///     xml.new([table or tag])            an element, which has the functions below as methods
///     xml.tag(element [, tag])           gets or sets the tag
///     xml.append(element, tag)           a new last child
///     xml.find(element, tag, key, value) the first match, depth first; an empty or nil tag or key matches anything
///     xml.str(element), xml.save(element, path)
///     xml.encode(text)                   the text with XML's special characters escaped
void openXmlModule(lua_State* state);

/// The global table `PlatformBridge`. `callStaticMethod(class, method, arguments, signature)` gives true and the
/// result, or false and an error code. A desktop has no platform classes, so every call gives false, -3 (not found).
void openPlatformBridge(lua_State* state);
/// The virtual machine that holds the platform's classes, as the shell handed it over; null on a desktop.
void*& platformMachine();

}  // namespace engine
