#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/Texture.h"

namespace engine {

/// Where one picture lies in a sheet.
struct FrameLayout {
    Rect rect;             ///< The trimmed picture, in pixels from the texture's top left, with its upright size.
    bool rotated = false;  ///< It lies turned a quarter clockwise.
    Point offset;          ///< From the centre of the untrimmed picture to that of the trimmed one.
    Size originalSize;     ///< Before trimming.

    static FrameLayout untrimmed(const Rect& rect) { return {rect, false, {}, rect.size()}; }
};

/// One picture of a sheet.
class SpriteFrame : public Object {
public:
    SpriteFrame(Texture* texture, const FrameLayout& layout) : texture_(texture), layout_(layout) {}

    Texture* getTexture() const { return texture_; }
    const FrameLayout& getLayout() const { return layout_; }

private:
    Ref<Texture> texture_;
    FrameLayout layout_;
};

/// The frames of all loaded sheets, by name.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    /// Adds the frames of a property-list sheet, whose texture is the one it names or else the PNG of its own name.
    /// A name that is cached already keeps its frame. False, with an error line, when sheet or texture cannot be read.
    bool addSheet(const std::string& file);
    bool addSheet(const std::string& file, Texture* texture);

    SpriteFrame* getFrame(const std::string& name) const;
    /// Drops the frames that no sprite or animation holds.
    void removeUnused();
    void removeAll();

private:
    SpriteFrameCache() = default;

    std::unordered_map<std::string, Ref<SpriteFrame>> frames_;
    std::unordered_set<std::string> wholeSheets_;  ///< Those that need not be read again.
};

}  // namespace engine
