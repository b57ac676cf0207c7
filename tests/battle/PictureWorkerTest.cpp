/*
 * Runs the background job that decodes a battle picture and makes the overlay drawn above the
 * troops. The fixture starts a job with a file and the bits of the covered pixels, waits for it
 * and takes its pictures. The last test lets go of a running job instead, to see that it frees
 * itself.
 */
#include <thread>

#include <gtest/gtest.h>

#include "Maps.h"
#include "battle/MapDataTexture.h"
#include "support/Sandbox.h"

namespace {

using engine::Color4;
using engine::Image;

class PictureWorker : public testing::Test {
protected:
    // The pictures may be taken only once isDone() is true, so this polls until then. An empty
    // result means that the file was refused.
    std::optional<MapDataTexture::Pictures> decode(const std::string& file) {
        const auto job = MapDataTexture::start(file, bits);
        while (!job->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return job->takePictures();
    }

    support::Sandbox sandbox;
    std::shared_ptr<OverlayBits> bits = std::make_shared<OverlayBits>();
};

TEST_F(PictureWorker, TheOverlayIsThePictureWhereTheMapCovers) {
    sandbox.write("map.jpg", support::plainJpeg(kBattlePictureSide, {200, 100, 50}));
    // Bit 2 x 2048 + 9 is row 2, column 9. Checking the pixel (9, 2) as well as (2, 9) catches
    // swapped axes, and the very last bit catches an end that is off by one.
    bits->set(2 * kBattlePictureSide + 9);
    bits->set(bits->size() - 1);

    const auto pictures = decode("map.jpg");
    ASSERT_TRUE(pictures);
    const Color4 ground = pictures->image.pixelAt(9, 2);
    // JPEG is lossy, so the decoded colour is only near the one that was written. The overlay is
    // compared exactly, since it takes its colour from the decoded picture.
    EXPECT_NEAR(ground.r, 200, 3);
    EXPECT_EQ(pictures->overlay.pixelAt(9, 2), (Color4{ground.r, ground.g, ground.b, 180}));
    EXPECT_EQ(pictures->overlay.pixelAt(2, 9).a, 0);
    EXPECT_EQ(pictures->overlay.pixelAt(2047, 2047).a, 180);
}

TEST_F(PictureWorker, APictureWithAlphaIsItsOwnOverlay) {
    Image picture = Image::blank(kBattlePictureSide, kBattlePictureSide);
    // Byte 3 is the alpha of the first pixel. The file is a PNG in spite of its name, and although
    // every bit is set its own alpha values are kept and not replaced by 180.
    picture.pixels[3] = 77;
    ASSERT_TRUE(picture.savePng(sandbox.resources() + "map.jpg"));
    bits->set();

    const auto pictures = decode("map.jpg");
    ASSERT_TRUE(pictures);
    EXPECT_TRUE(pictures->overlay.pixels == picture.pixels);
}

TEST_F(PictureWorker, AnythingElseGivesNoPictures) {
    // Eight pixels too many are enough for a refusal: the picture has to be as large as the bits
    // describe.
    sandbox.write("large.jpg", support::plainJpeg(kBattlePictureSide + 8, {}));
    sandbox.write("text.jpg", "no picture");
    for (const char* file : {"large.jpg", "text.jpg", "missing.jpg"}) EXPECT_FALSE(decode(file)) << file;
}

TEST_F(PictureWorker, AnAbandonedJobOutlivesItsMapAndThenGoes) {
    sandbox.write("map.jpg", support::plainJpeg(kBattlePictureSide, {}));
    // Has to be taken before the move below, since a weak pointer made from the emptied `bits`
    // would count as expired at once.
    const std::weak_ptr<OverlayBits> watchedBits = bits;
    // No owner is kept here, so the running job has to keep itself and the bits alive until it is
    // done.
    const std::weak_ptr<MapDataTexture> job = MapDataTexture::start("map.jpg", std::move(bits));
    EXPECT_TRUE(Image::load(sandbox.resources() + "map.jpg")) << "the main thread decodes meanwhile";

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Both have to go: the job by ending, and the bits because nothing else holds them any longer.
    // The deadline turns a leak into a failure instead of an endless loop.
    while (!job.expired() || !watchedBits.expired()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace
