#include "Maps.h"

#include <SDL_image.h>

namespace support {
namespace {

/// Each field at the width of its type.
template <class... Fields>
std::string packed(Fields... fields) {
    return (std::string(reinterpret_cast<const char*>(&fields), sizeof fields) + ...);
}

std::string countOf(const auto& list) {
    return packed(static_cast<int32_t>(list.size()));
}

}  // namespace

SceneMap testMap() {
    SceneMap map{std::vector<TileVO>(45 * 90 + 45, TileVO{.type = 1, .points = {}}),
                 "art//maps/field.large.png/",
                 {{.x = 0, .y = 1600, .gateId = 21101, .cellIndex = kGateCell},
                  {.x = 10, .y = 20, .gateId = 42, .cellIndex = kStrongholdCell, .buildValue = 3},
                  {.gateId = 43, .cellIndex = kStrongholdCell}}};
    map.tiles.back().type = 200;
    map.tiles.back().points[1].push_back({2, 1});
    return map;
}

std::string mapFile(const SceneMap& map) {
    std::string file = packed(1, 2, 11, uint8_t{212}, 13, 14, 15, 16, uint8_t{17}, 18);  // A stronghold.
    file += packed(1, 21, 22, 1, 23, 24.5, uint8_t{225}, 3, 0, 1, 0);                    // A road of one path.
    file += packed(1, 31) + std::string(54, 'w') + packed(1, 32);                        // A way.
    file += countOf(map.tiles);
    for (const TileVO& tile : map.tiles) {
        file += packed(tile.type, tile.value);
        for (const auto& points : tile.points) {
            file += countOf(points);
            for (const Point_INT point : points) file += packed(point.x, point.y);
        }
    }
    file += packed(-5);                         // A negative count of values.
    file += packed(2, 10.0, 20.0, 30.0, 40.0);  // Points.
    file += packed(71, 72, static_cast<uint16_t>(map.picturePath.size())) + map.picturePath + packed(91.0, 92.0);
    file += countOf(map.builds);
    for (const BuildVo& build : map.builds) {
        file += packed(build.x, build.y, build.cellIndex, build.gateId, build.buildValue);
    }
    return file;
}

std::string plainJpeg(int side, engine::Color4 color) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, color.r, color.g, color.b));
    std::string file(size_t{1} << 20, '\0');
    SDL_RWops* stream = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
    IMG_SaveJPG_RW(surface, stream, 0, 90);
    file.resize(static_cast<size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    return file;
}

}  // namespace support
