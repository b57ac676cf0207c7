/*
 * Writes the generated files; the span and XML forms both end in the string_view form of
 * writeFile, which makes the folder first and stops the program through fail on an error.
 */
#include "content/Output.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

#include <tinyxml.h>

namespace sample {

void fail(const std::filesystem::path& path) {
    std::cerr << "Cannot make " << path << '\n';
    std::exit(EXIT_FAILURE);
}

void makeFolderOf(const std::filesystem::path& path) {
    std::error_code error;
    // A bare file name has no folder to make, and error then stays clear.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    if (error) fail(path);
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    makeFolderOf(path);
    // Flushing before the test brings buffered write errors to light.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) fail(path);
}

void writeFile(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    writeFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void writeXml(const std::filesystem::path& path, const TiXmlElement& root) {
    TiXmlPrinter printer;
    root.Accept(&printer);
    writeFile(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + printer.Str());
}

}  // namespace sample
