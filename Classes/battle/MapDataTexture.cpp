/*
 * Decodes a battle picture on a detached thread and hands it over with an overlay made from it.
 * start() launches the worker, which leaves either pictures or a failure text, and takePictures()
 * is polled for the result. No lock is used: the results are written first and the state last, so
 * they may be read only once isDone() is true.
 */
#include "battle/MapDataTexture.h"

#include <system_error>
#include <thread>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/files/FileUtils.h"

using engine::Image;

namespace {

constexpr uint8_t kCoveringAlpha = 180;

Image makeOverlay(const Image& picture, const OverlayBits& bits) {
    // A picture with its own alpha is its own overlay; the bits are ignored.
    if (picture.hasAlpha) return picture;

    Image overlay = Image::blank(picture.width, picture.height);
    overlay.isPremultiplied = false;
    const uint8_t* from = picture.pixels.data();
    uint8_t* to = overlay.pixels.data();
    // Three bytes in, four out: pixel 2 is read from byte 6 and written at byte 8.
    for (size_t pixel = 0; pixel < bits.size(); ++pixel) {
        *to++ = *from++;
        *to++ = *from++;
        *to++ = *from++;
        *to++ = bits[pixel] ? kCoveringAlpha : 0;
    }
    return overlay;
}

}  // namespace

std::shared_ptr<MapDataTexture> MapDataTexture::start(const std::string& imagePath,
                                                      std::shared_ptr<const OverlayBits> bits) {
    auto job = std::make_shared<MapDataTexture>();
    job->imagePath_ = imagePath;
    std::string fullPath = engine::FileUtils::getInstance()->fullPath(imagePath);
    try {
        // The captured shares keep the job and the bits alive even if the caller drops both.
        std::thread([job, path = std::move(fullPath), covering = std::move(bits)] {
            job->initMapByPthread(path, *covering);
        }).detach();
    } catch (const std::system_error& error) {
        LOG_ERROR(" Error Code -> %d", error.code().value());
        job->failure_ = "the picture worker could not start";
        job->state_.store(kDone, std::memory_order_release);
    }
    return job;
}

void MapDataTexture::initMapByPthread(const std::string& fullPath, const OverlayBits& bits) {
    std::optional<Image> image = Image::load(fullPath);
    if (!image) {
        failure_ = imagePath_ + " is missing or no picture";
    } else if (image->width != kBattlePictureSide || image->height != kBattlePictureSide) {
        failure_ = engine::format("%s has %d x %d pixels, not %d x %d", imagePath_.c_str(), image->width, image->height,
                                  kBattlePictureSide, kBattlePictureSide);
    } else {
        // Must come before the image is moved away below.
        Image overlay = makeOverlay(*image, bits);
        pictures_ = Pictures{std::move(*image), std::move(overlay)};
    }
    state_.store(kDone, std::memory_order_release);
}

std::optional<MapDataTexture::Pictures> MapDataTexture::takePictures() {
    if (!isDone()) return std::nullopt;
    // Leaves none behind, so a second call returns nothing.
    return std::exchange(pictures_, std::nullopt);
}
