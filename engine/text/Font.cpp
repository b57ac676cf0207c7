#include "engine/text/Font.h"

#include <algorithm>
#include <map>
#include <tuple>

#include <SDL_ttf.h>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

/// Every open font holds a file and its rendered glyphs.
constexpr size_t kMaxCachedFonts = 64;
constexpr size_t kMaxCharBytes = 4;

Coverage alphaOf(const SDL_Surface& surface) {
    Coverage coverage(surface.w, surface.h);
    const auto* pixels = static_cast<const uint32_t*>(surface.pixels);
    for (int row = 0; row < surface.h; ++row, pixels += static_cast<size_t>(surface.pitch) / sizeof *pixels) {
        for (int column = 0; column < surface.w; ++column) {
            coverage.set(column, row, static_cast<uint8_t>(pixels[column] >> surface.format->Ashift));
        }
    }
    return coverage;
}

}  // namespace

struct Font::Face {
    std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> ttf{nullptr, TTF_CloseFont};
};

Font::Font(std::unique_ptr<Face> face) : face_(std::move(face)) {}

Font::~Font() = default;

std::shared_ptr<Font> Font::get(const std::string& name, int size, int outline) {
    FileUtils* files = FileUtils::getInstance();
    std::shared_ptr<Font> font = files->fileExists(name) ? cached(files->fullPath(name), size, outline) : nullptr;
    return font ? font : cached(WARCORE_FALLBACK_FONT, size, outline);
}

std::shared_ptr<Font> Font::cached(const std::string& path, int size, int outline) {
    // A font that cannot be opened is remembered as null, so that it is not reported for every label.
    static auto& cache = *new std::map<std::tuple<std::string, int, int>, std::shared_ptr<Font>>;
    const std::tuple key(path, size, outline);
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    if (cache.size() >= kMaxCachedFonts) cache.clear();

    auto face = std::make_unique<Face>();
    if (TTF_WasInit() || TTF_Init() == 0) face->ttf.reset(TTF_OpenFont(path.c_str(), size));
    if (!face->ttf) {
        LOG_ERROR("Cannot open the font %s: %s", path.c_str(), TTF_GetError());
        return cache[key] = nullptr;
    }
    TTF_SetFontOutline(face->ttf.get(), outline);
    return cache[key] = std::shared_ptr<Font>(new Font(std::move(face)));
}

int Font::lineHeight() const {
    return std::max({TTF_FontHeight(face_->ttf.get()), TTF_FontLineSkip(face_->ttf.get()), 1});
}

int Font::widthOf(std::string_view line) const {
    int width = 0;
    TTF_SizeUTF8(face_->ttf.get(), std::string(line).c_str(), &width, nullptr);
    return width;
}

std::string_view Font::fittingStart(std::string_view line, int width) const {
    // Measuring shapes all that it is given, so it gets little more of a long paragraph than one line takes: a guess
    // that doubles until it is too wide, up to one character per pixel.
    const std::string_view longest = utf8Prefix(line, static_cast<size_t>(width) * kMaxCharBytes);
    std::string measured;
    for (size_t bytes = static_cast<size_t>(width / lineHeight() + 1) * kMaxCharBytes;; bytes *= 2) {
        measured = utf8Prefix(longest, bytes);
        if (widthOf(measured) > width) break;
        if (measured.size() == longest.size()) return longest;
    }

    int characters = 0;
    TTF_MeasureUTF8(face_->ttf.get(), measured.c_str(), width, nullptr, &characters);

    size_t end = 0;
    for (; characters > 0 && end < measured.size(); --characters) end += utf8CharLength(line.substr(end));
    return line.substr(0, end);
}

Coverage Font::render(std::string_view line) const {
    const std::string text(line);
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(face_->ttf.get(), text.c_str(), &width, &height);
    if (!Image::isValidSize(width, height)) return {};

    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        TTF_RenderUTF8_Blended(face_->ttf.get(), text.c_str(), {0, 0, 0, kOpaque}), SDL_FreeSurface);
    return surface ? alphaOf(*surface) : Coverage();
}

}  // namespace engine
