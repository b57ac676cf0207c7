/*
 * Loads the settings file into a map once, on construction; the getters and setters then work on
 * the map alone. A change reaches the disk with the next flush(), which rewrites the whole file
 * from the map.
 */
#include "engine/files/UserSettings.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Xml.h"

namespace engine {
namespace {

constexpr const char* kFileName = "settings.xml";

}  // namespace

UserSettings* UserSettings::getInstance() {
    static auto* instance = new UserSettings;
    return instance;
}

// The path is fixed here, so the writable path must be set before the first getInstance().
UserSettings::UserSettings() : path_(FileUtils::getInstance()->getWritablePath() + kFileName) {
    auto text = readFileAt(path_);
    if (!text) return;

    // Values are bytes of any encoding, and must come back as they went in.
    const ParsedXml xml = parseXml(std::move(*text), TIXML_ENCODING_LEGACY);
    if (!xml.root()) {
        LOG_ERROR("ignoring the damaged settings in %s: %s", path_.c_str(), xml.error.c_str());
        // The map stays empty, and the next successful flush() replaces the damaged file.
        return;
    }
    for (auto* setting = xml.root()->FirstChildElement(); setting; setting = setting->NextSiblingElement()) {
        const char* key = setting->Attribute("key");
        const char* value = setting->Attribute("value");
        // A setting that lacks either attribute is skipped; of two with the same key, the later
        // one wins.
        if (key && value) values_[key] = value;
    }
}

bool UserSettings::getBool(const std::string& key, bool fallback) const {
    // The fallback serves missing keys alone: a stored value other than "true" reads as false.
    return values_.contains(key) ? values_.at(key) == "true" : fallback;
}

void UserSettings::setBool(const std::string& key, bool value) {
    values_[key] = value ? "true" : "false";
}

std::string UserSettings::getString(const std::string& key, const std::string& fallback) const {
    return values_.contains(key) ? values_.at(key) : fallback;
}

void UserSettings::setString(const std::string& key, const std::string& value) {
    values_[key] = value;
}

bool UserSettings::flush() {
    TiXmlElement root("settings");
    for (const auto& [key, value] : values_) {
        TiXmlElement setting("setting");
        setting.SetAttribute("key", key);
        setting.SetAttribute("value", value);
        // Inserts a copy, so the local element may end with each turn of the loop.
        root.InsertEndChild(setting);
    }
    TiXmlPrinter printer;
    root.Accept(&printer);
    if (writeFileAtomically(path_, printer.Str())) return true;
    LOG_ERROR("cannot write the settings to %s", path_.c_str());
    return false;
}

}  // namespace engine
