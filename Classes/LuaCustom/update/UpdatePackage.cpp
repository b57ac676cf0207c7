#include "LuaCustom/update/UpdatePackage.h"

#include <array>
#include <filesystem>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <zip.h>

#include "engine/base/Log.h"
#include "engine/files/FileDraft.h"
#include "engine/files/FileUtils.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kLongestName = 512;
constexpr size_t kPieceSize = 8192;
constexpr mode_t kFolderMode = 0777;
/// A file takes whole blocks of the disk; this is the common size, and the larger guess of two is the safer one.
constexpr uint64_t kBlockSize = 4096;

struct Entry {
    zip_uint64_t index = 0;
    std::string name;
    uint64_t size = 0;

    bool isFolder() const { return name.ends_with('/'); }
};

bool staysInFolder(const std::string& name) {
    return !name.empty() && !engine::isAbsolutePath(name) && ('/' + name + '/').find("/../") == std::string::npos;
}

bool isFolder(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

/// Links are not followed: whatever stands in the storage folder is judged and replaced as itself.
fs::file_status statusOf(const std::string& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored);
}

/// Sizes add up to this at most: a package that needs it needs more room than can be counted, and never fits.
constexpr uint64_t kBeyondCounting = std::numeric_limits<uint64_t>::max();

/// A package's directory may declare any size, up to 2^64 - 1 bytes, so its sums stop at the end of the range.
uint64_t plus(uint64_t size, uint64_t more) {
    return size > kBeyondCounting - more ? kBeyondCounting : size + more;
}

uint64_t onDisk(uint64_t size) {
    return plus(size / kBlockSize * kBlockSize, size % kBlockSize == 0 ? 0 : kBlockSize);
}

bool fitsIn(uint64_t needed, uint64_t freeSpace) {
    return needed != kBeyondCounting && needed <= freeSpace;
}

std::optional<Entry> entryAt(zip_t* archive, zip_uint64_t index) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    constexpr zip_uint64_t kNeeded = ZIP_STAT_NAME | ZIP_STAT_SIZE;
    if (zip_stat_index(archive, index, ZIP_FL_ENC_RAW, &stat) != 0 || (stat.valid & kNeeded) != kNeeded) {
        return std::nullopt;
    }
    Entry entry{index, stat.name, stat.size};
    if (entry.name.size() > kLongestName || !staysInFolder(entry.name)) return std::nullopt;
    return entry;
}

/// Walks through an open archive.
class Unpacker {
public:
    Unpacker(zip_t* archive, const std::string& packagePath, std::string folder, bool& changed)
        : archive_(archive),
          changed_(changed),
          packagePath_(packagePath),
          folder_(std::move(folder)),
          draftPath_(draftPathFor(packagePath)),
          replacedPath_(replacedPathFor(packagePath)) {}

    UnpackResult unpack(zip_uint64_t entryCount) {
        if (const uint64_t needed = spaceNeeded(entryCount); !fitsIn(needed, freeSpaceIn(folder_))) {
            return reportNoSpace(packagePath_, needed);
        }
        for (zip_uint64_t index = 0; index < entryCount; ++index) {
            const auto entry = entryAt(archive_, index);
            if (!entry) {
                LOG_ERROR("can not read file info");
                return UnpackResult::BadPackage;
            }
            const UnpackResult result = entry->isFolder() ? makeFolder(*entry) : extractFile(*entry);
            if (result != UnpackResult::Done) return result;
        }
        return UnpackResult::Done;
    }

private:
    /// The most that the disk must hold beyond what it holds now, at the moment the largest file is written beside the
    /// one that it replaces. An entry that will not be read counts for nothing: the unpacking stops there.
    uint64_t spaceNeeded(zip_uint64_t entryCount) const {
        uint64_t growth = 0;
        uint64_t peak = 0;
        for (zip_uint64_t index = 0; index < entryCount; ++index) {
            const auto entry = entryAt(archive_, index);
            if (!entry || entry->isFolder()) continue;
            const uint64_t grown = plus(growth, onDisk(entry->size));
            if (grown == kBeyondCounting) return kBeyondCounting;
            peak = std::max(peak, grown);
            const uint64_t replaced = sizeOfFileAt(folder_ + entry->name);
            growth = grown > replaced ? grown - replaced : 0;
        }
        return peak;
    }

