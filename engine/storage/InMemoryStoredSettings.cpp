/*
 * Keeps no data of its own: each successful commit or flush only raises its counter, and a set
 * failure reason returns before the counter moves.
 */
#include "engine/storage/InMemoryStoredSettings.h"

namespace engine {

StorageResult InMemoryStoredSettings::Commit(const WriteBatch&) {
    if (failure_) {
        return StorageResult::Failure(*failure_);
    }
    ++commitCount_;
    return StorageResult::Success();
}

StorageResult InMemoryStoredSettings::MakeDurable() {
    if (failure_) {
        return StorageResult::Failure(*failure_);
    }
    ++flushCount_;
    return StorageResult::Success();
}

}  // namespace engine
