/*
 * Keeps textures by full path and loads missing ones, either at once or with the decoding on a
 * worker thread. The containers have no lock: the worker touches just its job, and deliver does
 * the lookup and the storing back on the main thread. Both ways end in store, which caches the
 * texture or logs the failure.
 */
#include "engine/render/TextureCache.h"

#include <memory>
#include <system_error>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/files/FileUtils.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
    static auto* instance = new TextureCache;
    return instance;
}

Texture* TextureCache::find(const std::string& path) const {
    const auto found = textures_.find(path);
    return found != textures_.end() ? found->second.get() : nullptr;
}

Texture* TextureCache::store(const std::string& path, std::optional<Image> image) {
    Texture* texture = image ? Texture::create(std::move(*image)) : nullptr;
    if (texture) {
        textures_[path] = texture;
    } else if (reported_.insert(path).second) {
        LOG_ERROR("cannot load the picture %s", path.c_str());
    }
    return texture;
}

Texture* TextureCache::addImage(const std::string& file) {
    const std::string path = FileUtils::getInstance()->fullPath(file);
    Texture* cached = find(path);
    return cached ? cached : store(path, Image::load(path));
}

void TextureCache::addImageAsync(const std::string& file, std::function<void(Texture*)> done) {
    struct Job {
        std::string path;
        std::function<void(Texture*)> done;
        std::optional<Image> image;
    };
    const auto job = std::make_shared<Job>(Job{FileUtils::getInstance()->fullPath(file), std::move(done), {}});

    const auto deliver = [this, job] {
        // Taken out of the job, which the worker may be the last to hold: what it captured belongs to this thread.
        const auto callback = std::exchange(job->done, nullptr);
        // Looks again, because another call may have stored the same picture while this one was
        // being decoded.
        Texture* cached = find(job->path);
        callback(cached ? cached : store(job->path, std::move(job->image)));
    };
    const auto decode = [job, deliver] {
        job->image = Image::load(job->path);
        postToMainThread(deliver);
    };

    if (find(job->path)) {
        // The texture may leave the cache before the next frame.
        postToMainThread([job, texture = Ref<Texture>(find(job->path))] { job->done(texture); });
        return;
    }
    // When no thread can be started, the picture is decoded right here; deliver is still posted,
    // so the callback runs as usual.
    try {
        std::thread(decode).detach();
    } catch (const std::system_error&) {
        decode();
    }
}

// Drops the cache's own reference. A holder elsewhere keeps the texture alive, and the next
// addImage for its path makes a second one.
void TextureCache::removeTexture(const Texture* texture) {
    std::erase_if(textures_, [&](const auto& item) { return item.second == texture; });
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& item) { return item.second->referenceCount() == 1; });
}

// reported_ is kept, so a path that failed before is not logged again.
void TextureCache::removeAll() {
    textures_.clear();
}

}  // namespace engine
