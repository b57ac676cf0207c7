// A version file. Its version goes into the settings, and the next start must find it there as it was.

#include <cmath>

#include "Fuzz.h"
#include "LuaCustom/update/VersionFile.h"
#include "engine/files/UserSettings.h"
#include "support/Sandbox.h"

using engine::UserSettings;

void fuzz::run(std::string_view input) {
    static const support::Sandbox sandbox;
    const VersionFile file = VersionFile::parse(input);
    require(std::isfinite(file.packageSize), "the size is a number");

    UserSettings* settings = UserSettings::getInstance();
    settings->setString("version", file.version);
    settings->flush();
    require(UserSettings().getString("version") == file.version, "the version outlasts the process");
}

std::vector<std::string> fuzz::seeds() {
    return {"1.0.2|2048", "版本 2\r\n", "<a b='c'>&amp;&#x31;</a>|-1.5e3"};
}

void fuzz::mutate(std::string& input, Random& random) {
    mutateBytes(input, random);
}