    static uint64_t sizeOfFileAt(const std::string& path) {
        std::error_code ignored;
        if (!fs::is_regular_file(statusOf(path))) return 0;
        const uintmax_t size = fs::file_size(path, ignored);
        return ignored ? 0 : onDisk(size);
    }

    static UnpackResult reportNoSpace(const std::string& what, uint64_t needed) {
        if (needed == kBeyondCounting) {
            LOG_ERROR("not enough free space for %s, which needs more than %llu bytes", what.c_str(),
                      static_cast<unsigned long long>(needed));
        } else {
            LOG_ERROR("not enough free space for %s, which needs %llu bytes", what.c_str(),
                      static_cast<unsigned long long>(needed));
        }
        return UnpackResult::CannotWrite;
    }

    /// Every folder on the way to an entry is a folder of the storage itself, never a link that would lead the entry
    /// out of it. Each step is looked at as itself, after the steps before it.
    bool leadsThroughFoldersAlone(const std::string& name) const {
        for (size_t slash = name.find('/'); slash != std::string::npos && slash + 1 < name.size();
             slash = name.find('/', slash + 1)) {
            if (!fs::is_directory(statusOf(folder_ + name.substr(0, slash)))) return false;
        }
        return true;
    }

    UnpackResult makeFolder(const Entry& entry) {
        const std::string path = folder_ + entry.name;
        if (!leadsThroughFoldersAlone(entry.name)) {
            LOG_ERROR("can not create directory %s", path.c_str());
            return UnpackResult::BadPackage;
        }
        // A file of an earlier version gives way; a folder stays, with what is in it.
        const std::string place = path.substr(0, path.size() - 1);
        if (const auto status = statusOf(place); fs::exists(status) && !fs::is_directory(status)) {
            std::error_code reportedBelow;
            if (fs::remove(place, reportedBelow)) changed_ = true;
        }
        // The mode is set afterwards, because the file-creation mask belongs to every thread of the process.
        if (mkdir(path.c_str(), kFolderMode) == 0) {
            changed_ = true;
            chmod(path.c_str(), kFolderMode);
        }
        if (isFolder(path)) return UnpackResult::Done;
        LOG_ERROR("can not create directory %s", path.c_str());
        return blameForUncreatable(place);
    }

    UnpackResult extractFile(const Entry& entry) {
        const std::string path = folder_ + entry.name;
        // A folder that is missing, or a link in its place, is one that the package has failed to list.
        if (!leadsThroughFoldersAlone(entry.name)) {
            LOG_ERROR("can not open destination file %s", path.c_str());
            return UnpackResult::BadPackage;
        }
        if (!fitsIn(onDisk(entry.size), freeSpaceIn(folder_))) return reportNoSpace(entry.name, onDisk(entry.size));
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> data(zip_fopen_index(archive_, entry.index, 0),
                                                                      zip_fclose);
        if (!data) {
            LOG_ERROR("can not open file %s", entry.name.c_str());
            return UnpackResult::BadPackage;
        }
        engine::FileDraft file(path, draftPath_);
        if (const int code = copy(entry, data.get(), file); code != ZIP_ER_OK) {
            LOG_ERROR("can not read zip file %s, error code is %d", entry.name.c_str(), code);
            return UnpackResult::BadPackage;
        }
        if (commitInPlaceOfAnyFolder(file, path)) return UnpackResult::Done;
        LOG_ERROR("can not open destination file %s", path.c_str());
        return blameForUncreatable(path);
    }

