#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "foundation/contracts/persistence/SaveData.h"
#include "foundation/contracts/persistence/SaveRecordType.h"

namespace game {

class MapSaveData;
class SaveFileUtility;

// What a save did. Deferred: not written yet, by rule (a record that waits for the server
// time, or one held back for this run); a later save writes it. Failed: nothing was written
// (a null record, or the storage refused, which is logged).
enum class SaveOutcome { Written, Deferred, Failed };

// The only way game code reaches the save records. One record object is held per type for
// the whole run; every LoadData of a type hands out that same object, so feature code loads,
// changes and saves it for each operation and never keeps a copy of its own.
class ISaveDataService {
public:
    virtual ~ISaveDataService() = default;

    // Raised once at the end of every local save pass whose documents were stored.
    virtual engine::Event<>& OnLocalSave() = 0;
    virtual game::SaveFileUtility& SaveFileUtility() = 0;

    // The held record, else the stored one, else the defaults of a new game; never null.
    virtual std::shared_ptr<game::SaveData> LoadData(const SaveRecordType& type) = 0;
    // True when a stored document exists for the type.
    virtual bool HasData(const SaveRecordType& type) const = 0;
    // Writes the record and makes it the held one of its type, unless the type must wait for
    // the server time. A null record does nothing. A failed write is logged; the record stays
    // held so that a later save stores it. A save made while booting reaches the disk with the
    // boot's other saves once the first scene after boot has loaded.
    virtual SaveOutcome SaveData(std::shared_ptr<game::SaveData> record) = 0;
    virtual void DeleteData(const SaveRecordType& type) = 0;
    // Saves every registry record: at once, or one record per frame.
    virtual void SaveLocalProgress(bool instant) = 0;
    // The current map's entry of the main record, added when missing (not written here). The
    // reference stays valid while the main record is held.
    virtual MapSaveData& GetCurrentMapData() = 0;

    template <typename T>
    std::shared_ptr<T> LoadData() {
        return std::static_pointer_cast<T>(LoadData(T::Type()));
    }
    template <typename T>
    bool HasData() const {
        return HasData(T::Type());
    }
    template <typename T>
    SaveOutcome SaveData(std::shared_ptr<T> record) {
        return SaveData(std::shared_ptr<game::SaveData>(std::move(record)));
    }
    // A record from T's parameterless constructor, saved (initializers are not used).
    template <typename T>
    std::shared_ptr<T> CreateData() {
        auto record = std::make_shared<T>();
        SaveData(record);
        return record;
    }
    template <typename T>
    void DeleteData() {
        DeleteData(T::Type());
    }
};

}  // namespace game
