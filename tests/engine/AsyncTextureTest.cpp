/*
 * Loads textures in the background and checks that the callbacks arrive on the main thread. They
 * run only while the test pumps the posted tasks, so the result map needs no lock and is still
 * empty right after the requests. Asking twice for one file gives the same texture, and a file
 * that does not exist gives null and one error.
 */
#include <map>
#include <thread>

#include <gtest/gtest.h>

#include "engine/render/TextureCache.h"
#include "support/Sandbox.h"
#include "support/Waiting.h"

namespace {

using namespace engine;

TEST(TextureCache, DecodesInTheBackgroundAndAnswersOnTheMainThread) {
    const support::Sandbox sandbox;
    const support::LogCapture log;
    ASSERT_TRUE(Image::blank(8, 4).savePng(sandbox.resources() + "a.png"));
    TextureCache& cache = *TextureCache::getInstance();

    std::multimap<std::string, Texture*> results;
    for (const char* name : {"a.png", "a.png", "missing.png"}) {
        cache.addImageAsync(name, [&, name, main = std::this_thread::get_id()](Texture* texture) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            results.emplace(name, texture);
        });
    }
    EXPECT_TRUE(results.empty());
    ASSERT_TRUE(support::runPostedTasksUntil([&] { return results.size() == 3; }));

    Texture* texture = cache.addImage("a.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(results, (decltype(results){{"a.png", texture}, {"a.png", texture}, {"missing.png", nullptr}}));
    EXPECT_EQ(log.errors().size(), 1U);
}

}  // namespace
