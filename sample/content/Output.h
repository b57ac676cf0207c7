#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

class TiXmlElement;

// Paths count from the resource root, which is the generator's working folder. Whatever cannot be written ends the
// program, and with it the build.
namespace sample {

[[noreturn]] void fail(const std::filesystem::path& path);

/// Makes the folder that is to hold the file.
void makeFolderOf(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, std::string_view bytes);
void writeFile(const std::filesystem::path& path, std::span<const uint8_t> bytes);
void writeXml(const std::filesystem::path& path, const TiXmlElement& root);

}  // namespace sample
