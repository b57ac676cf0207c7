/*
 * Drives the loading of a table: initConfig fetches the text, loadXml parses it and checks its
 * shape, and the subclass's readRows takes the rows from the root.
 */
#include "config/BaseConfig.h"

#include "engine/base/Log.h"
#include "engine/files/Xml.h"
#include "tools/ToolsForLua.h"

bool BaseConfig::initConfig() {
    std::optional<std::string> text = ToolsForLua::getData(fileName_);
    return text ? loadXml(std::move(*text)) : fail("the file cannot be read");
}

bool BaseConfig::loadXml(std::string text) {
    const engine::ParsedXml xml = engine::parseXml(std::move(text));
    if (!xml.document) return fail(xml.error.c_str());
    if (!xml.root()) return fail("no root element");
    if (needsSheet() && !xml.root()->FirstChildElement()) return fail("no sheet");
    readRows(*xml.root());
    return true;
}

bool BaseConfig::fail(const char* reason) {
    LOG_ERROR("Cannot load %s: %s", fileName_, reason);
    // An element without attributes or children makes the subclass replace its rows by none, so a
    // failed reload does not leave the old ones.
    readRows(TiXmlElement("empty"));
    return false;
}
