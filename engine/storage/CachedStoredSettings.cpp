/*
 * Answers reads from memory and sends writes to the backing store at once, with the next
 * transaction, or on a worker queue. Writes not yet committed sit in pending_, which reads consult
 * before values_; ApplyNow carries a batch into values_ once Commit succeeds. A transaction made
 * through Apply or the queue first takes the deferred batches, puts them ahead of its own and
 * settles them with the result. storeMutex_ guards the backing store, valuesMutex_ the maps and
 * the deferred list; where both are held, storeMutex_ is taken first.
 */
#include "engine/storage/CachedStoredSettings.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {
namespace {

// The batch must not be empty, since its front is read; ApplyNow returns before this for an empty
// one. Three ops that start with key "volume" give "volume" and 2 more.
std::string DescribeBatch(const WriteBatch& batch) {
    const auto& first = batch.Ops().front();
    std::string text =
        first.kind == WriteBatch::OpKind::DeleteAll ? "all keys" : "\"" + first.key + "\"";
    if (batch.Size() > 1) {
        text += " and " + std::to_string(batch.Size() - 1) + " more";
    }
    return text;
}

// Floats compare by their bits, as they are stored: -0.0 is no rewrite of 0.0.
bool SameValue(const StoredValue& a, const StoredValue& b) {
    const auto* x = std::get_if<float>(&a);
    const auto* y = std::get_if<float>(&b);
    // A float never equals a value of another type. A NaN with the same bits counts as the same
    // value, which a plain == would deny.
    if (x != nullptr || y != nullptr) {
        return x != nullptr && y != nullptr &&
               std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(*y);
    }
    return a == b;
}

}  // namespace

