/*
 * Feeds built map files to the reader and checks its sections, its projection onto the picture,
 * the bits that mark covered ground, and its handling of damaged input. The files come from
 * testMap and mapFile, so the expected values below are the ones written there. Some tests first
 * cut the tile list down, because they read the file once for every byte in it.
 */
#include <gmock/gmock.h>

#include "Maps.h"
#include "battle/MapData.h"
#include "support/Sandbox.h"

namespace {

using namespace support;
using engine::Point;
using testing::ElementsAre;
using testing::FieldsAre;

bool read(MapData& map, const std::string& file) {
    return map.initWithData(std::vector<uint8_t>(file.begin(), file.end()));
}

TEST(MapReader, ReadsEverySection) {
    const Sandbox sandbox;
    // Bytes after the last section do no harm, but they stay part of the stored data.
    const std::string file = mapFile(testMap()) + "ignored";
    sandbox.write("12.svrmap", file);
    MapData map;
    // The size tells the states apart: -1 before any load, and 0 after one that failed, even if a
    // map had been loaded before.
    EXPECT_EQ(map.getMapDataSize(), -1);
    ASSERT_TRUE(map.initWithFile(12));

    EXPECT_EQ(std::string(map.getMapData().begin(), map.getMapData().end()), file);
    EXPECT_THAT(map.getStrongholds(), ElementsAre(FieldsAre(11, 212, ElementsAre(13, 14), 15, 16, 17, 18)));
    EXPECT_THAT(map.getRoads(),
                ElementsAre(FieldsAre(21, 22, ElementsAre(FieldsAre(23, 24.5, 225, ElementsAre(0, 1, 0))))));
    EXPECT_THAT(map.getWays(), ElementsAre(FieldsAre(31, std::string(54, 'w'), ElementsAre(32))));
    // The picture counts its rows from the top, so y is turned over: 2048 - 40 = 2008.
    EXPECT_EQ(map.scalePoint(map.getPoints().at(1)), (Point{30, 2008}));
    // The path in the file has a doubled slash and one at the end. The name is its last part that
    // isn't empty, and a dot inside it does not cut it short.
    EXPECT_EQ(map.getPictureName(), "field.large.png");

    const auto tileCount = static_cast<int32_t>(testMap().tiles.size());
    EXPECT_EQ(map.getPathTypeWithIndex(tileCount - 1), 200);
    EXPECT_EQ(map.getPathTypeWithIndex(tileCount), 0);
    EXPECT_EQ(map.getPathTypeWithIndex(-1), 0);

    const auto near = [](double value) { return testing::DoubleNear(value, 0.001); };
    // Two buildings claim this cell, 42 and after it 43, and the first one counts. Cell 0 has none
    // and gives a record with -1 as its cell.
    EXPECT_THAT(map.getBuild(kStrongholdCell), FieldsAre(1053, near(2928.95), 42, kStrongholdCell, 3, false));
    EXPECT_THAT(map.getBuild(0), FieldsAre(1042, near(2949.95), INT32_MIN, -1, 0, false));

    EXPECT_FALSE(map.initWithFile("missing.svrmap"));
    EXPECT_EQ(map.getMapDataSize(), 0);
}

TEST(MapReader, ProjectsTheGridOntoThePicture) {
    EXPECT_EQ(MapData::getPositionWithXY(0, 0), (Point{1039, 2954}));
    EXPECT_LT(MapData::getPositionWithXY(3000, 1000).distanceTo({2453.21F, 1172.09F}), 0.01F);
}

TEST(MapReader, ATilePointCoversThePixelsOfATroopThere) {
    builder::MapFile content = testMap();
    // A point this far out must set no bit, neither by overflow nor by wrapping into another row.
    // Any such bit would shift the count or the centre checked below.
    content.tiles[0].points[0] = {{0, 0}, {INT32_MAX, INT32_MIN}};  // Outside the picture.
    MapData map;
    ASSERT_TRUE(read(map, mapFile(content)));

    const OverlayBits& bits = *map.getMapBitSet();
    Point sum;
    for (size_t bit = 0; bit < bits.size(); ++bit) {
        // Bits run row by row from the top of the picture, whereas positions count y from the
        // bottom, hence the side minus the row.
        const size_t row = bit / kBattlePictureSide;
        if (bits[bit])
            sum += {static_cast<float>(bit % kBattlePictureSide), static_cast<float>(kBattlePictureSide - row)};
    }
    const Point centre = sum / static_cast<float>(bits.count());
    // The mark is a rounded patch 13 pixels across that fills about 63 % of its square: 169 x 0.63
    // is roughly 106 bits.
    EXPECT_NEAR(static_cast<double>(bits.count()), 13 * 13 * 0.63, 12);
    EXPECT_LT(centre.distanceTo(MapData::getPositionWithXY(kTreeX, kTreeY) + Point{5, 0}), 1.5F);
}

TEST(MapReader, RefusesEveryShortFileAndKeepsItsWholeRecords) {
    builder::MapFile content = testMap();
    content.tiles.erase(content.tiles.begin(), content.tiles.end() - 2);
    const std::string file = mapFile(content);
    // Every prefix is refused, from the empty file to the one that lacks a single byte.
    for (size_t size = 0; size < file.size(); ++size) {
        MapData map;
        EXPECT_FALSE(read(map, file.substr(0, size))) << size;
    }

    MapData map;
    // With its last byte missing the third building is incomplete. The load fails, yet the two
    // buildings before it and the picture name stay readable.
    read(map, file.substr(0, file.size() - 1));
    EXPECT_EQ(map.getPictureName(), "field.large.png");
    EXPECT_EQ(map.getBuilds().size(), 2U);
}

TEST(MapReader, ACountIsOnlyAClaim) {
    // Four 0xff bytes are the count -1, which is read as an empty section and not as an error.
    const std::string negativeCounts(6 * 4, '\xff');
    MapData empty;
    EXPECT_TRUE(read(empty, negativeCounts + std::string(8 + 2 + 16 + 4, '\0')));

    builder::MapFile content = testMap();
    content.tiles.resize(1);
    const std::string file = mapFile(content);
    for (size_t at = 0; at + 4 <= file.size(); ++at) {
        MapData map;
        // Writes the count 2147483647 over each position in turn. Memory reserved on the strength
        // of such a claim would push the capacities far beyond the size of the file.
        read(map, std::string(file).replace(at, 4, "\xff\xff\xff\x7f"));
        EXPECT_LT(map.getStrongholds().capacity() + map.getRoads().capacity() + map.getBuilds().capacity(),
                  file.size());
    }
}

}  // namespace
