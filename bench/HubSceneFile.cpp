#include <benchmark/benchmark.h>

#include <string>

#include "engine/assets/AssetRegistry.h"
#include "flow/composition/GameSession.h"

namespace {

// The hub's scene file as its load reads it: the catalog, the file, every template it places
// and every record their fields name, parsed and checked, then dropped. The boot spends most of
// its scene load here; nothing is built.
void BM_HubSceneFile(benchmark::State& state) {
    game::GameSession::RegisterTypes();
    const std::string data = std::string(ASHCAMP_SOURCE_DIR) + "/data";
    for (auto _ : state) {
        engine::AssetRegistry registry(data);
        if (!registry.Initialize()) {
            state.SkipWithError("the catalog did not load");
            break;
        }
        const engine::AssetLoadResult scene = registry.TryLoad("CampHub");
        if (!scene.Ok()) {
            state.SkipWithError(("the hub scene did not load: " + scene.error).c_str());
            break;
        }
        benchmark::DoNotOptimize(scene.asset);
    }
}
BENCHMARK(BM_HubSceneFile)->Unit(benchmark::kMillisecond);

}  // namespace
