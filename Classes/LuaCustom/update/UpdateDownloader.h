#pragma once

#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "LuaCustom/update/UpdateMessenger.h"
#include "LuaCustom/update/UpdatePackage.h"
#include "LuaCustom/update/VersionFile.h"

namespace engine {
class HttpTransfer;
}

/// The numbers are the codes that scripts receive.
enum class UpdateError { CreateFile = 0, Network = 1, NoNewVersion = 2, Uncompress = 3 };

/// Hears from a downloader, on the main thread. It may destroy the downloader from any of these.
class UpdateDownloaderDelegate {
public:
    virtual ~UpdateDownloaderDelegate() = default;

    virtual void onError(UpdateError /*code*/) {}
    /// From 0 to 100; 0 while the package's size is unknown.
    virtual void onProgress(float /*percent*/) {}
    virtual void onSuccess() {}
};

/// One channel of the hot update: asks the server for its version, then downloads and unpacks the package on a worker
/// thread. Its operations belong to the main thread, as do all changes to settings and search paths.
class UpdateDownloader {
public:
    /// A version's package is at `packageUrl` + version + ".zip". `key` tells the channels' settings and files apart.
    UpdateDownloader(std::string packageUrl, std::string versionFileUrl, std::string storagePath, std::string key);
    /// Breaks off a download, but waits for an unpacking: that would leave the files of two versions side by side.
    ~UpdateDownloader();

    /// Fetches the version file, blocking; true when its version is not the installed one.
    bool checkUpdate();
    /// Starts to install the version of the last check, unless the outcome of an earlier start is still to come.
    void update();

    /// Puts the storage folder before the others in the search paths, unless an unpacking of either channel was cut
    /// short there: then the game's own files stay in use until a check installs a whole version.
    void putStorageFirst() const;

    float getPackageSize() const { return offered_.packageSize; }
    void setDelegate(UpdateDownloaderDelegate* delegate) { delegate_ = delegate; }
    void setConnectionTimeout(unsigned seconds) { connectionTimeout_ = seconds; }

private:
    struct Job;

    std::string currentVersionKey() const { return "current-version-code" + key_; }
    std::string downloadedVersionKey() const { return "downloaded-version-code" + key_; }
    std::string packagePath() const { return workFolder_ + "package-" + key_ + ".zip"; }
    std::string unpackingMarkPath() const;

    std::unique_ptr<engine::HttpTransfer> makeTransfer() const;
    void endJob(const UpdateMessenger::Message& outcome);
    void recordDownloadedVersion(const std::string& version) const;
    void finishInstall(const std::string& version);
    void removeLeftovers() const;
    void reportError(UpdateError code) const;

    // On the worker, which has its job to itself and otherwise reads only the constant members.
    UpdateMessenger::Message install(Job& job, const std::stop_token& stop);
    std::optional<UpdateError> download(Job& job, const std::stop_token& stop);
    UnpackResult unpackMarked(const std::string& version, bool& storageChanged);
    UpdateMessenger::Message outcomeOf(UnpackResult result, const std::string& version, bool storageChanged);
    UpdateMessenger::Message failure(UpdateError code);
    UpdateMessenger::Message failureLeavingTheInstallWhole(std::optional<UpdateError> code);
    void postProgress(int64_t received, int64_t total);

    const std::string packageUrl_;
    const std::string versionFileUrl_;
    const std::string storagePath_;
    const std::string workFolder_;  ///< The downloader's own files, out of the storage folder.
    const std::string key_;
    const engine::Ref<UpdateMessenger> messenger_;

    UpdateDownloaderDelegate* delegate_ = nullptr;
    unsigned connectionTimeout_ = 0;
    VersionFile offered_;
    std::unique_ptr<engine::HttpTransfer> transfer_;  ///< Of the last check, so that the download finds its connection.
    std::jthread worker_;                             ///< Last, so that it has ended before the rest is destroyed.
};
