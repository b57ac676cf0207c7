#include <benchmark/benchmark.h>

#include "battle-builder/Battle.h"
#include "battle-sim/BattleRunner.h"
#include "fight/map/CAStar.h"

namespace {

/// A whole siege with its text, by the number of generals a side.
void wholeBattle(benchmark::State& state) {
    BattleRunner runner(builder::randomBattle(16, static_cast<int>(state.range(0))).files());
    int64_t bytes = 0;
    int64_t frames = 0;
    for ([[maybe_unused]] auto round : state) {
        runner.fight([&](std::string_view text) { bytes += static_cast<int64_t>(text.size()); });
        frames += runner.manager().currentFrame();
    }
    state.SetBytesProcessed(bytes);
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(wholeBattle)->Arg(1)->Arg(6)->Arg(kMaxGeneralsPerSide)->Unit(benchmark::kMillisecond);

/// Ten frames on a map with a building on every cell.
void crowdedMap(benchmark::State& state) {
    constexpr std::array kBuildings{Terrain::PlayerCity, Terrain::PlayerStronghold, Terrain::EnemyCity,
                                    Terrain::EnemyGate, Terrain::EnemyStronghold};
    builder::Battle battle = builder::randomBattle(16, kMaxGeneralsPerSide);
    battle.tables.scenes.front().maxFrame = 10;
    battle.map.tiles.resize(size_t{CSupFightMap::kGridCells} * CSupFightMap::kGridCells);
    size_t next = 0;
    for (builder::MapFile::Tile& tile : battle.map.tiles) tile.terrain = kBuildings[next++ % kBuildings.size()];

    BattleRunner runner(battle.files());
    for ([[maybe_unused]] auto round : state) runner.fight([](std::string_view /*text*/) {});
}
BENCHMARK(crowdedMap)->Unit(benchmark::kMillisecond);

/// From one main city to the other, through a gate. The search goes around units, of which the map has none: a search
/// crossing them would find the way it remembers from the first round.
void pathAcrossTheMap(benchmark::State& state) {
    const auto map = CSupFightMap::fromFile(1, builder::randomBattle(16, 0).map.bytes());
    std::vector<Points> path;
    for ([[maybe_unused]] auto round : state) {
        if (!CAStar::FindPathByIndex({2, 20}, {48, 20}, *map, path, Occupied::Avoid)) state.SkipWithError("no path");
    }
}
BENCHMARK(pathAcrossTheMap)->Unit(benchmark::kMicrosecond);

}  // namespace
