#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "battle/MapData.h"
#include "engine/render/Image.h"

/// The job of decoding a battle picture and building its overlay, off the main thread.
///
/// The worker holds a share of the job and touches nothing else, so nobody ever has to wait for it.
class MapDataTexture {
public:
    struct Pictures {
        engine::Image image;
        /// The picture again, for drawing over the troops: translucent where it covers them, else clear.
        engine::Image overlay;
    };

    /// Main thread only. A job whose worker cannot start is done at once, without pictures.
    static std::shared_ptr<MapDataTexture> start(const std::string& imagePath, std::shared_ptr<const OverlayBits> bits);

    bool isDone() const { return state_.load(std::memory_order_acquire) == kDone; }
    /// None while the worker runs, and for a file that is no picture of the right size.
    std::optional<Pictures> takePictures();
    /// Why a job that is done has no pictures.
    const std::string& failure() const { return failure_; }

private:
    static constexpr int32_t kRunning = -1;
    static constexpr int32_t kDone = 1;

    void initMapByPthread(const std::string& fullPath, const OverlayBits& bits);

    std::string imagePath_;
    std::optional<Pictures> pictures_;
    std::string failure_;
    /// Stored last by the worker: it alone hands `pictures_` over.
    std::atomic<int32_t> state_{kRunning};
};
