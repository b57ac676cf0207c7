#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/Texture.h"

namespace engine {

/// One texture per picture file, found along the search paths.
class TextureCache {
public:
    static TextureCache* getInstance();

    /// Null when the file is missing or no picture; the log says so once per name.
    Texture* addImage(const std::string& file);
    /// Decodes off the main thread. `done` runs on the main thread in a later frame, with null on failure.
    void addImageAsync(const std::string& file, std::function<void(Texture*)> done);

    void removeTexture(const Texture* texture);
    /// Drops the textures that nothing else holds.
    void removeUnused();
    void removeAll();

private:
    TextureCache() = default;

    Texture* find(const std::string& path) const;
    Texture* store(const std::string& path, std::optional<Image> image);

    std::unordered_map<std::string, Ref<Texture>> textures_;
    std::unordered_set<std::string> reported_;
};

}  // namespace engine
