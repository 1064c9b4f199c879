/*
 * Picks one of three dialogs from the held resource and the expeditions unlock, both read anew on
 * each call. ShowDialog and CloseDialog share the HUD map button: the expedition branch hides it
 * and closing brings it back. The services are injected through Construct; without them the amount
 * reads as 0 and the feature as locked, which leads to the base hint.
 */
#include "world/triggers/HubTruckAreaTrigger.h"

#include "config/records/FeatureUnlockConfig.h"
#include "config/records/ResourceConfigs.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/hub/ISmallWidgetsDialog.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "ui/hud/GameplayDialog.h"
#include "world/triggers/HubAreaResource.h"

namespace game {

void HubTruckAreaTrigger::Describe(engine::Schema<HubTruckAreaTrigger>& s) {
    s.Base<SmallWidgetsTrigger>();
    s.Field("getResourceToComplete", &HubTruckAreaTrigger::getResourceToComplete);
    s.Field("buttonVisualOriginRect", &HubTruckAreaTrigger::buttonVisualOriginRect);
}

void HubTruckAreaTrigger::InjectFrom(engine::IInstantiator& instantiator) {
    SmallWidgetsTrigger::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &HubTruckAreaTrigger::Construct);
}

void HubTruckAreaTrigger::Construct(IInventory& inventoryService,
                                    IFeatureUnlocks& featureUnlockService) {
    inventoryService_ = &inventoryService;
    featureUnlockService_ = &featureUnlockService;
}

bool HubTruckAreaTrigger::ExpeditionsUnlocked() const {
    return featureUnlockService_ != nullptr &&
           featureUnlockService_->IsUnlocked(FeatureTypeId::Expeditions);
}

void HubTruckAreaTrigger::ShowHudMapButton(bool shown) const {
    // The HUD dialog or its button may not exist yet, and then the request is dropped, not
    // remembered.
    const auto* hud = UIManager() != nullptr ? UIManager()->GetDialog<GameplayDialog>() : nullptr;
    if (hud != nullptr && hud->expeditionMapButton) {
        hud->expeditionMapButton->SetActive(shown);
    }
}

void HubTruckAreaTrigger::ShowDialog() {
    // The resource is tested first, so with 0 held the unlock does not matter; with 1 or more it
    // alone decides between map and bridge.
    if (HeldAmountOf(inventoryService_, getResourceToComplete) < 1) {
        SmallWidgetsTrigger::ShowDialog();
    } else if (ExpeditionsUnlocked()) {
        ShowHudMapButton(false);
        OpenWidget(WidgetType::ExpeditionMap);
    } else {
        OpenWidget(WidgetType::FixBridge);
    }
}

void HubTruckAreaTrigger::CloseDialog() {
    SmallWidgetsTrigger::CloseDialog();
    // Depends on the unlock alone, not on the branch ShowDialog took, so the button is switched on
    // after a plain hint as well.
    if (ExpeditionsUnlocked()) {
        ShowHudMapButton(true);
    }
    if (ISmallWidgetsDialog* dialog = Dialog()) {
        dialog->Close();
    }
}

}  // namespace game
