#include "LuaCustom/update/UpdateDownloader.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "LuaCustom/update/UpdatePackage.h"
#include "engine/base/Log.h"
#include "engine/files/FileDraft.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserSettings.h"
#include "engine/http/HttpTransfer.h"

namespace fs = std::filesystem;
using engine::FileUtils;
using engine::UserSettings;

namespace {

/// A version file is "VERSION|SIZE"; a server that sends more than this is sending something else.
constexpr size_t kLongestVersionFile = 64 * 1024;
/// The check holds the game's frame, and a version file is a few bytes: a server that sends less than 10 bytes a
/// second over 10 s has all but stopped.
constexpr engine::StallLimit kSlowestVersionFile{100, std::chrono::seconds(10)};
/// The mark of an unpacking that has begun and not yet been recorded as installed, followed by the channel's key.
constexpr const char* kUnpackingMark = "unpacking-";

/// The package and the files being unpacked wait beside the storage folder, on its file system, where no entry of a
/// package can reach and no lookup of the game looks. A storage folder that is a link has them beside the folder that
/// it leads to, maybe on another file system, since they are moved into place by renaming.
std::string workFolderBeside(const std::string& storagePath) {
    fs::path folder = storagePath.substr(0, storagePath.size() - 1);
    constexpr int kMostLinks = 40;
    std::error_code notALink;
    for (int links = 0; links < kMostLinks && fs::is_symlink(folder, notALink); ++links) {
        const fs::path target = fs::read_symlink(folder, notALink);
        if (notALink) break;
        folder = target.is_absolute() ? target : folder.parent_path() / target;
    }
    // A link may lead to "store/" or "store/.", and the work goes beside that folder, never into it.
    folder = folder.lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();
    return folder.string() + ".download/";
}

}  // namespace

struct UpdateDownloader::Job {
    std::string version;
    bool alreadyDownloaded;
    std::unique_ptr<engine::HttpTransfer> transfer;
};

UpdateDownloader::UpdateDownloader(std::string packageUrl, std::string versionFileUrl, std::string storagePath,
                                   std::string key)
    : packageUrl_(std::move(packageUrl)),
      versionFileUrl_(std::move(versionFileUrl)),
      storagePath_(storagePath.ends_with('/') ? std::move(storagePath) : storagePath + '/'),
      workFolder_(workFolderBeside(storagePath_)),
      key_(std::move(key)),
      messenger_(engine::makeRef<UpdateMessenger>()) {}

UpdateDownloader::~UpdateDownloader() = default;

std::unique_ptr<engine::HttpTransfer> UpdateDownloader::makeTransfer() const {
    auto transfer = engine::HttpTransfer::create();
    if (transfer) {
        transfer->setConnectTimeout(std::chrono::seconds(connectionTimeout_));
    } else {
        LOG_ERROR("can not init curl");
    }
    return transfer;
}

bool UpdateDownloader::checkUpdate() {
    if (versionFileUrl_.empty()) return false;
    auto transfer = makeTransfer();
    if (!transfer) return false;

    offered_.version.clear();
    std::string body;
    bool tooLong = false;
    transfer->setUrl(versionFileUrl_);
    transfer->setStallLimit(kSlowestVersionFile);
    transfer->setBodySink([&](std::string_view bytes) {
        tooLong = body.size() + bytes.size() > kLongestVersionFile;
        if (!tooLong) body += bytes;
        return !tooLong;
    });
    const engine::HttpOutcome outcome = transfer->perform();
    transfer->setBodySink({});
    if (!outcome.succeeded) {
        messenger_->post([this] { reportError(UpdateError::Network); });
        if (tooLong) LOG_ERROR("the version file is longer than %zu bytes", kLongestVersionFile);
        LOG_ERROR("can not get version file content, error code is %d", outcome.code);
        return false;
    }

    offered_ = VersionFile::parse(body);
    // After an unpacking of this channel that was cut short, the storage holds pieces of two versions, so even the
    // version on record is installed again, whole.
    const bool installed = offered_.version == UserSettings::getInstance()->getString(currentVersionKey());
    if (installed && !fs::exists(unpackingMarkPath())) {
        messenger_->post([this] { reportError(UpdateError::NoNewVersion); });
        LOG_INFO("there is not new version: %s", offered_.version.c_str());
        putStorageFirst();
        if (!worker_.joinable()) removeLeftovers();
        return false;
    }
    if (installed) {
        LOG_INFO("an unpacking was cut short, so %s is installed again", offered_.version.c_str());
    } else {
        LOG_INFO("there is a new version: %s", offered_.version.c_str());
    }
    transfer_ = std::move(transfer);
    return true;
}

