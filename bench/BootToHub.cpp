#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/storage/SqliteStoredSettings.h"
#include "engine/storage/WriteBatch.h"
#include "flow/composition/PlatformHost.h"
#include "persistence/records/GameSaveDataV2.h"

namespace {

// Enough fixed frames for a hub player's boot to reach hub play.
constexpr int kFramesToHub = 12;

std::filesystem::path NewHubSave() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "ashcamp-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a save folder");
    }
    const std::filesystem::path folder = pattern;
    game::GameSaveDataV2 record;
    record.completedLevel = 3;
    record.completedTutorials.push_back("BreakingResourceTutorial");
    auto opened = engine::SqliteStoredSettings::Open(folder / game::PlatformHost::kSettingsFile);
    engine::WriteBatch batch;
    batch.SetString(game::GameSaveDataV2::Type().Key(), game::GameSaveDataV2::Type().Write(record));
    if (!opened.settings || !opened.settings->Apply(batch).Ok() || !opened.settings->Flush().Ok()) {
        throw std::runtime_error("cannot store the hub save");
    }
    return folder;
}

// The whole process: start, local server, boot, level choice and the hub's load, until the
// run reports hub play.
std::string BootOnce(const std::filesystem::path& save) {
    const std::string command = std::string(ASHCAMP_BINARY_DIR) + "/app/ashcamp --frames " +
                                std::to_string(kFramesToHub) + " --save '" + save.string() +
                                "' 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    std::array<char, 512> buffer{};
    while (pipe != nullptr && std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        output += buffer.data();
    }
    if (pipe != nullptr) {
        ::pclose(pipe);
    }
    return output;
}

void BM_BootToHub(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path save = NewHubSave();
        state.ResumeTiming();
        const std::string output = BootOnce(save);
        state.PauseTiming();
        std::filesystem::remove_all(save);
        if (output.find("state: HarvestingState") == std::string::npos) {
            state.SkipWithError("the run did not reach HarvestingState");
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BootToHub)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
