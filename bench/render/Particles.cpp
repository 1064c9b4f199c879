#include <benchmark/benchmark.h>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"

namespace {

// One step of a full looping system: every particle ages and moves, and each cycle's burst
// refills what expired.
void BM_ParticleStep(benchmark::State& state) {
    engine::World world;
    auto* system = world.CreateGameObject("fx")->AddComponent<engine::ParticleSystem>();
    engine::ParticleMainSettings main;
    main.duration = 0.5f;
    main.startLifetime = engine::MinMaxValue::Between(0.4f, 1.2f);
    main.startSpeed = engine::MinMaxValue::Between(1.0f, 4.0f);
    main.maxParticles = static_cast<int>(state.range(0));
    main.seed = 11;
    system->SetMain(main);
    system->SetBurst(0, {0.0f, main.maxParticles});
    system->Play();
    for (auto _ : state) {
        system->Simulate(1.0f / 60.0f);
        benchmark::DoNotOptimize(system->ParticleCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParticleStep)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
