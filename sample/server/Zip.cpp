/*
 * Packs entries through a temporary file, because minizip writes to a path, and returns the file's
 * bytes.
 */
#include "server/Zip.h"

#include <cstdio>
#include <filesystem>

#include <minizip/zip.h>
#include <unistd.h>

#include "engine/files/FileUtils.h"

namespace sample {

std::string zip(const std::vector<ZipEntry>& entries) {
    std::error_code ignored;
    std::string path = std::filesystem::temp_directory_path(ignored) / "warcore-zip-XXXXXX";
    // Replaces the X's within `path` itself, so the string must be writable.
    const int file = mkstemp(path.data());
    if (file < 0) return {};
    close(file);

    zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const ZipEntry& entry : entries) {
        // Without file info minizip stores a zero date, so equal entries give equal bytes.
        zipOpenNewFileInZip(archive, entry.name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr,
                            entry.deflated ? Z_DEFLATED : 0, Z_BEST_SPEED);
        zipWriteInFileInZip(archive, entry.content.data(), static_cast<unsigned>(entry.content.size()));
        zipCloseFileInZip(archive);
    }
    // Closing writes the central directory, so the file is read only afterwards.
    std::string bytes = zipClose(archive, nullptr) == ZIP_OK ? engine::readFileAt(path).value_or("") : "";
    std::remove(path.c_str());
    return bytes;
}

}  // namespace sample
