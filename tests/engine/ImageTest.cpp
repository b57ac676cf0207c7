/*
 * Builds small image files in memory, hands them to Image and checks the decoded pixels or the
 * refusal. The PVR files are made in layers: words writes the numbers, pvr2 and pvr3 put a header
 * before the pixels, and packed compresses the result into a CCZ container. The PNG files come
 * from a literal or are saved into a Sandbox, read back and then cut or changed.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include "engine/base/ByteOrder.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Image.h"
#include "support/Sandbox.h"

namespace {

using namespace engine;
using namespace std::string_literals;

std::string words(std::initializer_list<uint32_t> values) {
    std::string bytes;
    for (const uint32_t value : values) bytes += toLittleEndian(value, sizeof value);
    return bytes;
}

// The reversed length is big-endian and fills bytes 12 to 15, so the zlib stream starts at byte
// 16.
std::string packed(const std::string& pvr) {
    // compressBound covers the worst case; compress then lowers size to the length really used,
    // and the rest of the buffer is cut off.
    uLongf size = compressBound(pvr.size());
    std::string body(size, '\0');
    compress(reinterpret_cast<Bytef*>(body.data()), &size, reinterpret_cast<const Bytef*>(pvr.data()), pvr.size());
    const std::string length = words({static_cast<uint32_t>(pvr.size())});
    return "CCZ!\0\0\0\2\0\0\0\0"s + std::string(length.rbegin(), length.rend()) + body.substr(0, size);
}

// Eleven words, the tag and one more word make up the 52 bytes that the first word states. A width
// larger than the pixels given yields a file that is too short.
std::string pvr2(uint32_t format, const std::string& pixels, uint32_t width = 1) {
    return packed(words({52, 1, width, 0, format, 0, 0, 0, 0, 0, 0}) + "PVR!" + words({1}) + pixels);
}

// The format must be 8 bytes long, or the fields after it shift. The last word, 4, is the length
// of the "meta" block that lies before the pixels.
std::string pvr3(const std::string& format, const std::string& pixels) {
    return packed("PVR\3" + words({0}) + format + words({0, 0, 1, 1, 1, 1, 1, 1, 4}) + "meta" + pixels);
}

TEST(Image, DecodesTheUncompressedPvrFormats) {
    // Short channels are widened to the full range: 0x1234 gives 1, 2, 3 and 4 times 17, and the
    // five set green bits of 0x07c1 give 255.
    const std::pair<std::string, Color4> cases[] = {
        {pvr2(0x10, "\x34\x12"), {0x11, 0x22, 0x33, 0x44}},
        {pvr2(0x11, "\xc1\x07"), {0, 255, 0, 255}},
        {pvr2(0x8012, "\1\2\3\4"), {1, 2, 3, 4}},
        {pvr2(0x13, "\x1f\xf8"), {255, 0, 255, 255}},
        {pvr2(0x15, "\1\2\3"), {1, 2, 3, 255}},
        {pvr2(0x17, "\7\5"), {7, 7, 7, 5}},
        {pvr2(0x1A, "\1\2\3\4"), {3, 2, 1, 4}},
        {pvr3("rgba\4\4\4\4", "\x34\x12"), {0x11, 0x22, 0x33, 0x44}},
        {pvr3("l\0\0\0\x08\0\0\0"s, "\7"), {7, 7, 7, 255}},
    };
    for (const auto& [file, color] : cases) {
        const auto image = Image::decode(file);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->pixelAt(0, 0), color);
        EXPECT_FALSE(image->isPremultiplied);
    }
}

TEST(Image, KeepsTheShadesOfAGreyPngWithATransparentOne) {
    // Two pixels, 100 and the transparent 7.
    const auto image = Image::decode(
        "\211PNG\15\12\32\12\0\0\0\15IHDR\0\0\0\2\0\0\0\1\10\0\0\0\0\321I\40V\0\0\0\2tRNS\0\7\350\367X\233"
        "\0\0\0\13IDATx\234cHa\7\0\0\322\0l\226\4\72n\0\0\0\0IEND\256B\140\202"s);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixelAt(0, 0), (Color4{100, 100, 100, 255}));
    // Only the alpha counts here, since the colour of a fully transparent pixel cannot be seen.
    EXPECT_EQ(image->pixelAt(1, 0).a, 0);
}

TEST(Image, PremultipliesAPngAndRefusesDamagedFiles) {
    const support::Sandbox sandbox;
    const std::string path = sandbox.data() + "a.png";
    // The second pair of parentheses keeps the commas inside the braces from splitting the macro's
    // argument.
    ASSERT_TRUE((Image{1, 2, true, false, {200, 100, 0, 128, 1, 2, 3, 255}}.savePng(path)));
    const auto image = Image::load(path);
    ASSERT_TRUE(image);
    // Loading multiplies the colours by alpha: 200 * 128 / 255 gives 100, and 100 * 128 / 255
    // gives 50.
    EXPECT_EQ(image->pixelAt(0, 0), (Color4{100, 50, 0, 128}));
    EXPECT_EQ(image->pixelAt(0, 1), (Color4{1, 2, 3, 255}));

    const std::string png = *readFileAt(path);
    const std::string good = pvr2(0x12, "\1\2\3\4");
    // Among these are a PNG whose width becomes 0x7fff0001, a CCZ stream one byte short, one that
    // claims 0x7f000038 bytes instead of 56, and a width of 2 with pixels for 1.
    for (const std::string& file :
         {png.substr(0, 45), std::string(png).replace(16, 2, "\x7f\xff"), "\xff\xd8\xff\xe0\0\0"s, "CCZ!"s,
          good.substr(0, good.size() - 1), std::string(good).replace(12, 1, "\x7f"), pvr2(0x12, "\1\2\3\4", 2),
          pvr2(0x19, "compressed"), ""s}) {
        EXPECT_FALSE(Image::decode(file));
    }
}

// The frame header claims a segment longer than the file. The SVG behind it must not be decoded in
// its place.
TEST(Image, RefusesAnotherFormatBehindTheStartOfAJpeg) {
    EXPECT_FALSE(Image::decode("\xff\xd8\xff\xc0\xff\xff\x08\1\1\1\1<svg width='5000' height='1'></svg>"));
}

TEST(Image, RefusesAPngThatIsCutShortAnywhere) {
    const support::Sandbox sandbox;
    const std::string path = sandbox.data() + "a.png";
    ASSERT_TRUE(Image::blank(1, 1).savePng(path));
    // The signature takes 8 bytes and the IHDR chunk 25: length, type, 13 bytes of data and
    // checksum.
    constexpr size_t kEndOfHeader = 33;
    // With the file at its end after a chunk that may be skipped, the decoder would skip that chunk for ever.
    const std::string png = readFileAt(path)->insert(kEndOfHeader, "\0\0\0\1noTe.1234"s);
    // The whole file has to decode, or the refusals below could come from the added chunk instead
    // of the cut.
    EXPECT_TRUE(Image::decode(png));
    for (size_t size = 0; size < png.size(); ++size) EXPECT_FALSE(Image::decode(png.substr(0, size))) << size;
}

}  // namespace
