/*
 * Redirects process-wide state for the life of an object: one class points the file utilities and
 * settings at a fresh folder tree, the other sends the log into memory. The collected lines are
 * guarded by one mutex, so other threads may log while a test reads.
 */
#include "support/Sandbox.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserSettings.h"

namespace fs = std::filesystem;

namespace support {

Sandbox::Sandbox() : root_(fs::temp_directory_path() / "warcore-test-XXXXXX") {
    // mkdtemp fills in the six X's in place, so `root_` holds its real name only from here on;
    // resources() and data() build on it.
    if (!mkdtemp(root_.data())) std::abort();
    fs::create_directory(resources());
    fs::create_directory(data());
    engine::FileUtils::getInstance()->setResourceRoot(resources());
    engine::FileUtils::getInstance()->setWritablePath(data());
    // The settings are read once a process, from the writable path of that time: read them again from this one.
    *engine::UserSettings::getInstance() = engine::UserSettings();
}

Sandbox::~Sandbox() {
    std::error_code ignored;
    // Leaves the sandbox before it is deleted. The error-code overloads keep the destructor from
    // throwing.
    fs::current_path(workingFolder_, ignored);
    fs::remove_all(root_, ignored);
}

void Sandbox::write(const std::string& name, std::string_view content) const {
    const fs::path path = resources() + name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

LogCapture::LogCapture() {
    engine::Log::setSink([this](engine::LogLevel level, std::string_view line) {
        const std::lock_guard lock(mutex_);
        lines_.emplace_back(line);
        if (level == engine::LogLevel::Error) errors_.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    engine::Log::setSink({});
}

std::vector<std::string> LogCapture::lines() const {
    const std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<std::string> LogCapture::errors() const {
    const std::lock_guard lock(mutex_);
    return errors_;
}

int LogCapture::count(std::string_view text) const {
    const auto contains = [&](const std::string& line) { return line.find(text) != std::string::npos; };
    // lines() takes the lock and returns a copy; locking here as well would lock the mutex twice.
    return static_cast<int>(std::ranges::count_if(lines(), contains));
}

void LogCapture::clear() {
    const std::lock_guard lock(mutex_);
    lines_.clear();
    errors_.clear();
}

}  // namespace support
