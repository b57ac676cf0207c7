/*
 * Builds the update server's files in memory: a generated Lua table and a fixed notice are zipped,
 * and each archive is stored beside a text that gives its version and size.
 */
#include "server/Updates.h"

#include <sstream>

#include "content/Battle.h"
#include "server/Zip.h"

namespace sample {
namespace {

constexpr const char* kNotice =
    R"({"text": "The red army holds the city beyond the river. Your generals are waiting."})";

/// The module "game.stage".
std::string stageScript() {
    std::ostringstream script;
    script << "return {name = 'The River Gate', id = " << kSceneId << ", map = " << kMapId
           << ", frames = " << kFrameCount << ", preview = 'map/field.png', armies = {";
    // The inner tables and the numbers in them end in commas, which Lua allows after a last
    // element.
    for (const Army& army : kArmies) {
        script << '{';
        for (const General& general : army) script << general.id << ',';
        script << "},";
    }
    script << "}}\n";
    return script.str();
}

}  // namespace

std::map<std::string, std::string> updateFiles() {
    std::map<std::string, std::string> files;
    const auto publish = [&](const std::string& channel, const std::string& package) {
        // Clients install any version that differs from theirs, so one taken from the content is never stale.
        const std::string version = channel + std::to_string(std::hash<std::string>()(package));
        // With a hash of 42 and 900 bytes, channel "l" gets "l_version.txt" holding "l42|900", and
        // the package is "l42.zip".
        files[channel + "_version.txt"] = version + '|' + std::to_string(package.size());
        files[version + ".zip"] = package;
    };
    publish("l", zip({{"game/"}, {"game/stage.lua", stageScript()}}));
    publish("s", zip({{"notice.json", kNotice}}));
    return files;
}

}  // namespace sample
