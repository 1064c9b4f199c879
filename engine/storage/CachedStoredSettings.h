#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/CommitQueue.h"
#include "engine/storage/StoredSettings.h"

namespace engine {

// Serves reads from memory; a batch reaches the memory copy only after the backing
// store has committed it, so both always agree. Reads and writes may come from the main thread
// while a store that commits in the background writes on its worker.
class CachedStoredSettings : public IStoredSettings {
public:
    std::optional<StoredValue> Find(std::string_view key) const override;
    bool Holds(std::string_view key, std::string_view text) const override;
    bool HasKey(std::string_view key) const override;
    StorageResult Apply(const WriteBatch& batch) override;
    StorageResult Flush() override;
    void ApplyInBackground(WriteBatch batch,
                           std::function<void(const StorageResult&)> done) override;
    void ApplyDeferred(const WriteBatch& batch) override;
    void WaitForWrites() override;

protected:
    using ValueMap = std::map<std::string, StoredValue, std::less<>>;

    explicit CachedStoredSettings(ValueMap initial = {}) : values_(std::move(initial)) {}

    virtual StorageResult Commit(const WriteBatch& batch) = 0;
    virtual StorageResult MakeDurable() = 0;
    // True when commits are slow enough to be worth a worker thread (a disk sync each).
    virtual bool CommitsInBackground() const { return false; }

    // Runs upkeep of the backing store on the worker, between commits, with sole use of it.
    void RunInBackground(std::function<void()> work);
    // Waits for the queued writes and ends the worker; a derived store calls it before it
    // closes what Commit writes to.
    void StopBackgroundWrites();

private:
    // A value handed to the worker and not yet committed; reads see it already. A missing
    // value is a pending delete.
    struct Pending {
        std::optional<StoredValue> value;
        std::uint64_t sequence;
    };

    // Batches applied deferred, waiting for the next transaction; reads see them as pending.
    struct Deferred {
        WriteBatch batch;
        std::vector<std::string> keys;
        std::uint64_t sequence = 0;
    };

    StorageResult ApplyNow(const WriteBatch& batch);
    // True when the batch only sets keys to the values they already hold on disk.
    bool StoresOnlyWhatIsStored(const WriteBatch& batch) const;
    // The deferred batches, handed over to the caller's transaction.
    std::vector<Deferred> TakeDeferred();
    // `batch` preceded by the deferred ones, in the order they were made.
    static WriteBatch WithDeferred(const std::vector<Deferred>& deferred, WriteBatch batch);
    // Once their transaction is durable, reads fall back to what is stored; after a failure
    // they wait for the next one.
    void SettleDeferred(const std::vector<Deferred>& deferred, const StorageResult& result);
    CommitQueue& Queue();
    // The newest value of the key, pending ones first; null when absent.
    const StoredValue* Lookup(std::string_view key) const;
    std::uint64_t AddPending(const WriteBatch& batch);
    // Once the batch has committed or failed, reads fall back to what is stored.
    void DropPending(const std::vector<std::string>& keys, std::uint64_t sequence);

    mutable std::mutex valuesMutex_;
    ValueMap values_;
    std::map<std::string, Pending, std::less<>> pending_;
    std::uint64_t lastSequence_ = 0;
    std::vector<Deferred> deferred_;
    // Held while the backing store is in use, by the caller's thread or the worker.
    std::mutex storeMutex_;
    std::unique_ptr<CommitQueue> queue_;
    std::atomic<bool> stopped_{false};
};

}  // namespace engine
