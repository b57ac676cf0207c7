/*
 * Turns a zlib-packed PVR texture into an RGBA image. unpack checks the claimed size and inflates
 * the bytes, readLayout finds the sides, the pixel data and the format in the header, and
 * readPixel widens each pixel to four bytes. A step that cannot go on makes the whole decode
 * return nullopt. decodeCompressedPvr does not look at the signature, so isCompressedPvr has to be
 * asked first.
 */
#include "engine/render/Pvr.h"

#include <algorithm>
#include <array>
#include <numeric>

#include <zlib.h>

#include "engine/base/ByteOrder.h"

namespace engine {
namespace {

constexpr std::string_view kPackSignature = "CCZ!";
constexpr size_t kWordSize = 4;
constexpr size_t kPackHeaderSize = 16;
constexpr size_t kPackSizeOffset = 12;
// Deflate cannot shrink data further than this, so a payload of 100 bytes can hold at most 103200
// unpacked bytes, and a larger claim is refused before memory is taken for it.
constexpr size_t kBestDeflateRatio = 1032;
/// The largest picture with all its mipmaps fits.
constexpr size_t kMaxUnpackedSize = size_t{Image::kMaxSide} * Image::kMaxSide * 6;

/// Both versions have a header of thirteen little-endian words. These are the places of those that matter.
constexpr size_t kHeaderSize = 13 * kWordSize;
enum Version2Word { kV2Height = 1, kV2Width = 2, kV2Flags = 4, kV2Tag = 11 };
enum Version3Word {
    kV3Tag = 0,
    kV3ChannelNames = 2,
    kV3ChannelBits = 3,
    kV3Height = 6,
    kV3Width = 7,
    kV3MetadataSize = 12
};

/// Up to four channels, each a letter (r, g, b, a, or l for grey) and a width. Channels of 8 bits follow each other as
/// bytes; narrower ones share a 16-bit word, the first in the highest bits.
struct PixelFormat {
    std::array<char, 4> names;
    std::array<uint8_t, 4> bits;