void UpdateDownloader::update() {
    if (worker_.joinable()) return;
    if (packageUrl_.empty() || versionFileUrl_.empty()) {
        LOG_ERROR("no version file url, or no package url, or the package is not a zip file");
        return;
    }

    const std::string downloaded = UserSettings::getInstance()->getString(downloadedVersionKey());
    Job job{offered_.version, downloaded == offered_.version, transfer_ ? std::move(transfer_) : makeTransfer()};
    worker_ = std::jthread([this, job = std::move(job)](const std::stop_token& stop) mutable {
        messenger_->post([this, outcome = install(job, stop)] { endJob(outcome); });
    });
}

// The worker's last act is to post its outcome, so the worker has ended, or is about to, when this joins it. Until then
// the channel counts as busy, and not only until the worker ends: a second job must not start on a package file that
// the success of the first is yet to remove.
void UpdateDownloader::endJob(const UpdateMessenger::Message& outcome) {
    worker_.join();
    if (outcome) outcome();
}

UpdateMessenger::Message UpdateDownloader::install(Job& job, const std::stop_token& stop) {
    if (job.version.empty()) {
        // The empty version passes for downloaded while none is recorded, but a leftover package is not its own.
        LOG_ERROR("get version information failure");
        return failureLeavingTheInstallWhole(job.alreadyDownloaded ? std::optional(UpdateError::Uncompress)
                                                                   : std::nullopt);
    }

    // A package that an earlier run downloaded is unpacked as it lies. Only one that has gone or is damaged since is
    // fetched again, like a new one: a disk that refuses its files would refuse a new one's too.
    bool storageChanged = false;
    if (job.alreadyDownloaded) {
        switch (const UnpackResult result = unpackMarked(job.version, storageChanged)) {
        case UnpackResult::Unopenable:
            LOG_INFO("the downloaded package %s does not open, downloading it again", packagePath().c_str());
            break;
        case UnpackResult::BadPackage: break;
        case UnpackResult::Done:
        case UnpackResult::CannotWrite: return outcomeOf(result, job.version, storageChanged);
        }
    }

    if (const auto error = download(job, stop)) return failureLeavingTheInstallWhole(*error);
    messenger_->post([this, version = job.version] { recordDownloadedVersion(version); });
    const UnpackResult result = unpackMarked(job.version, storageChanged);
    if (result == UnpackResult::Unopenable) LOG_ERROR("can not open downloaded zip file %s", packagePath().c_str());
    return outcomeOf(result, job.version, storageChanged);
}

// The mark stands from before the first change to the storage folder until the version is recorded as installed, so
// that a run killed in between, or an unpacking that failed part way, leaves it for every later start to see.
UnpackResult UpdateDownloader::unpackMarked(const std::string& version, bool& storageChanged) {
    const std::string mark = unpackingMarkPath();
    const bool markedBefore = fs::exists(mark);
    std::error_code reportedByTheMark;
    fs::create_directory(workFolder_, reportedByTheMark);
    if (!markedBefore && !engine::writeFileAtomically(mark, version)) {
        LOG_ERROR("can not create file %s", mark.c_str());
        return UnpackResult::CannotWrite;
    }
    bool changedHere = false;
    const UnpackResult result = unpackPackage(packagePath(), storagePath_, &changedHere);
    if (changedHere) {
        storageChanged = true;
    } else if (!markedBefore && result != UnpackResult::Done) {
        std::error_code nothingToUnmark;
        fs::remove(mark, nothingToUnmark);
    }
    return result;
}

// A package that failed before it changed anything, such as one that would not fit, leaves the installed version
// whole; one that failed part way leaves a mix of two versions, which the run does not load.
UpdateMessenger::Message UpdateDownloader::outcomeOf(UnpackResult result, const std::string& version,
                                                     bool storageChanged) {
    if (result == UnpackResult::Done) return [this, version] { finishInstall(version); };
    return storageChanged ? failure(UpdateError::Uncompress) : failureLeavingTheInstallWhole(UpdateError::Uncompress);
}

// The folder now holds pieces of two versions, so a check earlier in the run that put it first no longer holds.
UpdateMessenger::Message UpdateDownloader::failure(UpdateError code) {
    return [this, code] {
        std::vector<std::string> folders = FileUtils::getInstance()->getSearchPaths();
        std::erase(folders, storagePath_);
        FileUtils::getInstance()->setSearchPaths(folders);
        reportError(code);
    };
}

