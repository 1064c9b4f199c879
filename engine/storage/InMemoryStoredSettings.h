#pragma once

#include <optional>
#include <string>

#include "engine/storage/CachedStoredSettings.h"

namespace engine {

// Stored settings that live in memory only, for tests of game code. Writes and flushes
// can be made to fail, and both are counted.
class InMemoryStoredSettings final : public CachedStoredSettings {
public:
    // While set, every write and flush fails with this reason and changes nothing.
    void FailWith(std::string reason) { failure_ = std::move(reason); }
    void StopFailing() { failure_.reset(); }

    int CommitCount() const { return commitCount_; }
    int FlushCount() const { return flushCount_; }

protected:
    StorageResult Commit(const WriteBatch& batch) override;
    StorageResult MakeDurable() override;

private:
    std::optional<std::string> failure_;
    int commitCount_ = 0;
    int flushCount_ = 0;
};

}  // namespace engine
