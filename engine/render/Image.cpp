#include "engine/render/Image.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <SDL_image.h>

#include "engine/base/ByteOrder.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Pvr.h"

namespace engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr size_t kPngWord = 4;
constexpr std::string_view kJpegSignature = "\xff\xd8";

std::atomic<bool> pvrIsPremultiplied{false};

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// 0 beyond the end.
uint32_t bigEndianAt(std::string_view bytes, size_t offset, size_t size) {
    return offset + size <= bytes.size() ? static_cast<uint32_t>(fromBigEndian(bytes.substr(offset, size))) : 0;
}

/// SDL_image does not tell libpng where a file ends. It would take its last chunk again and again, for ever.
bool hasAllPngChunks(std::string_view bytes) {
    constexpr size_t kFrameSize = 12;  // The length, the type and the checksum.
    for (bytes.remove_prefix(kPngSignature.size()); bytes.size() >= kFrameSize;) {
        const size_t length = bigEndianAt(bytes, 0, kPngWord);
        if (length > bytes.size() - kFrameSize) return false;
        if (bytes.substr(kPngWord).starts_with("IEND")) return true;
        bytes.remove_prefix(kFrameSize + length);
    }
    return false;
}

bool isSanePng(std::string_view bytes) {
    constexpr size_t kFirstChunkType = 12;
    constexpr size_t kWidth = 16;
    constexpr size_t kHeight = 20;
    return bytes.starts_with(kPngSignature) &&
           Image::isValidSize(bigEndianAt(bytes, kWidth, kPngWord), bigEndianAt(bytes, kHeight, kPngWord)) &&
           bytes.substr(kFirstChunkType).starts_with("IHDR") && hasAllPngChunks(bytes);
}

std::string& bytesOf(SDL_RWops* ops) {
    return *static_cast<std::string*>(ops->hidden.unknown.data1);
}

/// SDL_image ignores a failed write and reports success, which on a full disk left a cut picture in place of the old
/// one. So the picture is made in memory, and the file written whole or not at all.
std::optional<std::string> encodePng(SDL_Surface& surface) {
    SDL_RWops* sink = SDL_AllocRW();
    if (!sink) return std::nullopt;
    std::string png;
    sink->type = SDL_RWOPS_UNKNOWN;
    sink->hidden.unknown.data1 = &png;
    sink->size = [](SDL_RWops* ops) -> Sint64 { return static_cast<Sint64>(bytesOf(ops).size()); };
    // The picture is written front to back; only where it stands may be asked.
    sink->seek = [](SDL_RWops* ops, Sint64 offset, int whence) -> Sint64 {
        const auto end = static_cast<Sint64>(bytesOf(ops).size());
        return (whence == RW_SEEK_SET ? offset == end : offset == 0) ? end : -1;
    };
    sink->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    sink->write = [](SDL_RWops* ops, const void* bytes, size_t size, size_t count) -> size_t {
        bytesOf(ops).append(static_cast<const char*>(bytes), size * count);
        return count;
    };
    sink->close = [](SDL_RWops* ops) {
        SDL_FreeRW(ops);
        return 0;
    };
    if (IMG_SavePNG_RW(&surface, sink, 1) != 0) return std::nullopt;
    return png;
}

bool isSaneJpeg(std::string_view bytes) {
    constexpr uint32_t kFill = 0xFFFF;
    constexpr uint32_t kFirstFrameMarker = 0xFFC0;  // Baseline, extended, progressive.
    constexpr uint32_t kLastFrameMarker = 0xFFC2;
    constexpr uint32_t kHuffmanTables = 0xFFC4;
    constexpr uint32_t kFirstTableMarker = 0xFFDB;  // From here on: tables, application data and comments.
    constexpr size_t kWord = 2;
    constexpr size_t kHeightInFrame = 5;
    constexpr size_t kWidthInFrame = 7;
    if (!bytes.starts_with(kJpegSignature)) return false;

    for (size_t at = kJpegSignature.size();;) {
        const uint32_t marker = bigEndianAt(bytes, at, kWord);
        if (marker >= kFirstFrameMarker && marker <= kLastFrameMarker) {
            return Image::isValidSize(bigEndianAt(bytes, at + kWidthInFrame, kWord),
                                      bigEndianAt(bytes, at + kHeightInFrame, kWord));
        }
        if (marker != kHuffmanTables && marker < kFirstTableMarker) return false;
        at += marker == kFill ? 1 : kWord + bigEndianAt(bytes, at + kWord, kWord);
    }
}

