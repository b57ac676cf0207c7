// A PNG or a JPEG. An input that is neither lists the chunks of a PNG, each as its type and its plain content; lengths,
// checksums and compression are added here.

#include <algorithm>

#include "Pictures.h"
#include "battle/Maps.h"

using namespace std::string_literals;

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";
constexpr size_t kTypeSize = 4;

std::string pngOf(std::string_view chunks) {
    std::string file(kPngSignature);
    for (std::string& chunk : fuzz::split(chunks, fuzz::kPartEnd)) {
        if (chunk.size() < kTypeSize) continue;
        if (chunk.starts_with("IDAT")) chunk = "IDAT" + fuzz::deflated(chunk.substr(kTypeSize));
        const uLong checksum = crc32_z(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size());
        file += fuzz::bigEndian(chunk.size() - kTypeSize) + chunk + fuzz::bigEndian(checksum);
    }
    return file;
}

}  // namespace

void fuzz::run(std::string_view input) {
    decodePicture(input.starts_with(kPngSignature) || input.starts_with(kJpegSignature) ? input : pngOf(input));
}

std::vector<std::string> fuzz::seeds() {
    enum ColorType : char { Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, Rgba = 6 };
    std::vector<std::string> files{support::plainJpeg(16, {1, 2, 3})};
    for (const ColorType type : {Grey, Rgb, Palette, GreyAlpha, Rgba}) {
        for (const char depth : {1, 4, 8, 16}) {
            const std::string header = "IHDR" + bigEndian(3) + bigEndian(3) + depth + char{type} + "\0\0\0"s;
            const std::string transparency = "tRNS" + std::string(type == Rgb ? 6 : 2, '\1');
            const std::string rest = "\fPLTEabcdef\fIDAT" + std::string(128, '\1') + "\fIEND";
            files.push_back(header + rest);
            files.push_back(header + std::string(rest).insert(rest.find("IDAT"), transparency + kPartEnd));
        }
    }
    files.push_back(pngOf(files.back()));
    return files;
}

void fuzz::mutate(std::string& input, Random& random) {
    // The decoders report no coverage, so left to itself the corpus would keep few pictures that get far into them.
    static const std::vector<std::string> sound = seeds();
    if (random() % 2 == 0) input = random() % 4 == 0 ? sound.front() : sound[random() % sound.size()];
    mutateBytes(input, random);
}
