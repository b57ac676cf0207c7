#include "LuaCustom/update/UpdatePackage.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

#include <minizip/unzip.h>
#include <sys/stat.h>

#include "engine/base/Log.h"
#include "engine/files/FileDraft.h"
#include "engine/files/FileUtils.h"

namespace {

constexpr size_t kLongestName = 512;
constexpr size_t kPieceSize = 8192;
constexpr mode_t kFolderMode = 0777;

struct Entry {
    std::string name;
    uint64_t size;
};

bool staysInFolder(const std::string& name) {
    return !name.empty() && !engine::isAbsolutePath(name) && name.find('\0') == std::string::npos &&
           ('/' + name + '/').find("/../") == std::string::npos;
}

bool isFolder(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

/// Walks through an open archive.
class Unpacker {
public:
    Unpacker(unzFile archive, const std::string& packagePath, std::string folder)
        : archive_(archive), folder_(std::move(folder)), draftPath_(draftPathFor(packagePath, folder_)) {}

    UnpackResult unpack(uint64_t entryCount) {
        for (uint64_t index = 0; index < entryCount; ++index) {
            if (index > 0 && unzGoToNextFile(archive_) != UNZ_OK) {
                LOG_ERROR("can not read next file");
                return UnpackResult::BadPackage;
            }
            const auto entry = currentEntry();
            if (!entry) {
                LOG_ERROR("can not read file info");
                return UnpackResult::BadPackage;
            }
            const UnpackResult result = entry->name.ends_with('/') ? makeFolder(*entry) : extractFile(*entry);
            if (result != UnpackResult::Done) return result;
        }
        return UnpackResult::Done;
    }

private:
    std::optional<Entry> currentEntry() {
        unz_file_info64 info{};
        std::array<char, kLongestName> name{};
        if (unzGetCurrentFileInfo64(archive_, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK ||
            info.size_filename > name.size()) {
            return std::nullopt;
        }
        Entry entry{std::string(name.data(), info.size_filename), info.uncompressed_size};
        return staysInFolder(entry.name) ? std::optional(std::move(entry)) : std::nullopt;
    }

    UnpackResult makeFolder(const Entry& entry) const {
        const std::string path = folder_ + entry.name;
        // The mode is set afterwards, because the file-creation mask belongs to every thread of the process.
        if (mkdir(path.c_str(), kFolderMode) == 0) chmod(path.c_str(), kFolderMode);
        if (isFolder(path)) return UnpackResult::Done;
        LOG_ERROR("can not create directory %s", path.c_str());
        return blameForUncreatable(path.substr(0, path.size() - 1));
    }

    UnpackResult extractFile(const Entry& entry) {
        if (unzOpenCurrentFile(archive_) != UNZ_OK) {
            LOG_ERROR("can not open file %s", entry.name.c_str());
            return UnpackResult::BadPackage;
        }
        const std::string path = folder_ + entry.name;
        engine::FileDraft file(path, draftPath_);
        if (const int code = copyAndClose(entry, file); code != UNZ_OK) {
            LOG_ERROR("can not read zip file %s, error code is %d", entry.name.c_str(), code);
            return UnpackResult::BadPackage;
        }
        if (file.commit()) return UnpackResult::Done;
        LOG_ERROR("can not open destination file %s", path.c_str());
        return blameForUncreatable(path);
    }

    /// Gives the archive's code; a failed write shows in the file.
    int copyAndClose(const Entry& entry, engine::FileDraft& file) {
        std::array<char, kPieceSize> piece{};
        uint64_t copied = 0;
        while (const int count = unzReadCurrentFile(archive_, piece.data(), piece.size())) {
            if (count < 0) return count;
            if (!file.write({piece.data(), static_cast<size_t>(count)})) return UNZ_OK;
            copied += count;
        }
        // Closing compares the checksum, but only of an entry that was read to its declared size.
        return copied == entry.size ? unzCloseCurrentFile(archive_) : UNZ_BADZIPFILE;
    }

    /// A folder that is not there is one that the package has failed to list.
    static UnpackResult blameForUncreatable(const std::string& path) {
        return isFolder(engine::pathBeside(path, "")) ? UnpackResult::CannotWrite : UnpackResult::BadPackage;
    }

    unzFile archive_;
    std::string folder_;
    std::string draftPath_;
};

}  // namespace

std::string draftPathFor(const std::string& packagePath, const std::string& folder) {
    return folder + '.' + std::filesystem::path(packagePath).filename().string() + ".part";
}

UnpackResult unpackPackage(const std::string& packagePath, const std::string& folder) {
    const std::unique_ptr<void, decltype(&unzClose)> archive(unzOpen64(packagePath.c_str()), unzClose);
    if (!archive) {
        LOG_ERROR("can not open downloaded zip file %s", packagePath.c_str());
        return UnpackResult::BadPackage;
    }
    unz_global_info64 info{};
    if (unzGetGlobalInfo64(archive.get(), &info) != UNZ_OK) {
        LOG_ERROR("can not read file global info of %s", packagePath.c_str());
        return UnpackResult::BadPackage;
    }

    LOG_INFO("start uncompressing");
    const UnpackResult result = Unpacker(archive.get(), packagePath, folder).unpack(info.number_entry);
    if (result == UnpackResult::Done) LOG_INFO("end uncompressing");
    return result;
}
