/*
 * Runs the scripts' update checks. A check stores its three functions, creates the channel's
 * downloader on first use and starts the download if checkUpdate allows it; the downloader then
 * reports back through onError, onProgress and onSuccess. Both channels share functions_ and
 * packageSize_.
 */
#include "LuaCustom/update/CustomAssetsManager.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace {

constexpr const char* kStorageFolder = "DownloadSrc";
constexpr unsigned kConnectionTimeoutSeconds = 8;

}  // namespace

// The Ref lives on the heap and is never deleted, so no static destructor releases the manager at
// exit.
engine::Ref<CustomAssetsManager>& CustomAssetsManager::_pManager = *new engine::Ref<CustomAssetsManager>;

CustomAssetsManager* CustomAssetsManager::getInstance() {
    if (!_pManager) _pManager = engine::Ref<CustomAssetsManager>::adopt(new CustomAssetsManager);
    return _pManager;
}

void CustomAssetsManager::release() {
    // Destroying a downloader stops and joins its worker, even if a script's reference keeps this
    // object alive.
    scripts_.downloader.reset();
    resources_.downloader.reset();
    // This may drop the last reference, so no member may be used after it.
    if (_pManager == this) _pManager = nullptr;
}

void CustomAssetsManager::checkUpdateLua(const std::string& baseUrl, int errorFunction, int progressFunction,
                                         int successFunction) {
    check(scripts_, baseUrl, {errorFunction, progressFunction, successFunction});
}

void CustomAssetsManager::checkUpdateRes(const std::string& baseUrl, int errorFunction, int progressFunction,
                                         int successFunction) {
    check(resources_, baseUrl, {errorFunction, progressFunction, successFunction});
}

void CustomAssetsManager::check(Channel& channel, const std::string& baseUrl, Functions functions) {
    if (baseUrl.empty() || !functions.error || !functions.progress || !functions.success) {
        LOG_INFO("%s", "");
        return;
    }
    const std::string storagePath = engine::FileUtils::getInstance()->getWritablePath() + kStorageFolder;
    std::error_code reportedByTheDownload;
    std::filesystem::create_directory(storagePath, reportedByTheDownload);
    // Stored before checkUpdate, whose error reports already go to these functions.
    functions_ = std::move(functions);

    auto& downloader = channel.downloader;
    if (!downloader) {
        // Names are appended to the base URL without a separator: version 1.2 is fetched from
        // baseUrl followed by 1.2.zip.
        downloader =
            std::make_unique<UpdateDownloader>(baseUrl, baseUrl + channel.versionFile, storagePath, channel.key);
        downloader->setDelegate(this);
        downloader->setConnectionTimeout(kConnectionTimeoutSeconds);
    }
    if (downloader->checkUpdate()) {
        packageSize_ = downloader->getPackageSize();
        downloader->update();
    } else {
        // Also without a server, what earlier runs have installed stays in use.
        downloader->putStorageFirst();
    }
}

void CustomAssetsManager::onError(UpdateError code) {
    functions_.error(engine::ScriptTable{{"code", static_cast<int>(code)}});
}

void CustomAssetsManager::onProgress(float percent) {
    functions_.progress(engine::ScriptTable{{"size", packageSize_}, {"percent", percent}});
}

void CustomAssetsManager::onSuccess() {
    functions_.success();
}
