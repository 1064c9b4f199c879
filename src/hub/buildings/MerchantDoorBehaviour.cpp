/*
 * Opens a passage once the observed building is assembled, by way of two events: the claim itself,
 * and the initialisation of a building that was assembled earlier. Both end in OpenDoor.
 */
#include "hub/buildings/MerchantDoorBehaviour.h"

#include "engine/di/Instantiator.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "world/INavigationService.h"

namespace game {

void MerchantDoorBehaviour::Describe(engine::Schema<MerchantDoorBehaviour>& s) {
    s.Field("repairableBuildingToObserve", &MerchantDoorBehaviour::repairableBuildingToObserve);
    s.Field("boxColliderToDisable", &MerchantDoorBehaviour::boxColliderToDisable);
}

void MerchantDoorBehaviour::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &MerchantDoorBehaviour::Construct);
}

void MerchantDoorBehaviour::Construct(INavigationService& navigationService) {
    navigationService_ = &navigationService;
    listeners_.Clear();
    RepairableBuildingBehaviour* building = repairableBuildingToObserve.Get();
    // The reference is read at injection, so it must be set by then; without a building no event
    // is ever listened to.
    if (building == nullptr) {
        return;
    }
    listeners_.Add(building->OnAssembleCompleted, [this] { OpenDoor(); });
    // Initialisation also happens for a broken building, so the state is checked before the way is
    // opened.
    listeners_.Add(building->OnInitialized, [this] {
        const RepairableBuildingBehaviour* observed = repairableBuildingToObserve.Get();
        if (observed != nullptr && observed->Assembled()) {
            OpenDoor();
        }
    });
}

void MerchantDoorBehaviour::OpenDoor() {
    // The collider goes first so that the scan started below finds the way clear; in the reverse
    // order it could still count as blocked.
    if (engine::BoxCollider* collider = boxColliderToDisable.Get()) {
        collider->SetEnabled(false);
    }
    if (navigationService_ != nullptr) {
        navigationService_->GlobalRescan().Forget();
    }
}

}  // namespace game
