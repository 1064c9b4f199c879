/*
 * Puts two conditions and a latch in front of the base trigger's dialog. ShowDialog tests the
 * latch, then the held resource and the feature unlock, before it calls the base; CloseDialog
 * clears the latch. Both services arrive through Construct, and until then the conditions fail.
 */
#include "world/triggers/HubBridgeAreaTrigger.h"

#include "config/records/FeatureUnlockConfig.h"
#include "config/records/ResourceConfigs.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "world/triggers/HubAreaResource.h"

namespace game {

void HubBridgeAreaTrigger::Describe(engine::Schema<HubBridgeAreaTrigger>& s) {
    s.Base<SmallWidgetsTrigger>();
    s.Field("getResourceToComplete", &HubBridgeAreaTrigger::getResourceToComplete);
}

void HubBridgeAreaTrigger::InjectFrom(engine::IInstantiator& instantiator) {
    SmallWidgetsTrigger::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &HubBridgeAreaTrigger::Construct);
}

void HubBridgeAreaTrigger::Construct(IInventory& inventoryService,
                                     IFeatureUnlocks& featureUnlockService) {
    inventoryService_ = &inventoryService;
    featureUnlockService_ = &featureUnlockService;
}

void HubBridgeAreaTrigger::ShowDialog() {
    if (isShowingButton_) {
        return;
    }
    if (HeldAmountOf(inventoryService_, getResourceToComplete) > 0 &&
        featureUnlockService_ != nullptr &&
        featureUnlockService_->IsUnlocked(FeatureTypeId::Expeditions)) {
        SmallWidgetsTrigger::ShowDialog();
        // Set only when the base was really called: a refused call leaves the latch open, so a
        // later call can still succeed, say after the held amount goes from 0 to 1.
        isShowingButton_ = true;
    }
}

void HubBridgeAreaTrigger::CloseDialog() {
    SmallWidgetsTrigger::CloseDialog();
    isShowingButton_ = false;
}

}  // namespace game
