/*
 * Loads stored records and registers them, holding one record per type in memory.
 */
#include "persistence/save/DataManager.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

void DataManager::RegisterData(const std::shared_ptr<game::SaveData>& record) {
    // Held before the write, so later lookups find the record whatever the write gives; an earlier
    // record of the same type is replaced.
    held_[&record->RecordType()] = record;
    SaveData(*record).Ok();
}

std::shared_ptr<game::SaveData> DataManager::LoadRaw(const SaveRecordType& type) {
    std::shared_ptr<game::SaveData> record = type.Create();
    const std::string text = files_.Read(type);
    if (text.empty()) {
        return record;
    }
    const engine::ReadResult read = type.Read(text, *record);
    if (!read.Ok()) {
        engine::log::Error("[DataManager] The stored " + type.Key() +
                           " could not be read and starts from its defaults; the document is "
                           "kept under a backup key. " +
                           read.error);
        // Kept at this point because RetrieveOrCreateData goes on to write the returned record for
        // the same type.
        files_.KeepUnreadable(type, text);
    }
    return record;
}

}  // namespace game
