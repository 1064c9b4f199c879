#include "bench/support/GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "engine/storage/SqliteStoredSettings.h"
#include "engine/storage/WriteBatch.h"
#include "flow/composition/PlatformHost.h"
#include "persistence/records/GameSaveDataV2.h"

extern char** environ;

namespace bench {
namespace {

std::string Game() {
    return std::string(ASHCAMP_BINARY_DIR) + "/app/ashcamp";
}

std::string ReadAll(int fd) {
    std::string output;
    std::array<char, 512> buffer{};
    for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;) {
        output.append(buffer.data(), static_cast<std::size_t>(n));
    }
    return output;
}

// User and system seconds of every child waited for so far.
double ChildrenCpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::string RunGame(const std::filesystem::path& save, int frames) {
    const std::string command = "exec " + Game() + " --frames " + std::to_string(frames) +
                                " --save '" + save.string() + "' 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    if (pipe != nullptr) {
        output = ReadAll(::fileno(pipe));
        ::pclose(pipe);
    }
    return output;
}

std::string RunGameRealTime(const std::filesystem::path& save, double seconds) {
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
    std::array<char*, 4> argv{const_cast<char*>(game.c_str()), const_cast<char*>("--save"),
                              const_cast<char*>(folder.c_str()), nullptr};
    pid_t child = 0;
    const int spawned =
        ::posix_spawn(&child, game.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        throw std::runtime_error("cannot start " + game);
    }
    std::thread stopper([child, seconds] {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        ::kill(child, SIGTERM);
    });
    std::string output = ReadAll(out[0]);
    ::close(out[0]);
    stopper.join();
    int status = 0;
    ::waitpid(child, &status, 0);
    return output;
}

template <typename Run>
MeasuredRun Measured(Run run) {
    const std::filesystem::path save = NewHubSave();
    const double before = ChildrenCpuSeconds();
    MeasuredRun measured{run(save), 0.0};
    measured.cpuSeconds = ChildrenCpuSeconds() - before;
    std::filesystem::remove_all(save);
    return measured;
}

}  // namespace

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

bool MeasuredRun::InHubPlay() const {
    return output.find("scene CampHub, state HarvestingState") != std::string::npos;
}

long long MeasuredRun::SummaryFrames() const {
    const std::string::size_type line = output.rfind("summary: ");
    const std::string::size_type frames = output.find(" frames", line);
    if (line == std::string::npos || frames == std::string::npos) {
        return -1;
    }
    const std::string::size_type start = output.rfind(' ', frames - 1);
    return std::stoll(output.substr(start + 1, frames - start - 1));
}

MeasuredRun RunStepped(int frames) {
    return Measured([frames](const std::filesystem::path& save) { return RunGame(save, frames); });
}

MeasuredRun RunRealTime(double seconds) {
    return Measured(
        [seconds](const std::filesystem::path& save) { return RunGameRealTime(save, seconds); });
}

}  // namespace bench