    /// Gives the archive's code; a failed write shows in the file.
    static int copy(const Entry& entry, zip_file_t* data, engine::FileDraft& file) {
        std::array<char, kPieceSize> piece{};
        uint64_t copied = 0;
        while (true) {
            const zip_int64_t count = zip_fread(data, piece.data(), piece.size());
            if (count < 0) return zip_error_code_zip(zip_file_get_error(data));
            if (count == 0) break;
            // An entry that inflates beyond its declared size would fill the disk before its checksum is read.
            copied += static_cast<uint64_t>(count);
            if (copied > entry.size) return ZIP_ER_INCONS;
            if (!file.write({piece.data(), static_cast<size_t>(count)})) return ZIP_ER_OK;
        }
        return copied == entry.size ? ZIP_ER_OK : ZIP_ER_INCONS;
    }

    /// A folder where the file goes, of an earlier version, waits aside until the file stands, and comes back if it
    /// cannot.
    bool commitInPlaceOfAnyFolder(engine::FileDraft& file, const std::string& path) {
        std::error_code ignored;
        bool folderAside = false;
        if (file.isOpen() && fs::is_directory(statusOf(path))) {
            fs::remove_all(replacedPath_, ignored);
            folderAside = std::rename(path.c_str(), replacedPath_.c_str()) == 0;
        }
        const bool committed = file.commit();
        if (folderAside) {
            if (committed) {
                fs::remove_all(replacedPath_, ignored);
            } else if (std::rename(replacedPath_.c_str(), path.c_str()) != 0) {
                changed_ = true;
            }
        }
        if (committed) changed_ = true;
        return committed;
    }

    /// A folder that is not there is one that the package has failed to list.
    static UnpackResult blameForUncreatable(const std::string& path) {
        return isFolder(engine::pathBeside(path, "")) ? UnpackResult::CannotWrite : UnpackResult::BadPackage;
    }

    zip_t* archive_;
    bool& changed_;
    std::string packagePath_;
    std::string folder_;
    std::string draftPath_;
    std::string replacedPath_;
};

}  // namespace

uint64_t freeSpaceIn(const std::string& folder) {
    struct statvfs space {};
    if (statvfs(folder.c_str(), &space) != 0) return std::numeric_limits<uint64_t>::max();
    return static_cast<uint64_t>(space.f_bavail) * space.f_frsize;
}

std::string draftPathFor(const std::string& packagePath) {
    return packagePath + ".part";
}

std::string replacedPathFor(const std::string& packagePath) {
    return packagePath + ".replaced";
}

UnpackResult unpackPackage(const std::string& packagePath, const std::string& folder, bool* changed) {
    // Both channels unpack into the one storage folder, one at a time, so that each counts the free space that it finds
    // as its own. It also keeps libzip's dates of the two packages apart: their local time goes through the C library's
    // time zone, which that library locks in a way that the thread sanitizer cannot see.
    static std::mutex oneAtATime;
    const std::lock_guard unpacking(oneAtATime);
    // A zero-length file would pass for an archive without entries, and no server sends one on purpose.
    std::error_code unreadable;
    const bool empty = fs::file_size(packagePath, unreadable) == 0;
    int error = ZIP_ER_OK;
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        empty || unreadable ? nullptr : zip_open(packagePath.c_str(), ZIP_RDONLY, &error), zip_discard);
    if (!archive) return UnpackResult::Unopenable;
    const zip_int64_t entryCount = zip_get_num_entries(archive.get(), 0);
    if (entryCount < 0) {
        LOG_ERROR("can not read file global info of %s", packagePath.c_str());
        return UnpackResult::BadPackage;
    }

    LOG_INFO("start uncompressing");
    bool changedHere = false;
    const UnpackResult result =
        Unpacker(archive.get(), packagePath, folder, changedHere).unpack(static_cast<zip_uint64_t>(entryCount));
    if (changed && changedHere) *changed = true;
    if (result == UnpackResult::Done) LOG_INFO("end uncompressing");
    return result;
}
