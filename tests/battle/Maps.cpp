/*
 * Builds the map, the battle files and the pictures that the battle tests load. testMap describes
 * a map, mapFile turns it into the bytes of a file, and installBattle writes a whole battle into
 * the sandbox and sets the global input from which the game starts it.
 */
#include "Maps.h"

#include <SDL_image.h>

#include "LuaCustom/LuaCppGlobal.h"
#include "Records.h"
#include "message/FightInput.h"

namespace support {
namespace {

std::string asText(const builder::Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

}  // namespace

builder::MapFile testMap() {
    builder::MapFile map{
        .strongholds = {{11, 212, {13, 14}, 15, 16, 17, 18}},
        .roads = {{21, 22, {{23, 24.5, 225, {0, 1, 0}}}}},
        .lines = {{31, std::string(54, 'w'), {32}}},
        .values = {51},
        .points = {{10, 20}, {30, 40}},
        .picturePath = "art//maps/field.large.png/",
        .buildings = {{{0, 1600}, kGateCell, 21101}, {{10, 20}, kStrongholdCell, 42, 3}, {{}, kStrongholdCell, 43}},
    };
    map.set({45, 44}, static_cast<Terrain>(200));
    map.tile({45, 44}).points[1] = {{2, 1}};
    return map;
}

std::string mapFile(const builder::MapFile& map) {
    return asText(map.bytes());
}

BattleFiles installBattle(const Sandbox& sandbox, builder::Battle battle) {
    // Both changes have to come before files(), so that the tables and the map agree with the
    // names written below. The battle is taken by value, so the caller's copy keeps its own
    // settings. There must be at least one scene.
    battle.tables.scenes.front().mapID = Replay::kMapId;
    battle.map.picturePath = "field.jpg";
    const BattleFiles files = battle.files();
    for (const auto& [name, bytes] : files.tables) sandbox.write("sdata/" + name + ".SvrFile", asText(bytes));
    sandbox.write("map/12.svrmap", mapFile(battle.map));
    static_fightDataByte = files.input;
    LuaCppGlobal::getInstance()->setOnlyId(static_cast<uint32_t>(battle.input.playerID));
    return files;
}

std::string plainJpeg(int side, engine::Color4 color) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, color.r, color.g, color.b));
    // SDL can't enlarge a memory stream, so the buffer has to hold the whole picture from the
    // start. It is cut to the written length afterwards.
    std::string file(size_t{1} << 20, '\0');
    SDL_RWops* stream = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
    // The 0 keeps the stream open after saving, because its position is still needed as the length
    // of the file.
    IMG_SaveJPG_RW(surface, stream, 0, 90);
    file.resize(static_cast<size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    SDL_FreeSurface(surface);
    return file;
}

}  // namespace support
