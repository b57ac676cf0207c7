#pragma once

#include <map>
#include <string>

namespace engine {

/// The few values that outlast the process, kept in one file under the writable path. Main thread only.
class UserSettings {
public:
    /// Reads the file on first use.
    static UserSettings* getInstance();
    /// What the file holds now, as the next start will find it.
    UserSettings();

    bool getBool(const std::string& key, bool fallback = false) const;
    void setBool(const std::string& key, bool value);
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    void setString(const std::string& key, const std::string& value);

    /// Writes the file atomically; false, with an error line, when that fails.
    bool flush();

private:
    std::string path_;
    std::map<std::string, std::string> values_;
};

}  // namespace engine
