/*
 * Turns a stored document into a record, or makes a first record when the document is empty.
 * Create builds the initializer table on demand, so it does not depend on Initialize having run.
 * Text that cannot be read yields a null record with the error, and the caller chooses the
 * replacement.
 */
#include "persistence/save/SaveDataFactory.h"

#include "persistence/save/GameSaveDataV2Initializer.h"
#include "persistence/save/InventoryDataInitializer.h"
#include "persistence/save/SettingsSaveDataInitializer.h"

namespace game {

SaveDataCreation SaveDataFactory::Create(std::string_view json, const SaveRecordType& type) {
    BuildInitializers();
    if (json.empty()) {
        const auto found = initializerOf_.find(&type);
        if (found == initializerOf_.end()) {
            return {type.Create(), {}};
        }
        if (std::shared_ptr<SaveData> record = found->second->Create()) {
            return {std::move(record), {}};
        }
        // The initializer returned null: the defaults are usable, but storable is false, so
        // SaveDataService never writes this record.
        return {type.Create(), {}, false};
    }
    std::shared_ptr<SaveData> record = type.Create();
    const engine::ReadResult read = type.Read(json, *record);
    if (!read.Ok()) {
        return {nullptr, read.error};
    }
    return {record, {}};
}

void SaveDataFactory::BuildInitializers() {
    if (!initializers_.empty()) {
        return;
    }
    engine::IInstantiator& instantiator = instantiatorProvider_.Instantiator();
    initializers_.push_back(instantiator.Instantiate<InventoryDataInitializer>());
    initializers_.push_back(instantiator.Instantiate<GameSaveDataV2Initializer>());
    initializers_.push_back(instantiator.Instantiate<SettingsSaveDataInitializer>());
    for (const auto& initializer : initializers_) {
        // Keyed by the descriptor's address, so lookups must pass the same SaveRecordType object,
        // not an equal one.
        initializerOf_[&initializer->RecordType()] = initializer.get();
    }
}

}  // namespace game