// Nothing of the new version has reached the storage folder, so what earlier runs installed there stays in use, as
// after a failed check.
UpdateMessenger::Message UpdateDownloader::failureLeavingTheInstallWhole(std::optional<UpdateError> code) {
    return [this, code] {
        putStorageFirst();
        if (code) reportError(*code);
    };
}

std::optional<UpdateError> UpdateDownloader::download(Job& job, const std::stop_token& stop) {
    std::error_code reportedByTheDraft;
    fs::create_directory(workFolder_, reportedByTheDraft);
    engine::FileDraft file(packagePath(), draftPathFor(packagePath()));
    if (!file.isOpen()) {
        LOG_ERROR("can not create file %s", packagePath().c_str());
        return UpdateError::CreateFile;
    }

    const auto transfer = std::move(job.transfer);
    if (!transfer) return UpdateError::Network;
    const std::string url = packageUrl_ + job.version + ".zip";
    transfer->setUrl(url);
    transfer->setStallLimit(engine::kSilenceLimit);
    // The package's files take at least as much room as the package, unless they replace files of their size, so it
    // never leaves less free space than it takes itself; the unpacking then sees whether they fit.
    uint64_t written = 0;
    bool noRoom = false;
    transfer->setBodySink([&](std::string_view bytes) {
        const uint64_t after = written + bytes.size();
        noRoom = freeSpaceIn(workFolder_) < after + bytes.size();
        if (noRoom) return false;
        written = after;
        return file.write(bytes);
    });
    transfer->setProgressListener([&](int64_t received, int64_t total) {
        postProgress(received, total);
        return !stop.stop_requested();
    });

    const bool transferred = transfer->perform().succeeded;
    if (noRoom) {
        LOG_ERROR("not enough free space for the package %s and its files, stopped after %llu bytes", url.c_str(),
                  static_cast<unsigned long long>(written));
        return UpdateError::CreateFile;
    }
    if (file.isOpen() && !transferred) {
        if (!stop.stop_requested()) LOG_ERROR("error when download package");
        return UpdateError::Network;
    }
    if (!file.commit()) {
        LOG_ERROR("can not write file %s", packagePath().c_str());
        return UpdateError::CreateFile;
    }
    LOG_INFO("succeed downloading package %s", url.c_str());
    return std::nullopt;
}

void UpdateDownloader::postProgress(int64_t received, int64_t total) {
    const double share = total > 0 ? static_cast<double>(received) / static_cast<double>(total) : 0;
    const auto percent = static_cast<float>(share * 100);
    messenger_->post([this, percent] {
        if (delegate_) delegate_->onProgress(percent);
    });
    LOG_INFO("downloading... %.2f%%", percent);
}

void UpdateDownloader::recordDownloadedVersion(const std::string& version) const {
    UserSettings::getInstance()->setString(downloadedVersionKey(), version);
    UserSettings::getInstance()->flush();
}

void UpdateDownloader::finishInstall(const std::string& version) {
    UserSettings::getInstance()->setString(currentVersionKey(), version);
    recordDownloadedVersion("");
    std::error_code reportedBelow;
    fs::remove(unpackingMarkPath(), reportedBelow);
    putStorageFirst();
    if (std::remove(packagePath().c_str()) != 0) {
        LOG_ERROR("can not remove downloaded zip file %s", packagePath().c_str());
    }
    if (delegate_) delegate_->onSuccess();
}

// Both channels unpack into the one folder, so an unpacking of either that was cut short keeps it out of the search.
void UpdateDownloader::putStorageFirst() const {
    std::error_code noFolder;
    for (const auto& file : fs::directory_iterator(workFolder_, noFolder)) {
        if (file.path().filename().string().starts_with(kUnpackingMark)) {
            LOG_INFO("an unpacking into %s has not ended, so the game uses its own files", storagePath_.c_str());
            return;
        }
    }
    FileUtils::getInstance()->addSearchPath(storagePath_);
}

std::string UpdateDownloader::unpackingMarkPath() const {
    return workFolder_ + kUnpackingMark + key_;
}

// Of a run that was killed just after it had recorded its version, or whose version has since been withdrawn.
void UpdateDownloader::removeLeftovers() const {
    std::error_code ignored;
    fs::remove(packagePath(), ignored);
    fs::remove(draftPathFor(packagePath()), ignored);
    fs::remove_all(replacedPathFor(packagePath()), ignored);
}

void UpdateDownloader::reportError(UpdateError code) const {
    if (delegate_) delegate_->onError(code);
}
