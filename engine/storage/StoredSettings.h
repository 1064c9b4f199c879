#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/StorageResult.h"
#include "engine/storage/StoredValue.h"
#include "engine/storage/WriteBatch.h"

namespace engine {

// Key-value settings of strings, integers and floats that outlive the process.
// A getter returns its default when the key is absent or holds another kind of value
// (an integer that does not fit 32 bits reads as absent through GetInt).
// Every write is atomic; a failed write leaves the previous values and is reported.
class IStoredSettings {
public:
    virtual ~IStoredSettings() = default;

    virtual std::optional<StoredValue> Find(std::string_view key) const = 0;
    // True when the key holds exactly this text (a cheap check before rewriting a document).
    virtual bool Holds(std::string_view key, std::string_view text) const;
    // Applies every change of the batch, or none of them.
    virtual StorageResult Apply(const WriteBatch& batch) = 0;
    // Makes every applied change durable on disk.
    virtual StorageResult Flush() = 0;
    // Applies the batch after every earlier write without holding up the caller where the
    // store can write on a worker; `done` then runs on the main loop once the batch is durable.
    // Elsewhere the batch is applied and flushed at once and `done` is called before this
    // returns. Reads see the batch from this call on.
    virtual void ApplyInBackground(WriteBatch batch,
                                   std::function<void(const StorageResult&)> done);
    // Applies the batch for reads at once and leaves it to reach the disk inside the
    // transaction of the next write, or at the next Flush, so writes that can wait share one
    // sync. Until then a crash loses it; a store without transactions of its own applies it at
    // once. A failure of that transaction is reported there and the batch waits for the next.
    virtual void ApplyDeferred(const WriteBatch& batch) { Apply(batch).Ok(); }
    // Returns once every batch handed to ApplyInBackground has been applied.
    virtual void WaitForWrites() {}

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    std::int64_t GetInt64(std::string_view key, std::int64_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    virtual bool HasKey(std::string_view key) const { return Find(key).has_value(); }

    StorageResult SetString(std::string_view key, std::string_view value);
    StorageResult SetInt(std::string_view key, std::int32_t value);
    StorageResult SetInt64(std::string_view key, std::int64_t value);
    StorageResult SetFloat(std::string_view key, float value);
    StorageResult DeleteKey(std::string_view key);
    StorageResult DeleteAll();
};

}  // namespace engine
