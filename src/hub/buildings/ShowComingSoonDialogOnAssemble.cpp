/*
 * Turns a building's completed assembly into a request to open a dialog. Waking finds the building
 * on the same object, enabling subscribes to it and disabling unsubscribes, so Awake must have run
 * before OnEnable for the subscription to exist.
 */
#include "hub/buildings/ShowComingSoonDialogOnAssemble.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "ui/dialogs/PlainDialogs.h"

namespace game {

void ShowComingSoonDialogOnAssemble::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ShowComingSoonDialogOnAssemble::Construct);
}

void ShowComingSoonDialogOnAssemble::Construct(IUIManager& uiManager) {
    uiManager_ = &uiManager;
}

void ShowComingSoonDialogOnAssemble::Awake() {
    repairableBuilding_ = GetComponent<RepairableBuildingBehaviour>();
}

void ShowComingSoonDialogOnAssemble::OnEnable() {
    if (RepairableBuildingBehaviour* building = repairableBuilding_.Get()) {
        assembled_ = engine::ScopedSubscription(building->OnAssembleCompleted, [this] {
            // Checked when the event fires, since subscribing does not depend on injection having
            // happened.
            if (uiManager_ != nullptr) {
                uiManager_->OpenDialog<ComingSoonDialog>();
            }
        });
    }
}

void ShowComingSoonDialogOnAssemble::OnDisable() {
    assembled_.Reset();
}

}  // namespace game
