/*
 * Reads a map file into lists of records and projects its grid onto the battle picture. Each read
 * appends its records, then draws the points of its new tiles into a fresh bit set that marks the
 * covered pixels. The lookups search the accumulated lists, so `resetData` has to come before the
 * read of another map.
 */
#include "battle/MapData.h"

#include <algorithm>
#include <numbers>

#include "battle/MapFileReader.h"
#include "engine/base/Numbers.h"
#include "tools/ToolsForLua.h"

using engine::Point;

namespace {

constexpr float kSide = kBattlePictureSide;

// The picture shows the grid turned by an eighth of a circle and squashed.
constexpr float kTurn = std::numbers::pi_v<float> / 4;
constexpr float kSquash = 0.63F;
constexpr Point kOrigin{1004, 906};
constexpr Point kTroopShift{35, 0};
constexpr Point kBuildingOffset{1043, -900.95F};

constexpr size_t kGridColumns = 90;
constexpr float kCellPixels = 48;
constexpr float kTilePointPixels = 12;
// One more than `kTilePointPixels`, so the stamps of neighbouring points share an edge.
constexpr int kStampSide = 13;

using Stamp = std::array<Point, size_t{kStampSide} * kStampSide>;

/// The pixels of one tile point around its centre: a square, turned and squashed like the grid.
Stamp makeStamp() {
    // Half of the turned square's height, about 9.2, squashed to 5.8; added to each offset, it
    // centres the stamp vertically.
    const float halfHeight = Point{kStampSide, kStampSide}.rotated(kTurn).y / 2 * kSquash;
    Stamp stamp;
    auto offset = stamp.begin();
    for (int row = 0; row < kStampSide; ++row) {
        for (int column = 0; column < kStampSide; ++column) {
            const Point turned = Point{static_cast<float>(column), static_cast<float>(-row)}.rotated(-kTurn);
            *offset++ = {turned.x, turned.y * kSquash + halfHeight};
        }
    }
    return stamp;
}

// The middle of a tile point: cell 2 and quarter 3 give 96 + 36 + 6 = 138.
float centreOnGrid(size_t cell, int32_t quarter) {
    return static_cast<float>(cell) * kCellPixels + kTilePointPixels * static_cast<float>(quarter) +
           kTilePointPixels / 2;
}

void stampPoint(OverlayBits& bits, size_t tile, Point_INT point) {
    static const Stamp stampOffsets = makeStamp();
    // `point.y` runs along the columns and `point.x` down the rows. Tile 185 is column 5, row 2;
    // its point x = 1, y = 3 lies at (282, -114).
    const Point onGrid{centreOnGrid(tile % kGridColumns, point.y), -centreOnGrid(tile / kGridColumns, point.x)};
    const Point turned = onGrid.rotated(-kTurn);
    const Point centre{turned.x + kOrigin.x, -(turned.y * kSquash + kOrigin.y)};
    for (const Point offset : stampOffsets) {
        // This projection swaps the grid's axes, so it counts columns from the right.
        const int fromRight = engine::truncate(centre.x + offset.x);
        const int row = engine::truncate(centre.y + offset.y);
        if (fromRight < 1 || fromRight >= kBattlePictureSide || row < 0 || row >= kBattlePictureSide) continue;
        // In row 3, a `fromRight` of 1 gives bit 8191, the row's last pixel; 0 would spill into
        // the next row.
        bits.set(static_cast<size_t>(row * kBattlePictureSide + kBattlePictureSide - fromRight));
    }
}

std::shared_ptr<const OverlayBits> stampTiles(std::span<const TileVO> tiles) {
    // The set takes half a megabyte, so it is built on the heap.
    auto bits = std::make_shared<OverlayBits>();
    for (size_t tile = 0; tile < tiles.size(); ++tile) {
        for (const auto& list : tiles[tile].points) {
            for (const Point_INT point : list) stampPoint(*bits, tile, point);
        }
    }
    return bits;
}

std::string lastPieceOf(std::string_view path) {
    while (path.ends_with('/')) path.remove_suffix(1);
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole text.
    return std::string(path.substr(path.rfind('/') + 1));
}

}  // namespace

bool MapData::initWithFile(const std::string& path) {
    // A file that can't be read counts as empty: the size becomes 0 and the parse still runs.
    const std::string content = ToolsForLua::getDataFromResources(path).value_or("");
    fileBytes_.assign(content.begin(), content.end());
    fileSize_ = static_cast<int32_t>(fileBytes_.size());
    return initWithData(fileBytes_);
}

bool MapData::initWithFile(int32_t mapId) {
    return initWithFile(std::to_string(mapId) + ".svrmap");
}

bool MapData::initWithData(std::span<const uint8_t> bytes) {
    // A tile's place within its own file gives its cell, so only the tiles added by this read are
    // stamped, counted from 0.
    const size_t earlierTiles = tiles_.size();
    MapFileReader reader(bytes);
    reader.read(strongholds_, roads_, ways_, tiles_, values_, points_, spareIntegers_, picturePath_, spareValues_,
                builds_);

    mapSize_ = {kSide, kSide};
    pictureName_ = lastPieceOf(picturePath_);
    overlayBits_ = stampTiles(std::span(tiles_).subspan(earlierTiles));
    return reader.isIntact();
}

// Leaves the overlay, the picture's names and the file's bytes as they are.
void MapData::resetData() {
    strongholds_.clear();
    roads_.clear();
    ways_.clear();
    tiles_.clear();
    values_.clear();
    points_.clear();
    builds_.clear();
}

Point MapData::getPositionWithXY(int32_t x, int32_t y) {
    const Point turned = Point{static_cast<float>(x), static_cast<float>(y)}.rotated(kTurn);
    // For x = y = 2000 the turn gives (0, 2828) and the squash 1782, so the result is about (1039,
    // 1172).
    return Point{turned.x, kSide - turned.y * kSquash} + kOrigin + kTroopShift;
}

Point MapData::scalePoint(const KsPoint& point) const {
    return {static_cast<float>(point.x), mapSize_.height - static_cast<float>(point.y)};
}

int32_t MapData::getPathTypeWithIndex(int32_t cellIndex) const {
    // A negative index becomes a huge unsigned one, so a single comparison rejects both ends.
    const auto index = static_cast<uint32_t>(cellIndex);
    return index < tiles_.size() ? tiles_[index].type : 0;
}

BuildVo MapData::getBuild(int32_t cellIndex) const {
    const auto found = std::ranges::find(builds_, cellIndex, &BuildVo::cellIndex);
    // Works on a copy, so repeated calls don't shift the stored record again. A miss is shifted
    // too, so check `gateId` before using its position.
    BuildVo build = found != builds_.end() ? *found : BuildVo{.gateId = BuildVo::kNoGate};
    build.x = static_cast<float>(build.x) + kBuildingOffset.x;
    build.y = kSide - (static_cast<float>(build.y) + kBuildingOffset.y);
    return build;
}
