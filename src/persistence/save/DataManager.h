#pragma once

#include <map>
#include <memory>

#include "engine/storage/StoredSettings.h"
#include "foundation/contracts/persistence/SaveData.h"
#include "foundation/contracts/persistence/SaveRecordType.h"
#include "persistence/save/SaveFileUtility.h"

namespace game {

// The older store of records: the same documents as the save service, with held records of
// its own, no server-time refusal and no play-time count. Only the debug reset of the legacy
// main record uses it.
class DataManager {
public:
    explicit DataManager(engine::IStoredSettings& settings) : files_(settings) {}

    template <typename T>
    bool HasData() const {
        return files_.SaveExists(T::Type());
    }
    template <typename T>
    bool SaveExist() const {
        return HasData<T>();
    }
    // The stored record, or a new one when there is none; writes nothing.
    template <typename T>
    std::shared_ptr<T> LoadRawData() {
        return std::static_pointer_cast<T>(LoadRaw(T::Type()));
    }
    template <typename T>
    std::shared_ptr<T> RetrieveOrCreateData() {
        if (const auto found = held_.find(&T::Type()); found != held_.end()) {
            return std::static_pointer_cast<T>(found->second);
        }
        std::shared_ptr<T> record = LoadRawData<T>();
        RegisterData(record);
        return record;
    }
    template <typename T>
    std::shared_ptr<T> CreateData() {
        auto record = std::make_shared<T>();
        SaveData(*record).Ok();
        return record;
    }
    template <typename T>
    engine::StorageResult DeleteData() {
        return files_.Delete(T::Type());
    }

    // Holds the record under its own type and saves it.
    void RegisterData(const std::shared_ptr<game::SaveData>& record);
    engine::StorageResult SaveData(const game::SaveData& record) { return files_.Write(record); }

private:
    std::shared_ptr<game::SaveData> LoadRaw(const SaveRecordType& type);

    game::SaveFileUtility files_;
    std::map<const SaveRecordType*, std::shared_ptr<game::SaveData>> held_;
};

}  // namespace game
