#include "persistence/save/SaveDataFactory.h"

#include "persistence/save/GameSaveDataV2Initializer.h"
#include "persistence/save/InventoryDataInitializer.h"
#include "persistence/save/SettingsSaveDataInitializer.h"

namespace game {

SaveDataCreation SaveDataFactory::Create(std::string_view json, const SaveRecordType& type) {
    BuildInitializers();
    if (json.empty()) {
        const auto found = initializerOf_.find(&type);
        return {found != initializerOf_.end() ? found->second->Create() : type.Create(), {}};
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
        initializerOf_[&initializer->RecordType()] = initializer.get();
    }
}

}  // namespace game
