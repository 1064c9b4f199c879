#pragma once

#include <filesystem>
#include <string>

namespace bench {

// A fresh save folder holding a player past the tutorial, who boots into the hub.
std::filesystem::path NewHubSave();

// User and system seconds of every child waited for so far.
double ChildrenCpuSeconds();

// Runs the game's own process on the save for the given stepped frames, and returns
// what it printed. The shell execs the game, so the child measured is the game alone.
std::string RunGame(const std::filesystem::path& save, int frames);

// The same at the real-time pace for about the given seconds, then asked to stop as a
// terminal would.
std::string RunGameRealTime(const std::filesystem::path& save, double seconds);

// The frame count of the run's closing summary line; -1 when there is none.
long long SummaryFrames(const std::string& output);

}  // namespace bench
