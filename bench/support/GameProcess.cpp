/*
 * Runs the game as a child process on a throwaway hub save and reads results back from the text it
 * printed. RunStepped goes through a shell command and popen, RunRealTime through posix_spawn and
 * a timed SIGTERM; both pass through Measured, which makes the save, takes the CPU difference and
 * removes the folder. The resulting MeasuredRun holds raw output and a wait status, and its
 * methods search that output on each call. They therefore depend on the exact wording the game and
 * callgrind print.
 */
#include "bench/support/GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/CpuTime.h"
#include "engine/storage/SqliteStoredSettings.h"
#include "engine/storage/WriteBatch.h"
#include "flow/composition/PlatformHost.h"
#include "persistence/records/GameSaveDataV2.h"

// Declared at global scope, since inside the namespace it would name another variable. posix_spawn
// gets it so the child inherits this process's environment.
extern char** environ;

namespace bench {
namespace {

// This build's game, or the one ASHCAMP_BENCH_GAME names, to compare two builds.
std::string Game() {
    const char* game = std::getenv("ASHCAMP_BENCH_GAME");
    return game != nullptr ? game : std::string(ASHCAMP_BINARY_DIR) + "/app/ashcamp";
}

// Reads until end of file or an error. On a pipe the end comes only once every write end is
// closed, so callers must not keep one open. The descriptor stays the caller's to close.
std::string ReadAll(int fd) {
    std::string output;
    std::array<char, 512> buffer{};
    for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;) {
        output.append(buffer.data(), static_cast<std::size_t>(n));
    }
    return output;
}

// The finite number written right after the mark found at `at` (npos: not found).
std::optional<double> NumberAfter(const std::string& output, std::string::size_type at,
                                  const std::string& mark) {
    if (at == std::string::npos) {
        return std::nullopt;
    }
    // The string is null-terminated, so strtod stops at its end at the latest.
    const char* text = output.c_str() + at + mark.size();
    char* end = nullptr;
    const double number = std::strtod(text, &end);
    // strtod leaves end at text when there is no number, and it also accepts "nan" and "inf",
    // which the finite check turns away.
    if (end == text || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

// The data folder the environment names for the game, or none for its default.
std::string DataFolder() {
    const char* data = std::getenv("ASHCAMP_BENCH_DATA");
    return data == nullptr ? std::string() : data;
}

// " --cpu-at 10,20" for the marks 10 and 20; nothing for none.
std::string CpuAtOption(const std::vector<int>& cpuMarks) {
    std::string option;
    for (const int mark : cpuMarks) {
        option += (option.empty() ? " --cpu-at " : ",") + std::to_string(mark);
    }
    return option;
}

// The command that runs the game for the given stepped frames; under callgrind, its standard
// error (where callgrind writes its count) joins the output.
std::string SteppedCommand(const std::filesystem::path& save, int frames, Pacing pacing,
                           const std::vector<int>& cpuMarks, Counting counting) {
    const std::string data = DataFolder();
    const std::string game = Game() + " --frames " + std::to_string(frames) +
                             (pacing == Pacing::RealTime ? " --pace" : "") + CpuAtOption(cpuMarks) +
                             " --save '" + save.string() + "'" +
                             (data.empty() ? "" : " --data '" + data + "'");
    if (counting == Counting::Instructions) {
        // The profile file is discarded because only the count on standard error is wanted. exec
        // replaces the shell, so the wait status is that of the command itself.
        return "exec valgrind --tool=callgrind --callgrind-out-file=/dev/null " + game + " 2>&1";
    }
    return "exec " + game + " 2>/dev/null";
}

std::string RunGame(const std::filesystem::path& save, int frames, Pacing pacing,
                    const std::vector<int>& cpuMarks, Counting counting, int& status) {
    const std::string command = SteppedCommand(save, frames, pacing, cpuMarks, counting);
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    // Stays -1 if popen fails, which does not read as a normal exit, so Completed() is false.
    status = -1;
    if (pipe != nullptr) {
        // Drained to the end before pclose, which waits for the child: a child blocked on a full
        // pipe would never finish.
        output = ReadAll(::fileno(pipe));
        status = ::pclose(pipe);
    }
    return output;
}

// Starts the game directly rather than through a shell, so the pid is the game's own and the
// signal reaches it.
std::string RunGameRealTime(const std::filesystem::path& save, double seconds, int& status) {
    int out[2];
    if (::pipe(out) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string game = Game();
    const std::string folder = save.string();
    const std::string data = DataFolder();
    // posix_spawn takes non-const pointers, and these point into the named strings above, which
    // must therefore live until the call.
    std::vector<char*> argv{const_cast<char*>(game.c_str()), const_cast<char*>("--save"),
                            const_cast<char*>(folder.c_str())};
    if (!data.empty()) {
        argv.push_back(const_cast<char*>("--data"));
        argv.push_back(const_cast<char*>(data.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned =
        ::posix_spawn(&child, game.c_str(), &actions, nullptr, argv.data(), environ);
    // The parent's write end is closed next as well; while it stayed open, ReadAll would never see
    // the end of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    // posix_spawn returns the error number itself, with 0 for success.
    if (spawned != 0) {
        ::close(out[0]);
        throw std::runtime_error("cannot start " + game);
    }
    // The wait runs on its own thread so that this one can keep emptying the pipe while the game
    // plays.
    std::thread stopper([child, seconds] {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        ::kill(child, SIGTERM);
    });
    std::string output = ReadAll(out[0]);
    ::close(out[0]);
    // Joined before waitpid: until the child is reaped its pid cannot be reused, so the signal
    // cannot hit another process even if the game ended early. In that case the call still lasts
    // the full time.
    stopper.join();
    ::waitpid(child, &status, 0);
    return output;
}

// Works by difference: the system adds a child's CPU to the total only once the child has been
// waited for, so run must reap it before returning, as pclose and waitpid do. Any other child
// reaped meanwhile would be counted too.
template <typename Run>
MeasuredRun Measured(Run run) {
    const std::filesystem::path save = NewHubSave();
    const double before = engine::CpuSeconds(engine::CpuOf::WaitedChildren);
    MeasuredRun measured;
    measured.output = run(save, measured.status);
    measured.cpuSeconds = engine::CpuSeconds(engine::CpuOf::WaitedChildren) - before;
    std::filesystem::remove_all(save);
    return measured;
}

}  // namespace

std::filesystem::path NewHubSave(const std::vector<std::string>& campCompleted) {
    // mkdtemp writes the chosen name over the six X's, so the pattern must be a mutable string,
    // and the folder is read from it afterwards.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "ashcamp-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a save folder");
    }
    const std::filesystem::path folder = pattern;
    game::GameSaveDataV2 record;
    record.completedLevel = 3;
    record.completedTutorials.push_back("BreakingResourceTutorial");
    record.mapsData[game::MapType::CampHub].completedObjectives = campCompleted;
    auto opened = engine::SqliteStoredSettings::Open(folder / game::PlatformHost::kSettingsFile);
    engine::WriteBatch batch;
    batch.SetString(game::GameSaveDataV2::Type().Key(), game::GameSaveDataV2::Type().Write(record));
    // Flushed before returning, since the game opens this file next. The tests run in order, so
    // nothing is applied to settings that did not open.
    if (!opened.settings || !opened.settings->Apply(batch).Ok() || !opened.settings->Flush().Ok()) {
        throw std::runtime_error("cannot store the hub save");
    }
    return folder;
}

bool MeasuredRun::Completed() const {
    // WEXITSTATUS means something only after a normal exit, hence the order. A run ended by
    // SIGTERM counts only if the game caught it and exited with 0.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && SummaryFrames() >= 0;
}

bool MeasuredRun::InHubPlay() const {
    return output.find("scene CampHub, state HarvestingState") != std::string::npos;
}

long long MeasuredRun::SummaryFrames() const {
    const std::string::size_type line = output.rfind("summary: ");
    // When there is no summary, line is npos and this search finds nothing either, so both are
    // tested together below.
    const std::string::size_type frames = output.find(" frames", line);
    if (line == std::string::npos || frames == std::string::npos) {
        return -1;
    }
    // Takes the word before " frames". In "summary: 600 frames" the word ends at 12 and the space
    // before it is at 8, so three characters from 9 give "600".
    const std::string::size_type start = output.rfind(' ', frames - 1);
    return std::stoll(output.substr(start + 1, frames - start - 1));
}

std::optional<double> MeasuredRun::CpuAtFrame(int frame) const {
    // The colon belongs to the mark, so asking for frame 10 does not match the line of frame 100.
    const std::string mark = "cpu at frame " + std::to_string(frame) + ": ";
    return NumberAfter(output, output.find(mark), mark);
}

std::optional<double> MeasuredRun::InstructionsCounted() const {
    // Callgrind's closing line: "==<pid>== Collected : <count>".
    const std::string mark = "== Collected : ";
    // Searched from the back, because the count comes in the closing lines.
    const std::optional<double> count = NumberAfter(output, output.rfind(mark), mark);
    if (count && *count <= 0.0) {
        return std::nullopt;
    }
    return count;
}

MeasuredRun RunStepped(int frames, Pacing pacing, const std::vector<int>& cpuMarks,
                       Counting counting) {
    // cpuMarks is captured by reference, which holds because Measured calls the lambda before it
    // returns.
    return Measured(
        [frames, pacing, &cpuMarks, counting](const std::filesystem::path& save, int& status) {
            return RunGame(save, frames, pacing, cpuMarks, counting, status);
        });
}

MeasuredRun RunRealTime(double seconds) {
    return Measured([seconds](const std::filesystem::path& save, int& status) {
        return RunGameRealTime(save, seconds, status);
    });
}

}  // namespace bench
