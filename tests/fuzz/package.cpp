// An update package. An input that is no ZIP archive lists entries, each a name, a line break and the content; they are
// archived here, so that any name arrives with the right checksums.

#include <filesystem>
#include <fstream>

#include "Fuzz.h"
#include "LuaCustom/update/UpdatePackage.h"
#include "server/Zip.h"
#include "support/Sandbox.h"

namespace fs = std::filesystem;

namespace {

std::string archiveOf(std::string_view list) {
    std::vector<sample::ZipEntry> entries;
    for (const std::string& entry : fuzz::split(list, fuzz::kPartEnd)) {
        const size_t nameEnd = entry.find('\n');
        entries.push_back({entry.substr(0, nameEnd), entry.substr(nameEnd + 1), entry.size() % 2 == 0});
    }
    return sample::zip(entries);
}

}  // namespace

void fuzz::run(std::string_view input) {
    const support::Sandbox sandbox;
    const std::string folder = sandbox.data() + "update/";
    fs::create_directory(folder);
    sandbox.write("package.zip", input.starts_with("PK") ? input : archiveOf(input));
    const std::string package = sandbox.resources() + "package.zip";

    unpackPackage(package, folder);

    require(std::distance(fs::directory_iterator(sandbox.data()), {}) == 1, "nothing is written outside the folder");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        require(!entry.is_symlink(), "no link is made");
    }
    require(!fs::exists(draftPathFor(package)) && !fs::exists(replacedPathFor(package)), "nothing is left beside it");
}

std::vector<std::string> fuzz::seeds() {
    const std::string files = "a/\n\fa/b/\n\fa/b/c.lua\nreturn 1\fd\n" + std::string(100, 'd');
    const std::string escape = "a/\n\fa/./../e\nf";
    return {files, escape, archiveOf(files), archiveOf(escape)};
}

void fuzz::mutate(std::string& input, Random& random) {
    mutateBytes(input, random);
}
