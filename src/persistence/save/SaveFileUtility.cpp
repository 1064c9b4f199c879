/*
 * Keeps a text document per record type in the stored settings and decides whether a change is
 * flushed at once, left for a later flush or handed to the background. A single write goes through
 * DocumentBatch and then Defer or Store, while a pass collects documents first and filters them at
 * commit. The paths share three pieces of state: versions that reveal stale pass entries, backups
 * that hold unreadable text until a write carrying it is durable, and the grouping flag that makes
 * Write and Delete defer.
 */
#include "persistence/save/SaveFileUtility.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/format/DateTime.h"
#include "engine/time/WallClock.h"
#include "persistence/save/SaveDataRegistry.h"

namespace game {

std::string SaveFileUtility::Read(const SaveRecordType& type) const {
    return settings_.GetString(type.Key());
}

SaveFileUtility::~SaveFileUtility() {
    // Waiting in the body keeps the members alive meanwhile, since background callbacks hold this
    // and use backups_.
    settings_.WaitForWrites();
}

engine::WriteBatch SaveFileUtility::DocumentBatch(const SaveData& record,
                                                  std::vector<std::string>& keys) const {
    const std::string& key = record.RecordType().Key();
    std::string document = record.RecordType().Write(record);
    engine::WriteBatch batch;
    // An unchanged document leaves both the batch and keys empty, which callers take as nothing to
    // do.
    if (NeedsWrite(key, document)) {
        AddBackup(key, batch);
        batch.Set(key, std::move(document));
        keys.push_back(key);
    }
    return batch;
}

engine::StorageResult SaveFileUtility::Write(const SaveData& record) {
    std::vector<std::string> keys;
    const engine::WriteBatch batch = DocumentBatch(record, keys);
    if (batch.Empty() || Defer(batch, keys, grouping_)) {
        return engine::StorageResult::Success();
    }
    return Store(batch, keys, "Writing " + record.RecordType().Key());
}

void SaveFileUtility::WriteWithNextChange(const SaveData& record) {
    std::vector<std::string> keys;
    engine::WriteBatch batch = DocumentBatch(record, keys);
    if (!batch.Empty() && !Defer(batch, keys, true)) {
        StoreInBackground(std::move(batch), std::move(keys), "Writing " + record.RecordType().Key(),
                          {});
    }
}

void SaveFileUtility::StoreWaitingInBackground() {
    // The empty batch adds no change of its own; it only gives the store a reason to write what
    // ApplyDeferred left. With no keys, no version moves and no backup is dropped.
    StoreInBackground({}, {}, "Storing the waiting writes", {});
}

// A change that carries the backup of an unreadable document is never left waiting.
bool SaveFileUtility::Defer(const engine::WriteBatch& batch, const std::vector<std::string>& keys,
                            bool wanted) {
    const bool carriesBackup = std::any_of(
        keys.begin(), keys.end(), [this](const auto& key) { return backups_.contains(key); });
    if (!wanted || carriesBackup) {
        return false;
    }
    // Counted although nothing is durable yet: reads already see the new value, so a pass holding
    // an older copy must lose to it.
    for (const std::string& key : keys) {
        ++versions_[key];
    }
    settings_.ApplyDeferred(batch);
    return true;
}

engine::StorageResult SaveFileUtility::EndGroup() {
    // Cleared before the flush, so later writes are immediate again even when this flush fails.
    grouping_ = false;
    engine::StorageResult flushed = settings_.Flush();
    if (!flushed) {
        engine::log::Error("[SaveFileUtility] The grouped writes were not made durable: " +
                           flushed.Error());
    }
    return flushed;
}

bool SaveFileUtility::SaveExists(const SaveRecordType& type) const {
    return settings_.HasKey(type.Key());
}

bool SaveFileUtility::SavesExists() const {
    for (const SaveRecordType* type : SaveDataRegistry::Types()) {
        if (!SaveExists(*type)) {
            return false;
        }
    }
    return true;
}

engine::StorageResult SaveFileUtility::Delete(const SaveRecordType& type) {
    if (!SaveExists(type)) {
        return engine::StorageResult::Success();
    }
    engine::WriteBatch batch;
    AddBackup(type.Key(), batch);
    batch.Delete(type.Key());
    if (Defer(batch, {type.Key()}, grouping_)) {
        return engine::StorageResult::Success();
    }
    return Store(batch, {type.Key()}, "Deleting " + type.Key());
}

engine::StorageResult SaveFileUtility::DeleteAll() {
    engine::WriteBatch batch;
    std::vector<std::string> keys;
    for (const SaveRecordType* type : SaveDataRegistry::Types()) {
        if (SaveExists(*type)) {
            AddBackup(type->Key(), batch);
            batch.Delete(type->Key());
            keys.push_back(type->Key());
        }
    }
    if (batch.Empty()) {
        return engine::StorageResult::Success();
    }
    // Does not consult the grouping flag: the deletions are applied and flushed at once, even
    // inside a group.
    return Store(batch, keys, "Deleting the saves");
}

bool SaveFileUtility::AccountSwitchPending() const {
    return settings_.GetInt(ACCOUNT_SWITCH_KEY, 0) == 1;
}

engine::StorageResult SaveFileUtility::SetAccountSwitchPending(bool pending) {
    engine::WriteBatch batch;
    if (pending) {
        batch.SetInt(ACCOUNT_SWITCH_KEY, 1);
    } else {
        // A missing key reads as 0 in AccountSwitchPending, so removing it is the same as storing
        // false.
        batch.Delete(ACCOUNT_SWITCH_KEY);
    }
    return Store(batch, {}, pending ? "Marking the account switch" : "Ending the account switch");
}

void SaveFileUtility::KeepUnreadable(const SaveRecordType& type, std::string text) {
    // Held in memory only until a write or delete of the key puts it in its batch. The backup key
    // is chosen now, so its stamp is the time of the failure, not of that write.
    backups_[type.Key()] = Backup{BackupKey(type.Key()), std::move(text)};
}

std::uint64_t SaveFileUtility::Version(std::string_view key) const {
    const auto found = versions_.find(key);
    // A key not yet changed in this run counts as version 0, so a pass entry added at 0 stays
    // valid until the first change.
    return found == versions_.end() ? 0 : found->second;
}

bool SaveFileUtility::NeedsWrite(const std::string& key, const std::string& document) const {
    // A waiting backup forces the write even for an equal document, as that write is what carries
    // the backup to the store.
    return backups_.contains(key) || !settings_.Holds(key, document);
}

void SaveFileUtility::AddBackup(const std::string& key, engine::WriteBatch& batch) const {
    if (const auto found = backups_.find(key); found != backups_.end()) {
        batch.SetString(found->second.key, found->second.text);
    }
}

engine::StorageResult SaveFileUtility::Store(const engine::WriteBatch& batch,
                                             const std::vector<std::string>& keys,
                                             std::string_view what) {
    engine::StorageResult applied = settings_.Apply(batch);
    if (!applied) {
        engine::log::Error("[SaveFileUtility] " + std::string(what) +
                           " failed: " + applied.Error());
        return applied;
    }
    // Versions move after a successful apply but before the flush, because the new value is in
    // place even if making it durable fails. A failed apply leaves versions and backups as they
    // were.
    for (const std::string& key : keys) {
        ++versions_[key];
    }
    engine::StorageResult flushed = settings_.Flush();
    Report(flushed, keys, what);
    return flushed;
}

void SaveFileUtility::StoreInBackground(engine::WriteBatch batch, std::vector<std::string> keys,
                                        std::string what, Stored stored) {
    // Unlike in Store, the versions move before the outcome is known, and they stay moved if the
    // write fails. The loop must also come before keys is moved into the callback.
    for (const std::string& key : keys) {
        ++versions_[key];  // later writes of the key come after this one
    }
    settings_.ApplyInBackground(
        std::move(batch),
        [this, alive = lifetime_.Watch(), keys = std::move(keys), what = std::move(what),
         stored = std::move(stored)](const engine::StorageResult& result) {
            // Report touches members, so it needs this object alive. The caller's callback runs
            // either way and has to guard its own object, as SaveDataService does with its watch.
            if (!alive.Expired()) {
                Report(result, keys, what);
            }
            if (stored) {
                stored(result);
            }
        });
}

// A backup is dropped only once the write that carried it is durable.
void SaveFileUtility::Report(const engine::StorageResult& result,
                             const std::vector<std::string>& keys, std::string_view what) {
    if (!result) {
        engine::log::Error("[SaveFileUtility] " + std::string(what) +
                           " was not made durable: " + result.Error());
        // Leaving early keeps the backups, so the next write of the same key carries them again.
        return;
    }
    for (const std::string& key : keys) {
        backups_.erase(key);
    }
}

std::string SaveFileUtility::BackupKey(const std::string& key) const {
    const auto now = engine::DateTime::FromUnixSeconds(
        static_cast<std::int64_t>(engine::WallClock::Current().UtcNow()));
    const std::string stamped =
        key + std::string(UNREADABLE_KEY_PART) + now.Format("yyyy-MM-ddTHH:mm:ssZ");
    std::string candidate = stamped;
    // Two failures within one second give the same stamp. If the stamped key and its "#2" form are
    // both taken, the loop ends with "#3".
    for (int n = 2; settings_.HasKey(candidate); ++n) {
        candidate = stamped + "#" + std::to_string(n);
    }
    return candidate;
}

void SaveFileUtility::Pass::Add(const SaveData& record) {
    const SaveRecordType& type = record.RecordType();
    // The document and the version are taken together, so the version tells whether the text is
    // still current at commit. Added at version 3, an entry is skipped if a Write in between has
    // moved the key to 4.
    entries_.push_back({type.Key(), type.Write(record), files_.Version(type.Key())});
}

engine::WriteBatch SaveFileUtility::Pass::TakeBatch(std::vector<std::string>& keys) {
    engine::WriteBatch batch;
    for (Entry& entry : entries_) {
        if (files_.Version(entry.key) != entry.version ||
            !files_.NeedsWrite(entry.key, entry.document)) {
            continue;
        }
        files_.AddBackup(entry.key, batch);
        batch.Set(entry.key, std::move(entry.document));
        keys.push_back(entry.key);
    }
    // The documents were moved out above, so the pass is spent; a second commit finds no entries.
    entries_.clear();
    return batch;
}

void SaveFileUtility::Pass::CommitInBackground(Stored stored) {
    std::vector<std::string> keys;
    engine::WriteBatch batch = TakeBatch(keys);
    // With nothing to write, the callback runs inside this call, before it returns, and reports
    // success.
    if (batch.Empty()) {
        if (stored) {
            stored(engine::StorageResult::Success());
        }
        return;
    }
    files_.StoreInBackground(std::move(batch), std::move(keys), "The save pass", std::move(stored));
}

}  // namespace game
