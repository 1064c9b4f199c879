#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ashcamp {

struct CommandLine {
    bool headless = false;
    bool help = false;
    std::optional<int> frames;
    // Stepped frames sleep out the rest of each 1/60 s, paced as the real-time run is.
    bool pace = false;
    // Stepped frames after which the process's CPU seconds so far are printed, ascending.
    std::vector<int> cpuMarks;
    std::filesystem::path dataFolder;
    std::filesystem::path saveFolder;
    std::filesystem::path inputScript;  // empty: no scripted input
    // Seconds the built-in server's clock runs ahead of the system's, as if the player came
    // back later: timed trades and daily sets move on with it.
    long long clockOffset = 0;
    std::string error;  // set when the arguments do not read

    // Unset folders get their defaults: the repository's data/ found upwards from the
    // executable, and a per-user save folder.
    static CommandLine Parse(const std::vector<std::string>& arguments);
    static const char* Usage();
};

}  // namespace ashcamp
