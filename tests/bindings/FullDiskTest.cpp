/*
 * Saves a picture from a script onto a disk of 64 KiB that has been filled up, and checks that the
 * script is told false while the earlier file keeps its exact bytes. Once the filler is deleted,
 * the same call must succeed and replace the old picture.
 */
#include <cstdint>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"
#include "support/Game.h"
#include "support/SmallDisk.h"

namespace {

TEST(FullDisk, ASavedPictureIsWholeOrTheOldOneStaysAndTheScriptHearsOfIt) {
    constexpr size_t kDiskSize = 64 << 10;
    const support::SmallDisk disk(kDiskSize);
    if (disk.folder().empty()) GTEST_SKIP() << disk.whyNot();
    support::Game game({.gl = true});
    game.writePng("red.png", 64, 64, {255, 0, 0});
    // Noise, so that its picture takes several pages of the disk where the red one takes one.
    engine::Image noise = engine::Image::blank(64, 64);
    uint32_t seed = 1;
    // The unsigned seed wraps around by design, and the top byte is taken because the low bits of
    // such a generator repeat after few steps.
    for (uint8_t& byte : noise.pixels) byte = static_cast<uint8_t>((seed = seed * 1103515245 + 12345) >> 24);
    game.writePng("noise.png", noise);
    game.run("shot = RenderTexture:create(64, 64) ; shot:render(Sprite:create('red.png'))");
    const std::string path = disk.folder() + "shot.png";
    game.run("path = '" + path + "'");

    ASSERT_TRUE(game.holds("shot:saveToFile(path)"));
    const auto old = engine::readFileAt(path);
    ASSERT_TRUE(old);
    disk.fill("filler");

    game.run("shot:render(Sprite:create('noise.png'))");
    EXPECT_FALSE(game.holds("shot:saveToFile(path)"));
    EXPECT_EQ(engine::readFileAt(path), old);
    // The two entries are shot.png and the filler.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk.folder()), {}), 2) << "no draft is left behind";

    std::filesystem::remove(disk.folder() + "filler");
    EXPECT_TRUE(game.holds("shot:saveToFile(path)"));
    const auto saved = engine::Image::load(path);
    ASSERT_TRUE(saved) << "a whole picture";
    // The earlier picture was plain red, so another colour shows that the new one was written.
    EXPECT_NE(saved->pixelAt(0, 0), (engine::Color4{255, 0, 0, 255}));
    EXPECT_GT(std::filesystem::file_size(path), old->size());
}

}  // namespace
