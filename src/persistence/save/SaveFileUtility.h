#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/StoredSettings.h"
#include "foundation/contracts/persistence/SaveData.h"
#include "foundation/contracts/persistence/SaveRecordType.h"

namespace game {

// The stored documents: one per record type, under the type's key. Every change is one
// stored-settings transaction followed by a flush; a failure is logged and returned.
class SaveFileUtility {
public:
    // The documents of one save pass, stored together in one transaction by Commit. A document
    // whose key was written or deleted after it was added is left out: the later change wins.
    class Pass {
    public:
        void Add(const SaveData& record);
        engine::StorageResult Commit();

    private:
        friend class SaveFileUtility;
        struct Entry {
            std::string key;
            std::string document;
            std::uint64_t version;
        };
        explicit Pass(SaveFileUtility& files) : files_(files) {}

        SaveFileUtility& files_;
        std::vector<Entry> entries_;
    };

    explicit SaveFileUtility(engine::IStoredSettings& settings) : settings_(settings) {}

    // "" when there is no document.
    std::string Read(const SaveRecordType& type) const;
    // Writes the document under the key of the record's own type.
    engine::StorageResult Write(const SaveData& record);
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

    static constexpr std::string_view UNREADABLE_KEY_PART = ".unreadable.";

private:
    struct Backup {
        std::string key;
        std::string text;
    };

    std::uint64_t Version(std::string_view key) const;
    void AddBackup(const std::string& key, engine::WriteBatch& batch) const;
    // Applies and flushes; on success the keys count as changed and their backups as kept.
    engine::StorageResult Store(const engine::WriteBatch& batch,
                                const std::vector<std::string>& keys, std::string_view what);
    std::string BackupKey(const std::string& key) const;

    engine::IStoredSettings& settings_;
    // Bumped on every stored change of a key, so a pass can tell its documents went stale.
    std::map<std::string, std::uint64_t, std::less<>> versions_;
    std::map<std::string, Backup, std::less<>> backups_;
};

}  // namespace game
