#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// Finds the game's files along the search paths. Main thread only; every folder that it gives ends in "/".
class FileUtils {
public:
    static FileUtils* getInstance();

    /// Also makes the root the only search path.
    void setResourceRoot(std::string_view folder);
    void setWritablePath(std::string_view folder);
    const std::string& getWritablePath() const { return writablePath_; }

    /// Relative folders count from the resource root, which comes last unless the list has it.
    /// A folder named twice keeps its first place. Forgets every path resolved so far.
    void setSearchPaths(const std::vector<std::string>& folders);
    /// The folder is searched before all others.
    void addSearchPath(const std::string& folder);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    /// The absolute path of the first match; the name as it came when it is absolute or nothing matches.
    std::string fullPath(const std::string& name);
    bool fileExists(const std::string& name);
    /// The whole file. Whether a missing one is an error is the caller's to say.
    std::optional<std::string> readFile(const std::string& name);

private:
    FileUtils();

    std::string resourceRoot_;
    std::string writablePath_;
    std::vector<std::string> searchPaths_;
    std::unordered_map<std::string, std::string> resolved_;
};

inline bool isAbsolutePath(std::string_view path) {
    return path.starts_with('/');
}

/// `name` in the folder of `file`.
std::string pathBeside(std::string_view file, std::string_view name);

/// Reads a regular file without a search. Any thread may call it.
std::optional<std::string> readFileAt(const std::string& path);

/// Writes beside the file and renames, so that after a crash it holds either the old or the new content.
bool writeFileAtomically(const std::string& path, std::string_view content);

}  // namespace engine
