#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/storage/StoredSettings.h"
#include "foundation/contracts/persistence/SaveData.h"
#include "foundation/contracts/persistence/SaveRecordType.h"

namespace game {

// The stored documents: one per record type, under the type's key. Every change is one
// durable stored-settings transaction; a failure is logged and returned. A document equal to
// the stored one is not written again.
class SaveFileUtility {
public:
    // Called once the write is durable, or has failed and been logged.
    using Stored = std::function<void(const engine::StorageResult&)>;

    // The documents of one save pass, stored together in one transaction. A document whose key
    // was written or deleted after it was added is left out: the later change wins.
    class Pass {
    public:
        void Add(const SaveData& record);
        // Written where the store can without holding up the caller; `stored` may be empty.
        void CommitInBackground(Stored stored);

    private:
        friend class SaveFileUtility;
        struct Entry {
            std::string key;
            std::string document;
            std::uint64_t version;
        };
        explicit Pass(SaveFileUtility& files) : files_(files) {}
        engine::WriteBatch TakeBatch(std::vector<std::string>& keys);

        SaveFileUtility& files_;
        std::vector<Entry> entries_;
    };

    explicit SaveFileUtility(engine::IStoredSettings& settings) : settings_(settings) {}
    // Waits for the writes still on their way.
    ~SaveFileUtility();
    SaveFileUtility(const SaveFileUtility&) = delete;
    SaveFileUtility& operator=(const SaveFileUtility&) = delete;

    // "" when there is no document.
    std::string Read(const SaveRecordType& type) const;
    // Writes the document under the key of the record's own type.
    engine::StorageResult Write(const SaveData& record);
    // The same write, left to reach the disk with the next stored change (or flush), so that
    // writes which can be derived again (a first load's) share one sync; later writes and
    // reads see it at once. A document that carries the backup of an unreadable one is written
    // at once instead.
    void WriteWithNextChange(const SaveData& record);
    // Hands the changes left for the next one (WriteWithNextChange) to the store's worker as one
    // transaction; failures are logged there.
    void StoreWaitingInBackground();
    // Between the two calls, Write and Delete only apply their change for reads; EndGroup
    // makes them durable in one transaction (and logs a failure), so a crash keeps all or none.
    void BeginGroup() { grouping_ = true; }
    engine::StorageResult EndGroup();
    bool SaveExists(const SaveRecordType& type) const;
    // Every registry type has a document.
    bool SavesExists() const;
    // Nothing to do, and success, when there is no document.
    engine::StorageResult Delete(const SaveRecordType& type);
    // The registry documents only; local-only documents stay.
    engine::StorageResult DeleteAll();

    // Keeps the text of a document that could not be read: it is stored under a backup key
    // named with the time of the failure, in the same transaction as the next write of the
    // type, so the text is never replaced before its copy is safe.
    void KeepUnreadable(const SaveRecordType& type, std::string text);

    Pass BeginPass() { return Pass(*this); }

    // A copy of the record's document for the debug save presets: written whole (through a
    // temporary file) as <path>/<record key>.json, with path taken inside the persistent data
    // folder. An absolute path, or one that leads out of that folder, is refused. Returns the
    // document written; "" when refused or failed (logged). The stored documents are not
    // touched.
    std::string WriteAtPath(const SaveData& record, std::string_view path) const;

    // Set while the registry documents belong to the account the device switched away from:
    // they stay until the new account's records are in hand and replace them.
    bool AccountSwitchPending() const;
    engine::StorageResult SetAccountSwitchPending(bool pending);

    static constexpr std::string_view UNREADABLE_KEY_PART = ".unreadable.";
    static constexpr const char* ACCOUNT_SWITCH_KEY = "AccountSwitchPending";

private:
    struct Backup {
        std::string key;
        std::string text;
    };

    std::uint64_t Version(std::string_view key) const;
    // False when the stored document already is this one and no backup waits for the key.
    bool NeedsWrite(const std::string& key, const std::string& document) const;
    void AddBackup(const std::string& key, engine::WriteBatch& batch) const;
    // Leaves the change for the next transaction when `wanted` and no backup rides with it.
    bool Defer(const engine::WriteBatch& batch, const std::vector<std::string>& keys, bool wanted);
    engine::WriteBatch DocumentBatch(const SaveData& record, std::vector<std::string>& keys) const;
    // Applies and flushes; on success the keys count as changed and their backups as kept.
    engine::StorageResult Store(const engine::WriteBatch& batch,
                                const std::vector<std::string>& keys, std::string_view what);
    void StoreInBackground(engine::WriteBatch batch, std::vector<std::string> keys,
                           std::string what, Stored stored);
    void Report(const engine::StorageResult& result, const std::vector<std::string>& keys,
                std::string_view what);
    std::string BackupKey(const std::string& key) const;

    engine::IStoredSettings& settings_;
    // Bumped on every stored change of a key, so a pass can tell its documents went stale.
    std::map<std::string, std::uint64_t, std::less<>> versions_;
    std::map<std::string, Backup, std::less<>> backups_;
    bool grouping_ = false;
    engine::Lifetime lifetime_;
};

}  // namespace game
