#pragma once

#include <map>
#include <string>

namespace sample {

/// What the update server offers, by file name: a version file and a package for each of the two channels.
std::map<std::string, std::string> updateFiles();

}  // namespace sample
