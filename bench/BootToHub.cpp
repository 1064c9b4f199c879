#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "bench/support/GameProcess.h"

namespace {

// Enough fixed frames for a hub player's boot to reach hub play.
constexpr int kFramesToHub = 12;

// The game's CPU time (user and system), not wall time: loopback waits are not work.
void BM_BootToHub(benchmark::State& state) {
    for (auto _ : state) {
        const bench::MeasuredRun run = bench::RunStepped(kFramesToHub);
        if (!run.Completed() || !run.InHubPlay()) {
            state.SkipWithError("the run did not reach hub play");
            break;
        }
        state.SetIterationTime(run.cpuSeconds);
    }
}
BENCHMARK(BM_BootToHub)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same boot's instructions, counted by callgrind over the whole process. Unlike its CPU
// time, the count does not move with the machine's load or hour (runs agree within 0.01%), so
// a change that adds work to the boot shows at once. The count in millions is reported as the
// time, in seconds; the kernel's share of the boot is not in it.
void BM_BootToHubInstructions(benchmark::State& state) {
    for (auto _ : state) {
        const bench::MeasuredRun run = bench::RunStepped(kFramesToHub, bench::Pacing::BackToBack,
                                                         {}, bench::Counting::Instructions);
        const std::optional<double> counted = run.InstructionsCounted();
        if (!counted) {
            state.SkipWithError("callgrind gave no count (is valgrind installed?)");
            break;
        }
        if (!run.Completed() || !run.InHubPlay()) {
            state.SkipWithError("the run did not reach hub play");
            break;
        }
        state.counters["instructions"] = *counted;
        state.SetIterationTime(*counted / 1e6);
    }
}
BENCHMARK(BM_BootToHubInstructions)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// A start that ends after its first frame: what the process costs before any play.
void BM_OneFrameFromHubSave(benchmark::State& state) {
    for (auto _ : state) {
        const bench::MeasuredRun run = bench::RunStepped(1);
        if (!run.Completed() || run.SummaryFrames() != 1) {
            state.SkipWithError("the game did not start and run its frame");
            break;
        }
        state.SetIterationTime(run.cpuSeconds);
    }
}
BENCHMARK(BM_OneFrameFromHubSave)->UseManualTime()->Unit(benchmark::kMillisecond);

// One long hub run that prints its CPU at four frames: the cost per frame of the span from
// frame 901,000 to 1,001,000 against the one from 1,000 to 101,000, so a cost that grows over
// the run shows as a ratio over 1. Both spans come from one process, so they share its noise.
// The ratio is reported as the time, in seconds.
void BM_HubFrameGrowth(benchmark::State& state) {
    const std::vector<int> marks{1'000, 101'000, 901'000, 1'001'000};
    for (auto _ : state) {
        const bench::MeasuredRun run =
            bench::RunStepped(marks.back(), bench::Pacing::BackToBack, marks);
        if (!run.Completed() || !run.InHubPlay()) {
            state.SkipWithError("the run did not stay in hub play");
            break;
        }
        std::vector<double> cpu;
        for (const int mark : marks) {
            if (const std::optional<double> seconds = run.CpuAtFrame(mark)) {
                cpu.push_back(*seconds);
            }
        }
        if (cpu.size() != marks.size()) {
            state.SkipWithError("the run did not print its CPU at every mark");
            break;
        }
        const double early = (cpu[1] - cpu[0]) / (marks[1] - marks[0]);
        const double late = (cpu[3] - cpu[2]) / (marks[3] - marks[2]);
        if (early <= 0.0 || late <= 0.0) {
            state.SkipWithError("a span took no CPU");
            break;
        }
        state.counters["us_per_frame_early"] = early * 1e6;
        state.counters["us_per_frame_late"] = late * 1e6;
        state.SetIterationTime(late / early);
    }
}
BENCHMARK(BM_HubFrameGrowth)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
