#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// A fresh save folder holding a player past the tutorial, who boots into the hub, with those
// objectives of the camp done.
std::filesystem::path NewHubSave(const std::vector<std::string>& campCompleted = {});

// One run of the game's own process on a fresh hub save (removed afterwards): what it printed
// and the CPU (user and system) it took. The shell execs the game, so the CPU is the game's.
// The game reads the data folder ASHCAMP_BENCH_DATA names, if set, so a broken data folder can
// be tried; ASHCAMP_BENCH_GAME names another build's game to run.
struct MeasuredRun {
    std::string output;
    double cpuSeconds = 0.0;
    // As waitpid reports it.
    int status = 0;

    bool InHubPlay() const;
    // The game ran its frames and ended of itself or when asked: exit status 0 and a summary.
    bool Completed() const;
    // The frame count of the run's closing summary line; -1 when there is none.
    long long SummaryFrames() const;
    // The game's own CPU seconds after that frame, for a run asked to mark it.
    std::optional<double> CpuAtFrame(int frame) const;
    // The instructions callgrind counted over the whole process, for a run counting them.
    std::optional<double> InstructionsCounted() const;
};

enum class Pacing { BackToBack, RealTime };
// Instructions are counted by running the game under callgrind, about a hundred times slower.
enum class Counting { None, Instructions };

// For the given stepped frames: back to back, or each sleeping out the rest of its 1/60 s as a
// real-time run does, so its caches go cold alike. The game prints its CPU after each marked
// frame (ascending).
MeasuredRun RunStepped(int frames, Pacing pacing = Pacing::BackToBack,
                       const std::vector<int>& cpuMarks = {}, Counting counting = Counting::None);
// At the real-time pace for about the given seconds, then asked to stop as a terminal would.
MeasuredRun RunRealTime(double seconds);

}  // namespace bench
