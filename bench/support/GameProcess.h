#pragma once

#include <filesystem>
#include <string>

namespace bench {

// A fresh save folder holding a player past the tutorial, who boots into the hub.
std::filesystem::path NewHubSave();

// One run of the game's own process on a fresh hub save (removed afterwards): what it printed
// and the CPU (user and system) it took. The shell execs the game, so the CPU is the game's.
struct MeasuredRun {
    std::string output;
    double cpuSeconds = 0.0;

    bool InHubPlay() const;
    // The frame count of the run's closing summary line; -1 when there is none.
    long long SummaryFrames() const;
};

// For the given stepped frames.
MeasuredRun RunStepped(int frames);
// At the real-time pace for about the given seconds, then asked to stop as a terminal would.
MeasuredRun RunRealTime(double seconds);

}  // namespace bench
