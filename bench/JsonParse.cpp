/*
 * Measures JSON parsing throughput over the .json files under the data folder. The texts are read
 * into memory and their sizes summed before timing starts, then each iteration parses the whole
 * set.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/schema/JsonValue.h"

namespace {

std::vector<std::string> ShippedDataTexts() {
    std::vector<std::string> texts;
    const std::filesystem::path data = std::filesystem::path(ASHCAMP_SOURCE_DIR) / "data";
    // The visiting order is unspecified, which does not matter here since each iteration parses
    // all the texts.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            // Binary mode keeps the bytes as stored, so the sizes summed later match the files.
            std::ifstream file(entry.path(), std::ios::binary);
            texts.emplace_back(std::istreambuf_iterator<char>(file),
                               std::istreambuf_iterator<char>());
        }
    }
    return texts;
}

// Every shipped data file parsed into a tree and dropped: the parser and the tree's allocations
// alone, with the files already in memory.
void BM_ParseShippedData(benchmark::State& state) {
    const std::vector<std::string> texts = ShippedDataTexts();
    std::size_t bytes = 0;
    for (const std::string& text : texts) {
        bytes += text.size();
    }
    for (auto _ : state) {
        for (const std::string& text : texts) {
            engine::JsonParseResult parsed = engine::ParseJson(text);
            // One unparsable file ends the benchmark with the parser's message, so no throughput
            // is reported for a partial set.
            if (!parsed.Ok()) {
                state.SkipWithError(parsed.error.c_str());
                return;
            }
            benchmark::DoNotOptimize(parsed);
        }
    }
    // The sum covers one pass, hence the multiplication: 10 iterations over 2,000 bytes count as
    // 20,000.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ParseShippedData)->Unit(benchmark::kMillisecond);

}  // namespace
