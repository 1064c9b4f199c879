#include <benchmark/benchmark.h>

#include <string>

#include "items/equipment/MergeAll.h"
#include "tests/items/equipment/CraftingRig.h"

namespace {

using namespace crafting_test;

// A stock of `count` Common shirts, the shipped rules (two ingredients each).
void FillWithShirts(CraftingRig& rig, int count) {
    rig.Record().inventoryItems.clear();
    for (int n = 0; n < count; ++n) {
        rig.Give("shirt-" + std::to_string(n), kShirt, kCommon, 1 + n % 5);
    }
}

// One pick of a target: every pick gathers the candidates from the whole inventory.
void BM_MergePickTarget(benchmark::State& state) {
    CraftingRig rig;
    FillWithShirts(rig, static_cast<int>(state.range(0)));
    const Equipment target = rig.inventory.Items().front();
    for (auto _ : state) {
        rig.builder.Reset();
        MergeResult result = MergeResult::Failed;
        rig.builder.TryAddItem(target, true, result);
        benchmark::DoNotOptimize(rig.builder.Ingridients().size());
    }
}
BENCHMARK(BM_MergePickTarget)->Arg(100)->Arg(400);

// The batch over a stock that merges all the way up to Great.
void BM_MergeAll(benchmark::State& state) {
    CraftingRig rig;
    for (auto _ : state) {
        state.PauseTiming();
        FillWithShirts(rig, static_cast<int>(state.range(0)));
        state.ResumeTiming();
        benchmark::DoNotOptimize(MergeAll(rig.inventory, rig.builder).results.size());
    }
}
BENCHMARK(BM_MergeAll)->Arg(27)->Arg(81);

}  // namespace
