#pragma once

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "server/backend/Database.h"

namespace localserver {

// One analytics event as the game's SDK delivered it.
struct StoredEvent {
    std::string name;
    std::string envelope;  // the SDK's envelope, a JSON text
    std::string fps;
};

// The received analytics events, oldest first, in a table of at most `maxRows` rows: each
// insert past it drops the oldest. Safe to use from several threads.
class EventStore {
public:
    static constexpr std::size_t kDefaultMaxRows = 10000;
    // "maker/events.sqlite" in a server's data folder.
    static std::filesystem::path FileIn(const std::filesystem::path& dataFolder);

    // An empty path keeps the table in memory.
    explicit EventStore(const std::filesystem::path& file, std::size_t maxRows = kDefaultMaxRows);

    void Add(const StoredEvent& event);
    std::vector<StoredEvent> All() const;

private:
    mutable std::mutex mutex_;
    mutable backend::Database db_;
    std::size_t maxRows_;
};

}  // namespace localserver
