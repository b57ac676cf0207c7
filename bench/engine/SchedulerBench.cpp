/*
 * Runs the same pass over one node's timers with 1,000 and with 40,000 keys, and reports timers as
 * items, so that the two rates show whether the cost per timer stays level.
 */
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/scene/Node.h"

namespace {

using namespace engine;

/// Adding a node's timers of distinct keys, one tick that fires them all once, and taking them away again.
void timersOfOneNode(benchmark::State& state) {
    std::vector<std::string> keys;
    for (int index = 0; index < state.range(0); ++index) keys.push_back("timer" + std::to_string(index));
    const auto node = makeRef<Node>();
    int calls = 0;
    for ([[maybe_unused]] auto pass : state) {
        for (const std::string& key : keys)
            node->scheduleOnce(
                key, [&calls](float) { ++calls; }, 0);
        node->onEnter();
        Scheduler::main().tick(1.0F / 60);
        // The one-shot timers are used up by now, so repeating ones take over the same keys and
        // give unschedule() something to remove before the next tick.
        for (const std::string& key : keys)
            node->schedule(
                key, [&calls](float) { ++calls; }, 1);
        for (const std::string& key : keys) node->unschedule(key);
        Scheduler::main().tick(1.0F / 60);
    }
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(timersOfOneNode)->Arg(1000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace
