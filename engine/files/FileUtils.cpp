/*
 * Turns file names into absolute paths by trying each search folder in order, and reads or writes
 * whole files. Folders are stored with a closing slash, so a candidate is simply folder plus name.
 * fullPath() remembers its hits in resolved_, and every change of the root or the search paths
 * goes through setSearchPaths(), which clears them. The free functions at the end use none of this
 * state.
 */
#include "engine/files/FileUtils.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/base/Log.h"
#include "engine/files/FileDraft.h"

namespace engine {
namespace {

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

std::string withSlash(std::string folder) {
    if (!folder.ends_with('/')) folder += '/';
    return folder;
}

std::string absoluteFolder(std::string_view folder) {
    std::error_code ignored;
    // With /game as the working directory, "./data/../res" becomes "/game/res/". This works on the
    // text alone and does not follow symbolic links.
    return withSlash(std::filesystem::absolute(folder, ignored).lexically_normal());
}

bool isRegularFile(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static auto* instance = new FileUtils;
    return instance;
}

FileUtils::FileUtils() {
    setResourceRoot(".");
    setWritablePath(".");
}

void FileUtils::setResourceRoot(std::string_view folder) {
    resourceRoot_ = absoluteFolder(folder);
    setSearchPaths({});
}

void FileUtils::setWritablePath(std::string_view folder) {
    writablePath_ = absoluteFolder(folder);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& folders) {
    // Built aside, because the argument may be the current list itself.
    std::vector<std::string> paths;
    const auto append = [&](const std::string& folder) {
        std::string path = withSlash(isAbsolutePath(folder) ? folder : resourceRoot_ + folder);
        // Compared as text: "maps" and "maps/" are one folder here, "maps" and "./maps" are two.
        if (std::ranges::find(paths, path) == paths.end()) paths.push_back(std::move(path));
    };
    std::ranges::for_each(folders, append);
    append(resourceRoot_);
    searchPaths_ = std::move(paths);
    resolved_.clear();
}

void FileUtils::addSearchPath(const std::string& folder) {
    // The copy already holds the resource root, which so keeps its place. A folder that is in the
    // list moves to the front, as its first mention wins.
    std::vector<std::string> folders = searchPaths_;
    folders.insert(folders.begin(), folder);
    setSearchPaths(folders);
}

std::string FileUtils::fullPath(const std::string& name) {
    if (isAbsolutePath(name)) return name;
    // A remembered hit is not checked on disk again. Misses are not remembered, so a file that is
    // created later can still be found.
    if (const auto known = resolved_.find(name); known != resolved_.end()) return known->second;
    for (const std::string& folder : searchPaths_) {
        if (std::string path = folder + name; isRegularFile(path)) return resolved_[name] = std::move(path);
    }
    return name;
}

bool FileUtils::fileExists(const std::string& name) {
    const std::string path = fullPath(name);
    // A relative result means that nothing matched; testing it anyway would look in the working
    // directory.
    return isAbsolutePath(path) && isRegularFile(path);
}

std::optional<std::string> FileUtils::readFile(const std::string& name) {
    const std::string path = fullPath(name);
    auto content = isAbsolutePath(path) ? readFileAt(path) : std::nullopt;
    if (!content) LOG_INFO("cannot read the file %s", name.c_str());
    return content;
}

std::string pathBeside(std::string_view file, std::string_view name) {
    // Without a slash, rfind() gives npos, and adding 1 wraps to 0, so the name comes back alone.
    // "ui/menu.xml" and "a.png" give "ui/a.png".
    return std::string(file.substr(0, file.rfind('/') + 1)).append(name);
}

std::optional<std::string> readFileAt(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    const File file(error ? nullptr : std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;

    std::string content(size, '\0');
    // A file that has shrunk since it was measured counts as unreadable, rather than coming back
    // padded with zeros.
    if (std::fread(content.data(), 1, size, file.get()) != size) return std::nullopt;
    return content;
}

bool writeFileAtomically(const std::string& path, std::string_view content) {
    FileDraft draft(path);
    return draft.write(content) && draft.commit();
}

}  // namespace engine
