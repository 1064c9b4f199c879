#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench/HubSave.h"

namespace {

using bench::NewHubSave;

// Enough fixed frames for a hub player's boot to reach hub play.
constexpr int kFramesToHub = 12;

// User and system seconds of every child waited for so far.
double ChildrenCpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The whole process: start, local server, boot, level choice and the hub's load, until the
// run reports hub play. The shell execs the game, so the child measured is the game alone.
std::string RunGame(const std::filesystem::path& save, int frames) {
    const std::string command = "exec " + std::string(ASHCAMP_BINARY_DIR) +
                                "/app/ashcamp --frames " + std::to_string(frames) + " --save '" +
                                save.string() + "' 2>/dev/null";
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

// The game's CPU time (user and system), not wall time: loopback waits are not work.
void BM_BootToHub(benchmark::State& state) {
    for (auto _ : state) {
        const std::filesystem::path save = NewHubSave();
        const double before = ChildrenCpuSeconds();
        const std::string output = RunGame(save, kFramesToHub);
        state.SetIterationTime(ChildrenCpuSeconds() - before);
        std::filesystem::remove_all(save);
        if (output.find("state: HarvestingState") == std::string::npos) {
            state.SkipWithError("the run did not reach HarvestingState");
        }
    }
}
BENCHMARK(BM_BootToHub)->UseManualTime()->Unit(benchmark::kMillisecond);

// A long hub run: the CPU time per frame of the frames between two run lengths, so a cost that
// grows over the run shows as a later span dearer than an earlier one.
void BM_HubFramesSpan(benchmark::State& state) {
    const auto first = static_cast<int>(state.range(0));
    const auto last = static_cast<int>(state.range(1));
    auto runCpu = [](int frames) {
        const std::filesystem::path save = NewHubSave();
        const double before = ChildrenCpuSeconds();
        const std::string output = RunGame(save, frames);
        const double spent = ChildrenCpuSeconds() - before;
        std::filesystem::remove_all(save);
        return output.find("scene CampHub, state HarvestingState") == std::string::npos ? -1.0
                                                                                        : spent;
    };
    for (auto _ : state) {
        const double shorter = runCpu(first);
        const double longer = runCpu(last);
        if (shorter < 0 || longer < 0) {
            state.SkipWithError("a run did not stay in hub play");
            break;
        }
        state.SetIterationTime((longer - shorter) / (last - first));
    }
}
BENCHMARK(BM_HubFramesSpan)
    ->Args({1'000, 101'000})
    ->Args({901'000, 1'001'000})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
