/*
 * Turns property-list sheets into shared frames that can be looked up by name. addSheet resolves
 * the path, parses the file, settles on a texture and adds a frame for each new name; only after
 * that does it record the path, so a failed load can be tried again while a finished one returns
 * at once.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteSheet.h"

namespace engine {
namespace {

std::string textureFileOf(const SpriteSheet& sheet, const std::string& file) {
    // With no texture named, "ui/hero.plist" gives "ui/hero.png"; a name without a dot just gets
    // ".png" added, because rfind then yields npos.
    if (sheet.textureFile.empty()) return file.substr(0, file.rfind('.')) + ".png";
    // Beside the name, not the full path: an update may have replaced the picture alone.
    return pathBeside(file, sheet.textureFile);
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static auto* instance = new SpriteFrameCache;
    return instance;
}

bool SpriteFrameCache::addSheet(const std::string& file) {
    return addSheet(file, nullptr);
}

bool SpriteFrameCache::addSheet(const std::string& file, Texture* texture) {
    const std::string path = FileUtils::getInstance()->fullPath(file);
    if (wholeSheets_.contains(path)) return true;

    auto text = FileUtils::getInstance()->readFile(path);
    const auto sheet = text ? SpriteSheet::parse(std::move(*text)) : std::nullopt;
    if (!sheet) {
        LOG_ERROR("cannot load the sprite sheet %s", path.c_str());
        return false;
    }
    if (!texture) texture = TextureCache::getInstance()->addImage(textureFileOf(*sheet, file));
    if (!texture) return false;

    for (const auto& [name, layout] : sheet->frames) {
        if (!frames_.contains(name)) frames_.emplace(name, makeRef<SpriteFrame>(texture, layout));
    }
    wholeSheets_.insert(path);
    return true;
}

SpriteFrame* SpriteFrameCache::getFrame(const std::string& name) const {
    const auto found = frames_.find(name);
    return found != frames_.end() ? found->second.get() : nullptr;
}

void SpriteFrameCache::removeUnused() {
    // A count of 1 is the cache's own reference. Nothing records which sheet a frame came from, so
    // one dropped frame clears all the paths; the next addSheet then reads its file again and
    // fills in the missing names.
    if (std::erase_if(frames_, [](const auto& item) { return item.second->referenceCount() == 1; }) > 0) {
        wholeSheets_.clear();
    }
}

void SpriteFrameCache::removeAll() {
    frames_.clear();
    wholeSheets_.clear();
}

}  // namespace engine
