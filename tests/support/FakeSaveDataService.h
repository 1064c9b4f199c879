/*
 * Keeps live records by type object and their written text by type key, in two separate maps.
 * Loading touches only the records, saving updates both, and deleting clears both. A test can
 * therefore hold a record that was loaded but never saved, and can check the text that a save
 * produced.
 */
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/persistence/SaveRecordType.h"

namespace test_support {

// Holds one record per type in memory. Saves keep the written document per type key, and
// every local save pass is recorded with its `instant` flag.
class FakeSaveDataService : public game::ISaveDataService {
public:
    using game::ISaveDataService::DeleteData;
    using game::ISaveDataService::HasData;
    using game::ISaveDataService::LoadData;
    using game::ISaveDataService::SaveData;

    engine::Event<>& OnLocalSave() override { return localSave; }
    // Returns a reference, so there is no empty answer to give; throwing makes an unexpected use
    // show up in the test.
    game::SaveFileUtility& SaveFileUtility() override {
        throw std::logic_error("FakeSaveDataService has no save file utility");
    }
    std::shared_ptr<game::SaveData> LoadData(const game::SaveRecordType& type) override {
        // operator[] adds an empty slot on first use, and the reference lets the new record be
        // stored in it. Later loads share that same object, so unsaved changes are visible to
        // them.
        std::shared_ptr<game::SaveData>& held = records[&type];
        if (!held) {
            held = type.Create();
        }
        return held;
    }
    // Asks for written text, not for a live record: after a LoadData alone this is still false.
    bool HasData(const game::SaveRecordType& type) const override {
        return documents.contains(type.Key());
    }
    // A null record is refused before anything is stored. Otherwise the record replaces the held
    // one, and its text is written at once.
    game::SaveOutcome SaveData(std::shared_ptr<game::SaveData> record) override {
        if (!record) {
            return game::SaveOutcome::Failed;
        }
        const game::SaveRecordType& type = record->RecordType();
        records[&type] = record;
        documents[type.Key()] = type.Write(*record);
        return game::SaveOutcome::Written;
    }
    void DeleteData(const game::SaveRecordType& type) override {
        records.erase(&type);
        documents.erase(type.Key());
    }
    // Records the flag only; it writes no documents and does not raise `localSave`.
    void SaveLocalProgress(bool instant) override { localPasses.push_back(instant); }
    game::MapSaveData& GetCurrentMapData() override {
        throw std::logic_error("FakeSaveDataService has no map data");
    }

    engine::Event<> localSave;
    std::map<const game::SaveRecordType*, std::shared_ptr<game::SaveData>> records;
    std::map<std::string, std::string> documents;
    std::vector<bool> localPasses;
};

}  // namespace test_support
