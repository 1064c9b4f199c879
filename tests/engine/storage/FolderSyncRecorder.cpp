/*
 * Defines fsync for the whole test program, so calls linked against it pass through here. While a
 * recorder lives, a call on a folder first notes its path and the names it holds; the call then
 * goes to the kernel by raw syscall, since calling fsync again would recurse. One mutex guards the
 * flag and list that recorders and callers share.
 */
#include "FolderSyncRecorder.h"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <mutex>

namespace engine::test_support {
namespace {

std::mutex recordMutex;
bool recording = false;
std::vector<FolderSync> recorded;

void RecordIfFolder(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISDIR(info.st_mode)) {
        return;
    }
    // The link under /proc/self/fd turns the descriptor back into a path.
    std::error_code error;
    const auto folder = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
    FolderSync sync{folder, {}};
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        sync.names.insert(entry.path().filename().string());
    }
    recorded.push_back(std::move(sync));
}

}  // namespace

FolderSyncRecorder::FolderSyncRecorder() {
    std::lock_guard lock(recordMutex);
    recorded.clear();
    recording = true;
}

FolderSyncRecorder::~FolderSyncRecorder() {
    std::lock_guard lock(recordMutex);
    recording = false;
}

std::vector<FolderSync> FolderSyncRecorder::Syncs() const {
    std::lock_guard lock(recordMutex);
    return recorded;
}

}  // namespace engine::test_support

extern "C" int fsync(int fd) {
    {
        std::lock_guard lock(engine::test_support::recordMutex);
        if (engine::test_support::recording) {
            engine::test_support::RecordIfFolder(fd);
        }
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}
