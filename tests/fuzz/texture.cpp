// A compressed texture. An input that is not packed already is packed here, so that mutations reach the PVR inside.

#include "Pictures.h"

using namespace std::string_literals;

namespace {

std::string words(std::initializer_list<uint32_t> values) {
    return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(uint32_t)};
}

std::string packed(std::string_view pvr) {
    return "CCZ!\0\0\0\2\0\0\0\0"s + fuzz::bigEndian(pvr.size()) + fuzz::deflated(pvr);
}

}  // namespace

void fuzz::run(std::string_view input) {
    decodePicture(input.starts_with("CCZ!") ? input : packed(input));
}

std::vector<std::string> fuzz::seeds() {
    constexpr uint32_t kRgba4444 = 0x10;
    const std::string pixels(64, 'p');
    const std::string version2 = words({52, 2, 2, 0, kRgba4444, 0, 0, 0, 0, 0, 0}) + "PVR!" + words({1}) + pixels;
    const std::string version3 = "PVR\3\0\0\0\0rgba\4\4\4\4"s + words({0, 0, 2, 2, 1, 1, 1, 1, 4}) + "meta" + pixels;
    return {version2, version3, packed(version2)};
}

void fuzz::mutate(std::string& input, Random& random) {
    mutateBytes(input, random);
}
