/*
 * Gives a new player a starting amount of gems. Construct stores the injected services and puts
 * GiveReward off until the scene is ready; GiveReward then checks the save and the inventory
 * before it adds the amount from the remote config.
 */
#include "objectives/tutorial/GiveGemsRewardBeforeMovementTutorial.h"

#include <algorithm>

#include "config/IConfigsService.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Ref.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/scenes/Scene.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/Resource.h"

namespace game {

void GiveGemsRewardBeforeMovementTutorial::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &GiveGemsRewardBeforeMovementTutorial::Construct);
}

void GiveGemsRewardBeforeMovementTutorial::Construct(IInventory& inventory,
                                                     ISaveDataService& saveDataService,
                                                     IConfigsService& configsService) {
    inventory_ = &inventory;
    saveDataService_ = &saveDataService;
    configsService_ = &configsService;
    // The Ref covers a component destroyed before the scene is ready: it then gives nothing.
    Scene::Ready([self = engine::Ref<GiveGemsRewardBeforeMovementTutorial>(this)] {
        if (GiveGemsRewardBeforeMovementTutorial* reward = self.Get()) {
            reward->GiveReward();
        }
    });
}

void GiveGemsRewardBeforeMovementTutorial::GiveReward() {
    const std::vector<std::string>& done =
        saveDataService_->LoadData<GameSaveDataV2>()->completedTutorials;
    // Once the lesson is recorded as completed, no gems are given whatever the balance is.
    if (std::find(done.begin(), done.end(), kMovementTutorial) != done.end()) {
        return;
    }
    Resource* gems = inventory_->GetResource(kGems);
    if (gems == nullptr) {
        engine::log::Error(
            std::string("[GiveGemsRewardBeforeMovementTutorial] the inventory has no ") + kGems +
            "; no first-play gems");
        return;
    }
    // The balance is the guard against paying twice: at 0 the amount is added, at 1 or more
    // nothing is, so loading the scene again with gems in hand changes nothing.
    if (gems->Amount() < 1) {
        gems->Add(configsService_->RemoteGameConfig().initialHardCurrencyAmount, kSource);
    }
}

}  // namespace game
