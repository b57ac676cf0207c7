/*
 * Builds a ZIP archive through a temporary file, as minizip writes to a path, and returns its
 * bytes; a second helper alters such bytes to damage them.
 */
#include "update/Zip.h"

#include <cstdio>
#include <filesystem>

#include <minizip/zip.h>
#include <unistd.h>

#include "engine/files/FileUtils.h"

namespace support {

std::string zip(const std::vector<ZipEntry>& entries) {
    std::string path = std::filesystem::temp_directory_path() / "warcore-zip-XXXXXX";
    // mkstemp() creates the file and puts its name in place of the Xs; the descriptor is not
    // needed, since zipOpen() takes the path.
    close(mkstemp(path.data()));
    zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const ZipEntry& entry : entries) {
        zipOpenNewFileInZip(archive, entry.name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr,
                            entry.deflated ? Z_DEFLATED : 0, Z_BEST_SPEED);
        zipWriteInFileInZip(archive, entry.content.data(), static_cast<unsigned>(entry.content.size()));
        zipCloseFileInZip(archive);
    }
    // Closing writes the directory at the archive's end, so the file is read only afterwards.
    zipClose(archive, nullptr);
    std::string bytes = engine::readFileAt(path).value();
    std::remove(path.c_str());
    return bytes;
}

std::string tampered(std::string bytes, const std::string& from, const std::string& to) {
    // `from` must occur: otherwise find() gives npos and replace() throws std::out_of_range.
    return bytes.replace(bytes.find(from), from.size(), to);
}

}  // namespace support