/// SDL_image hands over a grey PNG with a transparent shade as pairs of grey and alpha, but calls them RGB565.
Image fromGreyAndAlpha(const SDL_Surface& source) {
    Image image = Image::blank(source.w, source.h);
    auto out = image.pixels.begin();
    const auto* row = static_cast<const uint8_t*>(source.pixels);
    for (int y = 0; y < source.h; ++y, row += source.pitch) {
        for (int x = 0; x < source.w; ++x) {
            out = std::fill_n(out, 3, row[2 * x]);
            *out++ = row[2 * x + 1];
        }
    }
    return image;
}

/// Takes the decoder itself: SDL_image's general loader goes by its own look at the bytes, whatever type it is told,
/// and knows many formats whose size nobody has checked.
std::optional<Image> decodeWithSdl(std::string_view bytes, SDL_Surface* (*decoder)(SDL_RWops*)) {
    // One at a time: SDL_image loads its codecs unguarded, and surfaces share their format records between threads.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return std::nullopt;
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    const Surface source(decoder(stream.get()));
    if (!source) return std::nullopt;
    if (source->format->BytesPerPixel == 2) return fromGreyAndAlpha(*source);

    Image image{source->w, source->h, true, false, {}};
    image.hasAlpha = source->format->Amask != 0 || SDL_HasColorKey(source.get()) || source->format->palette;
    const Surface plain(
        SDL_ConvertSurfaceFormat(source.get(), image.hasAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24, 0));
    if (!plain) return std::nullopt;

    const size_t rowSize = image.bytesPerPixel() * static_cast<size_t>(image.width);
    image.pixels.reserve(image.pixelCount() * image.bytesPerPixel());
    const auto* row = static_cast<const uint8_t*>(plain->pixels);
    for (int y = 0; y < image.height; ++y, row += plain->pitch)
        image.pixels.insert(image.pixels.end(), row, row + rowSize);
    return image;
}

/// Filtering then mixes no colour from invisible pixels into the edges.
void premultiply(Image& image) {
    if (!image.hasAlpha) return;
    for (size_t at = 0; at < image.pixels.size(); at += 4) {
        uint8_t* pixel = &image.pixels[at];
        if (pixel[3] == kOpaque) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = multiplyChannels(pixel[channel], pixel[3]);
    }
    image.isPremultiplied = true;
}

}  // namespace

Image Image::blank(int width, int height) {
    Image image{width, height, true, false, {}};
    image.pixels.resize(image.pixelCount() * image.bytesPerPixel());
    return image;
}

std::optional<Image> Image::decode(std::string_view bytes) {
    std::optional<Image> image;
    if (isSanePng(bytes)) {
        image = decodeWithSdl(bytes, IMG_LoadPNG_RW);
        if (image) premultiply(*image);
    } else if (isSaneJpeg(bytes)) {
        image = decodeWithSdl(bytes, IMG_LoadJPG_RW);
    } else if (isCompressedPvr(bytes)) {
        image = decodeCompressedPvr(bytes);
        if (image) image->isPremultiplied = pvrIsPremultiplied;
    }
    return image;
}

std::optional<Image> Image::load(const std::string& fullPath) {
    const auto bytes = isAbsolutePath(fullPath) ? readFileAt(fullPath) : std::nullopt;
    return bytes ? decode(*bytes) : std::nullopt;
}

void Image::setPvrPremultiplied(bool premultiplied) {
    pvrIsPremultiplied = premultiplied;
}

Color4 Image::pixelAt(int column, int row) const {
    if (column < 0 || row < 0 || column >= width || row >= height) return {0, 0, 0, 0};
    const uint8_t* pixel = &pixels[static_cast<size_t>(row * width + column) * bytesPerPixel()];
    return {pixel[0], pixel[1], pixel[2], hasAlpha ? pixel[3] : kOpaque};
}

bool Image::savePng(const std::string& path) const {
    const int pixelSize = static_cast<int>(bytesPerPixel());
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(pixels.data()), width, height, 8 * pixelSize, width * pixelSize,
        hasAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24));
    const auto png = surface ? encodePng(*surface) : std::nullopt;
    return png && writeFileAtomically(path, *png);
}

}  // namespace engine
