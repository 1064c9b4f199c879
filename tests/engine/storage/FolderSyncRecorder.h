#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace engine::test_support {

// One sync of a folder: which folder, and the names it held at that moment.
struct FolderSync {
    std::filesystem::path folder;
    std::set<std::string> names;
};

// While alive, records every fsync of a folder made by this process (the test program's fsync
// stands in for the C library's and passes each call on).
class FolderSyncRecorder {
public:
    FolderSyncRecorder();
    ~FolderSyncRecorder();
    FolderSyncRecorder(const FolderSyncRecorder&) = delete;
    FolderSyncRecorder& operator=(const FolderSyncRecorder&) = delete;

    std::vector<FolderSync> Syncs() const;
};

}  // namespace engine::test_support
