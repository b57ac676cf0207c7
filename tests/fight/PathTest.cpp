#include "LiveBattle.h"
#include "fight/map/CAStar.h"

using testing::ElementsAre;

namespace {

using Path = std::vector<Points>;

/// One text per row: '#' is blocked, 'o' occupied.
CSupFightMap gridOf(const std::vector<std::string>& rows) {
    CSupFightMap map(1, "test");
    map.IniMapCell(static_cast<int32_t>(rows.size()), static_cast<int32_t>(rows.front().size()));
    auto cell = map.pCells.begin();
    for (const std::string& row : rows) {
        for (const char sign : row) *cell++ = {sign == '#' ? Terrain::Blocked : Terrain::Plain, sign == 'o'};
    }
    return map;
}

TEST(Grid, MeasuresAsTheServerDoes) {
    EXPECT_EQ(CSupFightMap::GetDistanceByPixel({0, 0}, {3, 4}), 5);
    EXPECT_EQ(CSupFightMap::GetDistanceByPoint({0, 0}, {1, 1}), 67);
    EXPECT_EQ(CSupFightMap::GetDistanceByPixel({0, 0}, {4097, 0}), 4096) << "the square is rounded to single precision";
    EXPECT_EQ(CSupFightMap::GetDistanceByPixel({0, 0}, {INT32_MAX, INT32_MAX}), INT32_MAX);
    EXPECT_EQ(CSupFightMap::PointPixelChangePoint({47, 48}), (Points{0, 1}));
    EXPECT_EQ(CSupFightMap::PointPixelChangePoint({-48, -49}), (Points{-1, -2}));
    EXPECT_EQ(CSupFightMap::GetCellNumByDirection(71), 1);
    EXPECT_EQ(CSupFightMap::GetCellNumByDirection(72), 2);

    CSupFightMap map = gridOf({"..", ".."});
    for (const Points cell : Path{{0, 0}, {0, 2}, {-1, 1}, {1, 1}}) map.SetMapCellObjet(cell, true);
    EXPECT_EQ(std::ranges::count(map.pCells, true, &CSupMapCellinfo::bOccupied), 1);
}

TEST(Path, TakesTheDiagonalsFirstAndCutsCorners) {
    Path path;
    ASSERT_TRUE(CAStar::FindPathByIndex({0, 0}, {2, 4}, gridOf({".#...", "#....", "....."}), path));
    EXPECT_THAT(path, ElementsAre(Points{0, 0}, Points{1, 1}, Points{2, 2}, Points{2, 3}, Points{2, 4}));
}

TEST(Path, AvoidsUnitsOnTheWayButNotOnTheTarget) {
    const CSupFightMap map = gridOf({"#.#", ".oo", "###"});
    Path path;
    ASSERT_TRUE(CAStar::FindPathByIndex({1, 0}, {1, 2}, map, path, Occupied::Avoid));
    EXPECT_EQ(path.at(1), (Points{0, 1}));
    ASSERT_TRUE(CAStar::FindPathByIndex({1, 0}, {1, 2}, map, path));
    EXPECT_EQ(path.at(1), (Points{1, 1}));
}

TEST(Path, AFailedSearchLeavesThePath) {
    const CSupFightMap map = gridOf({"....#."});
    Path path{{9, 9}};
    for (const Points target : Path{{0, 0}, {0, 4}, {0, 5}, {-1, 0}, {INT32_MAX, INT32_MIN}}) {
        EXPECT_FALSE(CAStar::FindPathByIndex({0, 0}, target, map, path));
    }
    EXPECT_FALSE(CAStar::FindPathCheckDistance({0, 0}, {0, 3}, map, &path, 143));
    EXPECT_TRUE(CAStar::FindPathCheckDistance({0, 0}, {0, 3}, map, nullptr, 144));
    EXPECT_THAT(path, ElementsAre(Points{9, 9}));
}

TEST(Path, WithTwoOpenNodesTheFirstIsLostOnATie) {
    // From the left end both ways round cost the same. The list hands out the lower one and drops the upper, so when
    // the lower is a dead end the search fails, as the server's does.
    Path path;
    EXPECT_FALSE(CAStar::FindPathByIndex({1, 0}, {1, 3}, gridOf({"#..#", ".##.", "#.##"}), path));
    EXPECT_TRUE(CAStar::FindPathByIndex({1, 0}, {1, 3}, gridOf({"#.##", ".##.", "#..#"}), path));
}

}  // namespace
