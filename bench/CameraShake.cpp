#include <benchmark/benchmark.h>

#include "audiofx/camera/ShakeBuilder.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "foundation/contracts/audiofx/CameraShakeConfig.h"

namespace {

// One frame of the shake builder with `range(0)` commands running, each long enough to outlast
// the run; the builder keeps them in its fixed array, so a frame allocates nothing.
void BM_ShakeFrame(benchmark::State& state) {
    engine::Time::ResetForTests();
    engine::Random::InitState(5);
    const game::CameraShakeConfig config;
    game::ShakeBuilder builder;
    for (int i = 0; i < state.range(0); ++i) {
        builder.AddCommand(game::ShakeCommand(nullptr, config.strength, 1.0e6f, 1000000,
                                              config.frequencyCurve, config.shakerCurve,
                                              {0.05f, 0.05f, 0.05f}, true));
    }
    engine::Time::BeginFrame(1.0f / 60.0f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(builder.Run());
    }
    state.counters["running"] = builder.ActiveCount();
}
BENCHMARK(BM_ShakeFrame)->Arg(1)->Arg(16);

}  // namespace
