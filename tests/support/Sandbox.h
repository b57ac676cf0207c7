#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// A temporary resource root and writable path, installed in the file utilities and deleted afterwards, with the
/// settings that the new writable path holds.
class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    /// Both end in "/".
    std::string resources() const { return root_ + "/resources/"; }
    std::string data() const { return root_ + "/data/"; }

    /// Writes a file below the resource root, making its folders.
    void write(const std::string& name, std::string_view content) const;

private:
    std::string root_;
    /// A test may work inside the sandbox; the next one starts where this one did.
    std::filesystem::path workingFolder_ = std::filesystem::current_path();
};

/// Collects every line of the log in place of stderr.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    std::vector<std::string> lines() const;
    std::vector<std::string> errors() const;
    /// The number of lines that contain the text.
    int count(std::string_view text) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
};

}  // namespace support
