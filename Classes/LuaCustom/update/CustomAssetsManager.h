#pragma once

#include <memory>
#include <string>

#include "LuaCustom/update/UpdateDownloader.h"
#include "engine/script/ScriptFunction.h"

/// The scripts' door to the hot update. It has a channel for scripts and one for resources; both install into one
/// folder under the writable path, and both report to the three functions of the latest check.
///
/// It is reference counted so that a script that has kept it past `release` finds it gone.
class CustomAssetsManager : public engine::Object, public UpdateDownloaderDelegate {
public:
    static CustomAssetsManager* getInstance();

    /// Blocks while the version file is fetched. Takes over the references of the three script functions.
    /// A channel keeps the URL of its first check.
    void checkUpdateLua(const std::string& baseUrl, int errorFunction, int progressFunction, int successFunction);
    void checkUpdateRes(const std::string& baseUrl, int errorFunction, int progressFunction, int successFunction);

    /// Destroys the instance and drops the reports that are still to come. Safe inside the three functions.
    void release();

    void onError(UpdateError code) override;
    void onProgress(float percent) override;
    void onSuccess() override;

private:
    struct Channel {
        std::string key;
        std::string versionFile;
        std::unique_ptr<UpdateDownloader> downloader;
    };

    struct Functions {
        Functions() = default;
        Functions(int onError, int onProgress, int onSuccess)
            : error(onError), progress(onProgress), success(onSuccess) {}

        engine::ScriptFunction error;
        engine::ScriptFunction progress;
        engine::ScriptFunction success;
    };

    CustomAssetsManager() = default;

    void check(Channel& channel, const std::string& baseUrl, Functions functions);

    static engine::Ref<CustomAssetsManager>& _pManager;

    Channel scripts_{"l_version", "l_version.txt", nullptr};
    Channel resources_{"s_version", "s_version.txt", nullptr};
    float packageSize_ = 0;  ///< Of the last check that found a new version, whichever the channel.
    Functions functions_;
};
