#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/storage/StoredSettings.h"

namespace engine {

// Serves reads from memory; a batch reaches the memory copy only after the backing
// store has committed it, so both always agree.
class CachedStoredSettings : public IStoredSettings {
public:
    std::optional<StoredValue> Find(std::string_view key) const override;
    StorageResult Apply(const WriteBatch& batch) override;
    StorageResult Flush() override;

protected:
    using ValueMap = std::map<std::string, StoredValue, std::less<>>;

    explicit CachedStoredSettings(ValueMap initial = {}) : values_(std::move(initial)) {}

    virtual StorageResult Commit(const WriteBatch& batch) = 0;
    virtual StorageResult MakeDurable() = 0;

private:
    ValueMap values_;
};

}  // namespace engine
