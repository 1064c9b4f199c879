/*
 * Defines the wave doubles' destructors and CountingSpawner's spawning, which counts an enemy as
 * alive at once, even while its task is held back until ReleaseAll.
 */
#include "tests/expeditions/build/WaveDoubles.h"

namespace build_test {

WaveProgress::~WaveProgress() = default;

WaveEnemies::~WaveEnemies() = default;

CountingSpawner::~CountingSpawner() = default;

engine::Task<ActorView*> CountingSpawner::Spawn(engine::CancellationToken) {
    ++spawned;
    ++enemies->alive;
    if (!hold) {
        return engine::Task<ActorView*>::FromResult(nullptr);
    }
    held.emplace_back();
    return held.back().GetTask();
}

void CountingSpawner::ReleaseAll() {
    for (auto& spawn : held) {
        spawn.TrySetResult(nullptr);
    }
    held.clear();
}

}  // namespace build_test
