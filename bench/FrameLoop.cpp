/*
 * Times a full engine step over 10,000 components against a bare loop that makes the same virtual
 * calls on the same objects, so the gap between the two is the frame loop's own overhead. Both
 * fetch one shared scene before their timed loop, so building it is never measured.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/loop/FrameLoop.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"

namespace {

constexpr int kObjects = 10000;

class Spinner : public engine::Component {
protected:
    void Update() override { angle_ += 0.25f; }

private:
    float angle_ = 0.0f;
};

// Calls the protected virtual exactly as the engine does, through the base.
struct UpdateAccess : engine::Component {
    // Naming Update through the derived struct satisfies protected access, yet the pointer's type
    // stays that of the base that declares it, so it applies to any component and still dispatches
    // virtually.
    static constexpr auto update = &UpdateAccess::Update;
};

// One scene shared by both benchmarks, so they walk the same objects.
struct SpinningScene {
    SpinningScene() {
        engine::Time::ResetForTests();
        engine::TaskScheduler::Current().Reset();
        for (int i = 0; i < kObjects; ++i) {
            components.push_back(world.CreateGameObject("spinner")->AddComponent<Spinner>());
        }
        loop.Step(1.0f / 60.0f);  // starts every component
    }
    engine::World world;
    // Must stay declared after world: members initialise in declaration order and this one is
    // built from it.
    engine::FrameLoop loop{world};
    std::vector<engine::Component*> components;
};

SpinningScene& Scene() {
    static SpinningScene scene;
    return scene;
}

void BM_FrameLoopStep(benchmark::State& state) {
    SpinningScene& scene = Scene();
    for (auto _ : state) {
        scene.loop.Step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_FrameLoopStep);

void BM_PlainVirtualLoop(benchmark::State& state) {
    SpinningScene& scene = Scene();
    for (auto _ : state) {
        for (engine::Component* component : scene.components) {
            (component->*UpdateAccess::update)();
        }
        // Makes the compiler treat the updated angles as observed, so the writes cannot be
        // dropped.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_PlainVirtualLoop);

}  // namespace