// The caller holds valuesMutex_ and finishes with the value before releasing it, as the pointer
// leads into one of the maps. A pending delete gives null even while values_ still has the key.
const StoredValue* CachedStoredSettings::Lookup(std::string_view key) const {
    if (const auto pending = pending_.find(key); pending != pending_.end()) {
        return pending->second.value ? &*pending->second.value : nullptr;
    }
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

std::optional<StoredValue> CachedStoredSettings::Find(std::string_view key) const {
    std::lock_guard lock(valuesMutex_);
    const StoredValue* value = Lookup(key);
    return value ? std::optional<StoredValue>(*value) : std::nullopt;
}

bool CachedStoredSettings::HasKey(std::string_view key) const {
    std::lock_guard lock(valuesMutex_);
    return Lookup(key) != nullptr;
}

// Compares in place under the lock, without copying the text; a value of another type gives false.
bool CachedStoredSettings::Holds(std::string_view key, std::string_view text) const {
    std::lock_guard lock(valuesMutex_);
    const StoredValue* value = Lookup(key);
    const auto* stored = value ? std::get_if<std::string>(value) : nullptr;
    return stored && *stored == text;
}

// Waits for the worker to go idle, so it must not be called on the worker, which would wait for
// itself. An empty batch still commits whatever was deferred.
StorageResult CachedStoredSettings::Apply(const WriteBatch& batch) {
    WaitForWrites();  // writes land in the order they were made
    const std::vector<Deferred> deferred = TakeDeferred();
    if (deferred.empty()) {
        return ApplyNow(batch);
    }
    StorageResult result = ApplyNow(WithDeferred(deferred, batch));
    SettleDeferred(deferred, result);
    return result;
}

void CachedStoredSettings::ApplyDeferred(const WriteBatch& batch) {
    if (batch.Empty()) {
        return;
    }
    const bool deletesAll = std::any_of(batch.Ops().begin(), batch.Ops().end(), [](const auto& op) {
        return op.kind == WriteBatch::OpKind::DeleteAll;
    });
    if (deletesAll) {
        Apply(batch).Ok();  // pending reads cannot stand for a cleared store; logged there
        return;
    }
    // AddPending locks valuesMutex_ itself, so it has to run before the lock below is taken. From
    // then on reads see the new values.
    Deferred entry{batch, {}, AddPending(batch)};
    for (const auto& op : batch.Ops()) {
        entry.keys.push_back(op.key);
    }
    std::lock_guard lock(valuesMutex_);
    deferred_.push_back(std::move(entry));
}

std::vector<CachedStoredSettings::Deferred> CachedStoredSettings::TakeDeferred() {
    std::lock_guard lock(valuesMutex_);
    // Emptying the list in the same locked step gives each deferred batch to one transaction only.
    return std::exchange(deferred_, {});
}

WriteBatch CachedStoredSettings::WithDeferred(const std::vector<Deferred>& deferred,
                                              WriteBatch batch) {
    WriteBatch merged;
    for (const Deferred& entry : deferred) {
        // Appends a copy, because the caller still needs the entries to settle them or to put them
        // back.
        merged.Append(WriteBatch(entry.batch));
    }
    merged.Append(std::move(batch));
    return merged;
}

// After a failure the pending entries stay in place too, so reads keep giving the deferred values.
void CachedStoredSettings::SettleDeferred(const std::vector<Deferred>& deferred,
                                          const StorageResult& result) {
    if (!result) {
        // Kept for the next transaction, ahead of what was deferred since: nothing is lost to
        // a write that failed.
        std::lock_guard lock(valuesMutex_);
        deferred_.insert(deferred_.begin(), deferred.begin(), deferred.end());
        return;
    }
    for (const Deferred& entry : deferred) {
        DropPending(entry.keys, entry.sequence);
    }
}

bool CachedStoredSettings::StoresOnlyWhatIsStored(const WriteBatch& batch) const {
    std::lock_guard lock(valuesMutex_);
    // While every earlier op changed nothing, the stored values are still the ones to compare.
    return std::all_of(batch.Ops().begin(), batch.Ops().end(), [this](const WriteBatch::Op& op) {
        // A delete counts as a change even when the key is absent.
        if (op.kind != WriteBatch::OpKind::Set) {
            return false;
        }
        // Looks in values_ and not through Lookup: a queued batch is already in pending_, so it
        // would match itself and never be written.
        const auto stored = values_.find(op.key);
        return stored != values_.end() && SameValue(stored->second, op.value);
    });
}

StorageResult CachedStoredSettings::ApplyNow(const WriteBatch& batch) {
    // A write of what is already durable costs a sync and changes nothing.
    if (batch.Empty() || StoresOnlyWhatIsStored(batch)) {
        return StorageResult::Success();
    }
    std::lock_guard store(storeMutex_);
    auto result = Commit(batch);
    if (!result) {
        log::Error("[Storage] could not write " + DescribeBatch(batch) + ": " + result.Error());
        return result;
    }
    // Taken only after the commit, so reads do not wait for the store, and a failed commit leaves
    // values_ as it was.
    std::lock_guard lock(valuesMutex_);
    // Replayed in batch order, so a set followed by a delete of the same key leaves it absent.
    for (const auto& op : batch.Ops()) {
        switch (op.kind) {
            case WriteBatch::OpKind::Set:
                values_.insert_or_assign(op.key, op.value);
                break;
            case WriteBatch::OpKind::Delete:
                values_.erase(op.key);
                break;
            case WriteBatch::OpKind::DeleteAll:
                values_.clear();
                break;
        }
    }
    return result;
}

StorageResult CachedStoredSettings::Flush() {
    WaitForWrites();
    // The empty batch carries only the deferred ones; with none waiting, ApplyNow succeeds without
    // a commit.
    if (const auto committed = Apply(WriteBatch()); !committed) {
        return committed;  // the deferred batches did not reach the disk
    }
    std::lock_guard store(storeMutex_);
    auto result = MakeDurable();
    if (!result) {
        log::Error("[Storage] could not flush the settings: " + result.Error());
    }
    return result;
}

void CachedStoredSettings::ApplyInBackground(WriteBatch batch,
                                             std::function<void(const StorageResult&)> done) {
    const bool deletesAll = std::any_of(batch.Ops().begin(), batch.Ops().end(), [](const auto& op) {
        return op.kind == WriteBatch::OpKind::DeleteAll;
    });
    // Pending entries are kept by key and cannot stand for a cleared store, so a batch with
    // DeleteAll does not go through the queue.
    if (!CommitsInBackground() || deletesAll) {
        IStoredSettings::ApplyInBackground(std::move(batch), std::move(done));
        return;
    }
    // Fetched here, on the calling thread, because the callback below runs on the worker. It is
    // held by reference and must outlive the queued write.
    TaskScheduler& mainLoop = TaskScheduler::Current();
    const std::uint64_t sequence = AddPending(batch);
    std::vector<std::string> keys;
    for (const auto& op : batch.Ops()) {
        keys.push_back(op.key);
    }
    std::vector<Deferred> deferred = TakeDeferred();
    if (!deferred.empty()) {
        batch = WithDeferred(deferred, std::move(batch));
    }
    Queue().Push(std::move(batch),
                 [this, &mainLoop, keys = std::move(keys), sequence, deferred = std::move(deferred),
                  done = std::move(done)](const StorageResult& committed) {
                     StorageResult result = committed;
                     // A commit counts as a success for the caller only once MakeDurable has
                     // succeeded too.
                     if (result) {
                         std::lock_guard store(storeMutex_);
                         result = MakeDurable();
                     }
                     // ApplyNow has already put committed values into values_, so dropping the
                     // pending ones leaves no moment in which a read sees the old value.
                     DropPending(keys, sequence);
                     SettleDeferred(deferred, result);
                     mainLoop.Post([done, result] { done(result); });
                 });
}

// The whole batch shares one sequence number. When it sets a key twice, the later op replaces the
// earlier one, so reads see the final value.
std::uint64_t CachedStoredSettings::AddPending(const WriteBatch& batch) {
    std::lock_guard lock(valuesMutex_);
    const std::uint64_t sequence = ++lastSequence_;
    for (const auto& op : batch.Ops()) {
        auto value = op.kind == WriteBatch::OpKind::Set ? std::optional<StoredValue>(op.value)
                                                        : std::nullopt;
        pending_.insert_or_assign(op.key, Pending{std::move(value), sequence});
    }
    return sequence;
}

// If batches 4 and 5 both set the same key, its entry carries 5; when batch 4 finishes the entry
// stays, and only batch 5 removes it.
void CachedStoredSettings::DropPending(const std::vector<std::string>& keys,
                                       std::uint64_t sequence) {
    std::lock_guard lock(valuesMutex_);
    for (const std::string& key : keys) {
        // A later pending write of the key still stands.
        if (const auto found = pending_.find(key);
            found != pending_.end() && found->second.sequence == sequence) {
            pending_.erase(found);
        }
    }
}

void CachedStoredSettings::WaitForWrites() {
    if (queue_) {
        queue_->WaitIdle();
    }
}

// Commit is virtual, so this has to run while the derived store is still whole; the base
// destructor would be too late.
void CachedStoredSettings::StopBackgroundWrites() {
    Apply(WriteBatch()).Ok();  // what was deferred goes to disk before the store closes
    WaitForWrites();
    stopped_ = true;  // upkeep asked for from now on is left to the close
    // Destroying the queue runs what is left in it and joins the worker.
    queue_.reset();
}

void CachedStoredSettings::RunInBackground(std::function<void()> work) {
    if (stopped_) {
        return;
    }
    Queue().PushTask([this, work = std::move(work)] {
        // Held for the whole task, so the work must not call Apply or Flush, which need the same
        // mutex and also wait for the worker.
        std::lock_guard store(storeMutex_);
        work();
    });
}

CommitQueue& CachedStoredSettings::Queue() {
    if (!queue_) {
        // The worker commits through ApplyNow and not Apply, which would wait for the queue from
        // inside it.
        queue_ = std::make_unique<CommitQueue>(
            [this](const WriteBatch& batch) { return ApplyNow(batch); });
    }
    return *queue_;
}

}  // namespace engine
