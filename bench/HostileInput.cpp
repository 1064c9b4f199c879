// Parsing hostile input: a scene file of deep objects with long names, a deeply nested
// document, and a long backend error message through the secret scrubber.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/scene/Component.h"
#include "engine/scenefile/Template.h"
#include "engine/schema/JsonValue.h"
#include "persistence/backend/SecretScrubber.h"
#include "tests/support/FuzzLoop.h"

namespace {

class Marker : public engine::Component {
public:
    // No fields are described, so the type adds no field data of its own to the parse.
    static void Describe(engine::Schema<Marker>&) {}
};

void SceneFileWithLongNames(benchmark::State& state) {
    engine::TypeRegistry types;
    // The generator below is handed the same name; keep the two in step.
    types.Register<Marker>("Marker");
    // Generated once before the loop, so only parsing is timed.
    const std::string text = test_support::DeepSceneWithLongNames(5000, 120, 20, "Marker");
    for (auto _ : state) {
        auto parsed = engine::ParseSceneFile(text, "deep.json", {&types, nullptr});
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(SceneFileWithLongNames)->Unit(benchmark::kMillisecond);

void DeeplyNestedDocument(benchmark::State& state) {
    // A million opening brackets and no closing one, so the document is never valid JSON. The
    // result goes unchecked: the time is what the parser takes to give its answer, whatever that
    // is.
    const std::string text(1'000'000, '[');
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::ParseJson(text));
    }
}
BENCHMARK(DeeplyNestedDocument)->Unit(benchmark::kMicrosecond);

void ScrubLongErrorMessage(benchmark::State& state) {
    // A token-like start runs on for a million letters without a dot, and a short bearer
    // credential comes only after it, at the very end.
    const std::string text = "eyJ" + std::string(1'000'000, 'a') + " Bearer x";
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::gamekit::ScrubSecrets(text));
    }
    // Throughput counts the input size: 3 + 1,000,000 + 9 = 1,000,012 bytes per iteration.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ScrubLongErrorMessage)->Unit(benchmark::kMillisecond);

}  // namespace
