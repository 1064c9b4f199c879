/*
 * Turns the program's arguments into a CommandLine with its defaults filled in. Parse walks the
 * arguments once and hands numbers to small readers that return none for bad text. The first
 * problem ends the walk and stays in error; rules that tie options together are checked after it,
 * so the order of options does not matter.
 */
#include "app/ashcamp/CommandLine.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "flow/composition/ShippedGameConfig.h"

namespace ashcamp {

namespace {

// A variable that is set but empty counts as unset. XDG_DATA_HOME=/d gives /d/ashcamp, HOME=/h
// gives /h/.local/share/ashcamp, and with neither the folder is relative to the working directory.
std::filesystem::path UserSaveFolder() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && *dataHome) {
        return std::filesystem::path(dataHome) / "ashcamp";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "ashcamp";
    }
    return ".ashcamp";
}

std::optional<int> ReadFrames(const std::string& text) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // Empty text needs its own test, because strtol stops at the terminator there just as it does
    // after a full number. Trailing characters ("12x") are refused; 0 is allowed. The upper bound
    // keeps the value within int and also catches strtol's clamped overflow result.
    if (text.empty() || *end != '\0' || value < 0 || value > 100000000) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// Frames in ascending order, separated by commas: "1000,101000".
std::optional<std::vector<int>> ReadCpuMarks(const std::string& text) {
    std::vector<int> marks;
    std::size_t start = 0;
    // The "<=" gives the text after a trailing comma its own turn: "5," reads 5, then an empty
    // piece, which is refused. Empty input is refused the same way, so a returned list has at
    // least one mark.
    while (start <= text.size()) {
        // Without a further comma find returns npos; the min turns that into the end of the text,
        // so the last piece is read and start then passes the end.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::optional<int> mark = ReadFrames(text.substr(start, comma - start));
        if (!mark || *mark == 0 || (!marks.empty() && *mark <= marks.back())) {
            return std::nullopt;
        }
        marks.push_back(*mark);
        start = comma + 1;
    }
    return marks;
}

// At most ten years either way, so the server's time stays a plain date.
std::optional<long long> ReadClockOffset(const std::string& text) {
    // Comes to 316224000 seconds, counting each year as 366 days.
    constexpr long long kMaxOffset = 10LL * 366 * 24 * 60 * 60;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < -kMaxOffset || value > kMaxOffset) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

// An option that takes a value moves the index past it, and a repeated option overwrites the
// earlier one. --help does not stop the walk, so a bad option after it still sets the error.
CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size() && line.error.empty(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--headless") {
            line.headless = true;
        } else if (argument == "--pace") {
            line.pace = true;
        } else if (argument == "--help" || argument == "-h") {
            line.help = true;
        } else if ((argument == "--frames" || argument == "--data" || argument == "--save" ||
                    argument == "--input" || argument == "--clock-offset" ||
                    argument == "--cpu-at") &&
                   !hasValue) {
            // This branch comes before those that read a value, so their arguments[++i] stays in
            // range.
            line.error = argument + " needs a value";
        } else if (argument == "--frames") {
            line.frames = ReadFrames(arguments[++i]);
            if (!line.frames) {
                line.error = "--frames needs a whole number of frames";
            }
        } else if (argument == "--cpu-at") {
            if (const std::optional<std::vector<int>> marks = ReadCpuMarks(arguments[++i])) {
                line.cpuMarks = *marks;
            } else {
                line.error = "--cpu-at needs frames from 1 up, ascending, separated by commas";
            }
        } else if (argument == "--data") {
            line.dataFolder = arguments[++i];
        } else if (argument == "--save") {
            line.saveFolder = arguments[++i];
        } else if (argument == "--input") {
            line.inputScript = arguments[++i];
        } else if (argument == "--clock-offset") {
            if (const std::optional<long long> offset = ReadClockOffset(arguments[++i])) {
                line.clockOffset = *offset;
            } else {
                line.error = "--clock-offset needs whole seconds within ten years";
            }
        } else {
            line.error = "unknown option " + argument;
        }
    }
    // Tests whether --frames was given, not its value, so "--frames 0 --pace" passes.
    if (line.error.empty() && line.pace && !line.frames) {
        line.error = "--pace paces stepped frames: it needs --frames";
    }
    // The marks ascend, so checking the last one covers them all: "--frames 500 --cpu-at 100,600"
    // is refused because of 600.
    if (line.error.empty() && !line.cpuMarks.empty() &&
        (!line.frames || line.cpuMarks.back() > *line.frames)) {
        line.error = "--cpu-at marks stepped frames: it needs --frames, up to the last mark";
    }
    // Defaults are filled in even after an error, and an empty value for --data or --save gets the
    // default too.
    if (line.dataFolder.empty()) {
        line.dataFolder = game::FindShippedDataFolder();
    }
    if (line.saveFolder.empty()) {
        line.saveFolder = UserSaveFolder();
    }
    return line;
}

const char* CommandLine::Usage() {
    return "usage: ashcamp [--headless] [--frames N [--pace] [--cpu-at N,...]] [--data DIR]\n"
           "               [--save DIR] [--input FILE] [--clock-offset S] [--help]\n"
           "  --headless    run without a window on the real-time driver until SIGINT/SIGTERM\n"
           "  --frames N    step N frames of 1/60 s, print the state transitions and a summary\n"
           "  --pace        with --frames, sleep out the rest of each 1/60 s after a frame,\n"
           "                as the real-time driver does\n"
           "  --cpu-at N,.. with --frames, print the process's CPU seconds after each of these\n"
           "                frames (\"cpu at frame N: S s\")\n"
           "  --data DIR    the data folder (default: the repository's data/)\n"
           "  --save DIR    the save folder (default: a per-user folder)\n"
           "  --input FILE  feed touches and axes frame by frame (engine/playback/InputScript.h)\n"
           "                and print the input direction whenever it changes\n";
}

}  // namespace ashcamp
