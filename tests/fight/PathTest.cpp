/*
 * Tests the distance arithmetic of CSupFightMap and the path search of CAStar. Maps are drawn as
 * rows of text, which gridOf turns into cells, so that x is the row and y the column. The small
 * tests state a path or a distance outright, and the random ones draw ground and compare CAStar
 * with PlainSearch, which works the same search out in the plainest way. Both must agree on the
 * exact cells and not merely on the length, because ties between equally good nodes decide where a
 * unit walks. Seeds are fixed, so a failing round can be run again.
 */
#include <algorithm>
#include <map>
#include <random>

#include "LiveBattle.h"
#include "fight/map/CAStar.h"

using testing::ElementsAre;

namespace {

using Path = std::vector<Points>;

/// One text per row: '#' is blocked, 'o' occupied.
CSupFightMap gridOf(const std::vector<std::string>& rows) {
    // Cells are filled row by row through one running iterator, so each text must be as long as
    // the first. A shorter one would shift all that follow, and a longer one would run past the
    // end.
    CSupFightMap map(1, "test");
    map.IniMapCell(static_cast<int32_t>(rows.size()), static_cast<int32_t>(rows.front().size()));
    auto cell = map.pCells.begin();
    for (const std::string& row : rows) {
        // An 'o' is plain ground with the occupied flag set, so whether it can be entered depends
        // on what the search is asked.
        for (const char sign : row) *cell++ = {sign == '#' ? Terrain::Blocked : Terrain::Plain, sign == 'o'};
    }
    return map;
}

TEST(Grid, MeasuresAsTheServerDoes) {
    EXPECT_EQ(CSupFightMap::GetDistanceByPixel({0, 0}, {3, 4}), 5);
    // A cell is 48 pixels wide, so one diagonal step is 67.88 pixels, cut to 67.
    EXPECT_EQ(CSupFightMap::GetDistanceByPoint({0, 0}, {1, 1}), 67);
    // 4097 squared is 16785409, which a float cannot hold. It becomes 16785408, whose root lies
    // just under 4097 and is cut to 4096.
    EXPECT_EQ(CSupFightMap::GetDistanceByPixel({0, 0}, {4097, 0}), 4096) << "the square is rounded to single precision";
    EXPECT_EQ(CSupFightMap::GetDistanceByPixel({0, 0}, {INT32_MAX, INT32_MAX}), INT32_MAX);
    EXPECT_EQ(CSupFightMap::PointPixelChangePoint({47, 48}), (Points{0, 1}));
    // Negative pixels round down and not toward zero: -49 / 48 gives -2, where a plain integer
    // division would give -1.
    EXPECT_EQ(CSupFightMap::PointPixelChangePoint({-48, -49}), (Points{-1, -2}));
    // Pixels go to the nearest number of cells, with the half rounded up: 72 is one and a half
    // cells and counts as 2.
    EXPECT_EQ(CSupFightMap::GetCellNumByDirection(71), 1);
    EXPECT_EQ(CSupFightMap::GetCellNumByDirection(72), 2);

    CSupFightMap map = gridOf({"..", ".."});
    // Two of these cells lie outside the 2 by 2 grid and must be ignored without harm. The count
    // of one below means that one of the two corners inside is not marked either.
    for (const Points cell : Path{{0, 0}, {0, 2}, {-1, 1}, {1, 1}}) map.SetMapCellObjet(cell, true);
    EXPECT_EQ(std::ranges::count(map.pCells, true, &CSupMapCellinfo::bOccupied), 1);
}

TEST(Grid, TellsWhatIsWithinARangeAsTheDistanceDoes) {
    std::mt19937 dice(7);
    std::uniform_int_distribution<int32_t> pixel(-300, 4620);
    std::uniform_int_distribution<int32_t> offset(-3, 3);
    for (int trial = 0; trial < 200000; ++trial) {
        const Points from{pixel(dice), pixel(dice)};
        const Points to{pixel(dice), pixel(dice)};
        // The ranges that matter are those next to the distance, where rounding decides.
        const int32_t distance = CSupFightMap::GetDistanceByPixel(from, to);
        const int32_t range = distance + offset(dice);
        ASSERT_EQ(CSupFightMap::isWithinPixels(from, to, range), distance <= range)
            << from.x << "," << from.y << " to " << to.x << "," << to.y << " within " << range;
    }
    // The search of a side compares the sums in single precision, also where the squares are no longer exact there.
    std::uniform_int_distribution<int32_t> far(-(1 << 23), 1 << 23);
    for (int trial = 0; trial < 200000; ++trial) {
        const Points from{far(dice), far(dice)};
        // Every other trial keeps both points within three rows of pixels of each other, so that
        // one square makes up nearly the whole sum.
        const Points to = trial % 2 == 0 ? Points{far(dice), far(dice)} : Points{from.x + offset(dice), far(dice)};
        const int32_t distance = CSupFightMap::GetDistanceByPixel(from, to);
        // A negative range is kept out here, as squaring would lose its sign; it is put to
        // isWithinPixels alone.
        const int32_t range = std::max(distance + offset(dice), 0);
        ASSERT_EQ(CSupFightMap::squaredPixels(from, to) < CSupFightMap::squaredBound(range), distance <= range)
            << from.x << "," << from.y << " to " << to.x << "," << to.y << " within " << range;
    }
    EXPECT_FALSE(CSupFightMap::isWithinPixels({0, 0}, {0, 0}, -1));
    EXPECT_TRUE(CSupFightMap::isWithinPixels({0, 0}, {4097, 0}, 4096)) << "the square is rounded to single precision";
    EXPECT_TRUE(CSupFightMap::isWithinPixels({0, 0}, {INT32_MAX, INT32_MAX}, INT32_MAX));
    // The distance of the far corner is capped at INT32_MAX, so a range one smaller must already
    // exclude it.
    EXPECT_FALSE(CSupFightMap::isWithinPixels({0, 0}, {INT32_MAX, INT32_MAX}, INT32_MAX - 1));
}

TEST(Path, TakesTheDiagonalsFirstAndCutsCorners) {
    Path path;
    // Both straight neighbours of the start are blocked, yet the step to (1, 1) between them is
    // allowed.
    ASSERT_TRUE(CAStar::FindPathByIndex({0, 0}, {2, 4}, gridOf({".#...", "#....", "....."}), path));
    EXPECT_THAT(path, ElementsAre(Points{0, 0}, Points{1, 1}, Points{2, 2}, Points{2, 3}, Points{2, 4}));
}

TEST(Path, AvoidsUnitsOnTheWayButNotOnTheTarget) {
    const CSupFightMap map = gridOf({"#.#", ".oo", "###"});
    Path path;
    // The target (1, 2) is itself occupied and is still reached, since Avoid applies to the cells
    // before it. The way therefore bends over (0, 1).
    ASSERT_TRUE(CAStar::FindPathByIndex({1, 0}, {1, 2}, map, path, Occupied::Avoid));
    EXPECT_EQ(path.at(1), (Points{0, 1}));
    ASSERT_TRUE(CAStar::FindPathByIndex({1, 0}, {1, 2}, map, path));
    EXPECT_EQ(path.at(1), (Points{1, 1}));
}

TEST(Path, AFailedSearchLeavesThePath) {
    const CSupFightMap map = gridOf({"....#."});
    Path path{{9, 9}};
    // In turn: the start itself, a blocked cell, a cell behind the block, and two cells off the
    // map, the last with extreme values that must not overflow into a valid index.
    for (const Points target : Path{{0, 0}, {0, 4}, {0, 5}, {-1, 0}, {INT32_MAX, INT32_MIN}}) {
        EXPECT_FALSE(CAStar::FindPathByIndex({0, 0}, target, map, path));
    }
    // Three steps of 48 pixels make 144, so 143 is just too short; the start cell is not counted.
    // A null path asks for the answer alone.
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

TEST(Path, AMapMadeAgainIsSearchedOnItsNewGround) {
    CSupFightMap map = gridOf({"...", "...", "..."});
    Path path;
    ASSERT_TRUE(CAStar::FindPathByIndex({0, 0}, {2, 2}, map, path));
    EXPECT_THAT(path, ElementsAre(Points{0, 0}, Points{1, 1}, Points{2, 2}));
    map.IniMapCell(3, 3);
    for (CSupMapCellinfo& cell : map.pCells) cell.nTerrain = Terrain::Plain;
    map.pCells[4].nTerrain = Terrain::Blocked;  // The middle.
    // A way remembered from the old ground would have three cells and cross the middle. The new
    // one needs four, such as (0, 0), (0, 1), (1, 2), (2, 2).
    ASSERT_TRUE(CAStar::FindPathByIndex({0, 0}, {2, 2}, map, path));
    EXPECT_EQ(path.size(), 4U);
    EXPECT_THAT(path, testing::Not(testing::Contains(Points{1, 1})));
}

/// The server's search step by step as it is written down, with a node map, a list that loses its front entry and no
/// short cuts, to hold the faster one to it.
class PlainSearch {
public:
    PlainSearch(const CSupFightMap& map, Points target, bool avoidOccupied)
        : map_(map), target_(target), avoid_(avoidOccupied) {}

    // Adds the cells after the start up to the target, so the start is missing and a search from a
    // cell to itself succeeds with no steps. Nodes and list are not cleared, so each object serves
    // one search.
    bool find(Points start, Path& steps) {
        if (!map_.GetCanWalk(start, false) || !map_.GetCanWalk(target_, false)) return false;
        Node& first = nodes_[idOf(start)];
        first = {start, estimate(start), 0, estimate(start), true, false, nullptr};
        add(&first);
        while (!open_.empty()) {
            Node* node = takeFirst();
            node->open = false;
            node->closed = true;
            // What is erased is the front entry, which need not be the node just taken; see
            // takeFirst for two entries.
            open_.erase(open_.begin());
            if (node->h == 0) {
                for (; node->cell != start; node = node->parent) steps.insert(steps.begin(), node->cell);
                return true;
            }
            // Neighbours are visited by ascending x and then y. This order decides which of
            // several equal nodes enters the list first, and so the path.
            for (int32_t x = std::max(node->cell.x - 1, 0); x <= std::min(node->cell.x + 1, map_.rows()); ++x) {
                for (int32_t y = std::max(node->cell.y - 1, 0); y <= std::min(node->cell.y + 1, map_.columns()); ++y) {
                    const Points cell{x, y};
                    if (map_.GetCanWalk(cell, cell == target_ ? false : avoid_)) update(*node, cell);
                }
            }
        }
        return false;
    }

private:
    // f is g plus h: the cost so far plus the estimate of the rest.
    struct Node {
        Points cell;
        int32_t f = 0, g = 0, h = 0;
        bool open = false, closed = false;
        Node* parent = nullptr;
    };

    // Unique while a map has at most 1000 columns; the widest here has 40.
    static int32_t idOf(Points cell) { return cell.x * 1000 + cell.y; }
    int32_t estimate(Points cell) const {
        // Counts straight steps at 10 each, so a diagonal neighbour is estimated at 20 although
        // reaching it costs 14. The estimate can exceed the true cost, so the path found need not
        // be the cheapest.
        return static_cast<int32_t>(static_cast<float>(std::abs(cell.x - target_.x) + std::abs(cell.y - target_.y)) *
                                    10.0);
    }

    void update(Node& from, Points cell) {
        const int32_t g = from.g + (cell.x != from.cell.x && cell.y != from.cell.y ? 14 : 10);
        const auto found = nodes_.find(idOf(cell));
        if (found != nodes_.end()) {
            Node& node = found->second;
            // A cheaper way lowers f where the node stands in the list, without moving it, and a
            // closed node is not opened again. Sorting here would change which node comes next.
            if (node.open && g < node.g) {
                node.g = g;
                node.f = g + node.h;
                node.parent = &from;
            }
            return;
        }
        Node& node = nodes_[idOf(cell)];
        node = {cell, g + estimate(cell), g, estimate(cell), true, false, &from};
        add(&node);
    }

    void add(Node* node) {
        open_.push_back(node);
        // Climbs from i to i / 2, while takeFirst descends to 2i + 1 and 2i + 2. The order of the
        // list follows from this pair of rules, so neither can be changed alone. At index 0 an
        // entry is compared with itself and the loop ends.
        for (size_t i = open_.size() - 1; open_[i / 2]->f > open_[i]->f; i /= 2) std::swap(open_[i / 2], open_[i]);
    }

    Node* takeFirst() {
        // On a tie the second entry is handed out while find erases the first. The first is lost,
        // and the second stays listed though closed: it is taken once more later and adds nothing.
        if (open_.size() == 2) return open_[0]->f < open_[1]->f ? open_[0] : open_[1];
        // Lets the front entry sink while it has two children; between equal children the right
        // one rises.
        for (size_t i = 0; 2 * (i + 1) < open_.size();) {
            const size_t l = 2 * i + 1, r = 2 * i + 2;
            const size_t child = open_[l]->f < open_[r]->f ? l : r;
            if (open_[i]->f <= open_[child]->f) break;
            std::swap(open_[i], open_[child]);
            i = child;
        }
        return open_[0];
    }

    // Held by reference, so the map must outlive the search.
    const CSupFightMap& map_;
    Points target_;
    bool avoid_;
    // A std::map keeps its elements in place as it grows, which the parent pointers and the list
    // rely on.
    std::map<int32_t, Node> nodes_;
    std::vector<Node*> open_;
};

TEST(Path, ChoosesAsTheSearchIsWrittenDownOnRandomGround) {
    std::mt19937 dice(2113);
    // A remainder of the raw generator gives the same numbers with every standard library, which a
    // distribution does not promise.
    const auto roll = [&](uint32_t sides) { return static_cast<int32_t>(dice() % sides); };
    int found = 0;
    for (int round = 0; round < 3000; ++round) {
        // Rows and columns differ, so that a search that took one for the other goes astray.
        const int32_t height = 4 + roll(27);
        const int32_t width = 4 + roll(27);
        std::vector<std::string> rows(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '.'));
        const int32_t blocked = roll(40);
        for (std::string& row : rows) {
            for (char& sign : row) sign = roll(100) < blocked ? '#' : roll(100) < 15 ? 'o' : '.';
        }
        const CSupFightMap map = gridOf(rows);
        const Points start{roll(static_cast<uint32_t>(height)), roll(static_cast<uint32_t>(width))};
        const Points target{roll(static_cast<uint32_t>(height)), roll(static_cast<uint32_t>(width))};
        for (const Occupied occupied : {Occupied::Cross, Occupied::Avoid}) {
            Path expected;
            // PlainSearch succeeds without steps when start and target are the same cell, where
            // FindPathByIndex answers false; hence the test for empty.
            const bool plain =
                PlainSearch(map, target, occupied == Occupied::Avoid).find(start, expected) && !expected.empty();
            Path path{{-7, -7}};
            ASSERT_EQ(CAStar::FindPathByIndex(start, target, map, path, occupied), plain) << "round " << round;
            // Limits run from -48 to 1391, so that negative and zero ones occur too.
            const int32_t limit = roll(30 * 48) - 48;
            const bool shortEnough = plain && static_cast<int32_t>(expected.size()) * 48 <= limit;
            ASSERT_EQ(CAStar::FindPathCheckDistance(start, target, map, nullptr, limit, occupied), shortEnough)
                << "round " << round;
            if (!plain) continue;
            ++found;
            expected.insert(expected.begin(), start);
            ASSERT_EQ(path, expected) << "round " << round;
        }
    }
    // Makes sure that the comparison was not met by failed searches alone.
    EXPECT_GT(found, 1000);
}

TEST(Path, AMapThatIsAskedForManyWaysInOneBattleAnswersAsAFreshSearch) {
    // More different searches than the map keeps, each asked twice, so that answers are found again, and dropped.
    std::mt19937 dice(1799);
    const auto roll = [&](uint32_t sides) { return static_cast<int32_t>(dice() % sides); };
    std::vector<std::string> rows(40, std::string(40, '.'));
    for (std::string& row : rows) {
        for (char& sign : row) sign = roll(100) < 10 ? '#' : '.';
    }
    CSupFightMap map = gridOf(rows);
    for (int round = 0; round < 3600; ++round) {
        if (round % 1800 == 0) map.scanTerrain();  // A new battle on the same map.
        const Points start{roll(40), roll(40)};
        const Points target{roll(40), roll(40)};
        Path expected;
        const bool plain = PlainSearch(map, target, false).find(start, expected) && !expected.empty();
        expected.insert(expected.begin(), start);
        for (int ask = 0; ask < 2; ++ask) {
            Path path;
            ASSERT_EQ(CAStar::FindPathByIndex(start, target, map, path), plain) << "round " << round;
            if (plain) {
                ASSERT_EQ(path, expected) << "round " << round;
            }
        }
    }
}

}  // namespace