    friend bool operator==(const PixelFormat&, const PixelFormat&) = default;
    // Sums the widths, so 5, 6 and 5 bits give 16 / 8 = 2 bytes.
    size_t bytesPerPixel() const { return std::accumulate(bits.begin(), bits.end(), size_t{0}) / 8; }
};

struct KnownFormat {
    uint8_t version2Code;
    PixelFormat format;
};

// Version 2 files are matched by the code and version 3 files by the whole format, where unused
// channels are zero in both arrays.
constexpr KnownFormat kFormats[] = {
    {0x10, {{'r', 'g', 'b', 'a'}, {4, 4, 4, 4}}},
    {0x11, {{'r', 'g', 'b', 'a'}, {5, 5, 5, 1}}},
    {0x12, {{'r', 'g', 'b', 'a'}, {8, 8, 8, 8}}},
    {0x13, {{'r', 'g', 'b'}, {5, 6, 5}}},
    {0x15, {{'r', 'g', 'b'}, {8, 8, 8}}},
    {0x16, {{'l'}, {8}}},
    {0x17, {{'l', 'a'}, {8, 8}}},
    {0x1A, {{'b', 'g', 'r', 'a'}, {8, 8, 8, 8}}},
    {0x1B, {{'a'}, {8}}},
};

struct Layout {
    uint32_t width = 0;
    uint32_t height = 0;
    size_t dataOffset = 0;
    // The end of the table means that no format was recognised, and must not be dereferenced.
    const KnownFormat* known = std::end(kFormats);
};

std::optional<std::vector<uint8_t>> unpack(std::string_view bytes) {
    if (bytes.size() < kPackHeaderSize) return std::nullopt;
    uLongf size = fromBigEndian(bytes.substr(kPackSizeOffset, kWordSize));
    bytes.remove_prefix(kPackHeaderSize);
    if (size < kHeaderSize || size > std::min(kMaxUnpackedSize, bytes.size() * kBestDeflateRatio)) return std::nullopt;

    std::vector<uint8_t> file(size);
    const int status = uncompress(file.data(), &size, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    // A stream that ends early still gives Z_OK but a smaller size, so the size is compared too.
    if (status != Z_OK || size != file.size()) return std::nullopt;
    return file;
}

// Needs at least kHeaderSize bytes, which unpack makes sure of, because each word is read straight
// from its place in the header.
Layout readLayout(const std::vector<uint8_t>& file) {
    const auto bytesOf = [&](size_t place) {
        return std::string_view(reinterpret_cast<const char*>(&file[place * kWordSize]), kWordSize);
    };
    const auto valueOf = [&](size_t place) { return static_cast<uint32_t>(fromLittleEndian(bytesOf(place))); };

    if (bytesOf(kV3Tag) == "PVR\3") {
        PixelFormat format{};
        std::ranges::copy(bytesOf(kV3ChannelNames), format.names.begin());
        std::ranges::copy(bytesOf(kV3ChannelBits), format.bits.begin());
        return {.width = valueOf(kV3Width),
                .height = valueOf(kV3Height),
                .dataOffset = kHeaderSize + valueOf(kV3MetadataSize),
                .known = std::ranges::find(kFormats, format, &KnownFormat::format)};
    }
    if (bytesOf(kV2Tag) == "PVR!") {
        // The format code is the lowest byte of the flags word; the cast drops the bits above it.
        const auto code = static_cast<uint8_t>(valueOf(kV2Flags));
        return {.width = valueOf(kV2Width),
                .height = valueOf(kV2Height),
                .dataOffset = kHeaderSize,
                .known = std::ranges::find(kFormats, code, &KnownFormat::version2Code)};
    }
    return {};
}

// Narrow channels are taken from the top of a word whose low byte comes first. With four channels
// of 4 bits the bytes 0x0A 0xF8 make 0xF80A: red is 15 * 255 / 15 = 255, green 8 * 255 / 15 = 136,
// blue 0 and alpha 170. A width of 0 ends the list, and a channel that the format lacks keeps the
// default of Color4.
Color4 readPixel(const uint8_t* bytes, const PixelFormat& format) {
    Color4 color;
    int shift = 16;
    for (size_t channel = 0; channel < format.bits.size() && format.bits[channel] != 0; ++channel) {
        const int bits = format.bits[channel];
        const int largest = (1 << bits) - 1;
        shift -= bits;
        const auto value = static_cast<uint8_t>(
            bits == 8 ? bytes[channel] : ((bytes[0] | bytes[1] << 8) >> shift & largest) * 255 / largest);
        switch (format.names[channel]) {
        case 'r': color.r = value; break;
        case 'g': color.g = value; break;
        case 'b': color.b = value; break;
        case 'a': color.a = value; break;
        default: color.r = color.g = color.b = value; break;
        }
    }
    return color;
}

}  // namespace

bool isCompressedPvr(std::string_view bytes) {
    return bytes.starts_with(kPackSignature);
}

std::optional<Image> decodeCompressedPvr(std::string_view bytes) {
    const auto file = unpack(bytes);
    if (!file) return std::nullopt;

    const Layout layout = readLayout(*file);
    if (layout.known == std::end(kFormats) || !Image::isValidSize(layout.width, layout.height)) return std::nullopt;
    const PixelFormat& format = layout.known->format;
    const size_t stride = format.bytesPerPixel();
    if (layout.dataOffset + size_t{layout.width} * layout.height * stride > file->size()) return std::nullopt;

    Image image = Image::blank(static_cast<int>(layout.width), static_cast<int>(layout.height));
    const uint8_t* source = file->data() + layout.dataOffset;
    // The blank image has four bytes for each pixel, so one stride of source goes with four steps
    // of out. Anything after the first picture, such as smaller mipmaps, is left unread.
    for (auto out = image.pixels.begin(); out != image.pixels.end(); source += stride) {
        const Color4 color = readPixel(source, format);
        for (const uint8_t channel : {color.r, color.g, color.b, color.a}) *out++ = channel;
    }
    return image;
}

}  // namespace engine
