#include "hub/camp/CampHubScene.h"

#include <algorithm>
#include <optional>
#include <string>

#include "config/balance/QualityGrade.h"
#include "engine/core/Log.h"
#include "foundation/contracts/items/IEquipmentFactory.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/utils/CollectionHelpers.h"
#include "foundation/utils/Constants.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/ItemRecords.h"

namespace game {
namespace {

bool AnyMapCompleted(const GameSaveDataV2& save, const std::string& objective) {
    return std::any_of(save.mapsData.begin(), save.mapsData.end(), [&](const auto& entry) {
        return Extensions::Contains(entry.second.completedObjectives, objective);
    });
}

}  // namespace

void CampHubScene::InjectFrom(engine::IInstantiator& instantiator) {
    Scene::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CampHubScene::Construct);
}

void CampHubScene::Construct(IEquipmentFactory& equipmentFactory, ISaveDataService& saveDataService,
                             IInventory& inventory) {
    equipmentFactory_ = &equipmentFactory;
    saveDataService_ = &saveDataService;
    inventory_ = &inventory;
}

// The records are written with their next save, as every other camp start change is. The
// mark is set only once the gun is held: a save whose gun could not be made gets it on a
// later start instead of never.
void CampHubScene::OnInit() {
    if (saveDataService_ == nullptr || equipmentFactory_ == nullptr || inventory_ == nullptr) {
        engine::log::Error("CampHubScene: started without its services; old-save check skipped");
        return;
    }
    const std::string mark(Constants::PICKUP_GUN_OBJECTIVE_GUID);
    if (AnyMapCompleted(*saveDataService_->LoadData<GameSaveDataV2>(), mark)) {
        return;
    }
    std::optional<Equipment> gun = equipmentFactory_->CreateEquipment(
        std::string(Constants::INITIAL_GUN_GUID), QualityGrade::Default(), 1, std::nullopt);
    if (!gun) {
        engine::log::Error(
            "CampHubScene: the initial gun could not be made; old-save check "
            "retried on the next camp start");
        return;
    }
    inventory_->AddItem(std::move(*gun), "old_save_support");
    saveDataService_->GetCurrentMapData().completedObjectives.push_back(mark);
}

}  // namespace game
