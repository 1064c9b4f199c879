/*
 * Completes when the player enters a map of the configured type, and opens the expedition map at
 * that hub on a tap. Injection subscribes to the map-entered event, and the start of a scene
 * change drops the subscription. Both the event handler and the tap do nothing without a map
 * configuration.
 */
#include "objectives/kinds/EnterHubObjective.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/map/ExpeditionMapDialog.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "objectives/IObjectiveSystem.h"

namespace game {

void EnterHubObjective::Describe(engine::Schema<EnterHubObjective>& s) {
    s.Base<Objective>();
    s.Field("mapConfig", &EnterHubObjective::mapConfig);
}

void EnterHubObjective::InjectFrom(engine::IInstantiator& instantiator) {
    Objective::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &EnterHubObjective::ConstructEnterHub);
}

void EnterHubObjective::ConstructEnterHub(ISceneService& sceneService, IZonesFacade& zonesFacade,
                                          UIManagerProvider& uiManagerProvider) {
    uiManagerProvider_ = &uiManagerProvider;
    if (mapConfig.Get() == nullptr) {
        engine::log::Error("[EnterHubObjective] " + Label() +
                           " has no map configuration; it stays incomplete");
    }
    // Emptying the bag first keeps a repeated injection from handling one arrival twice.
    listeners_.Clear();
    listeners_.Add(zonesFacade.MapsService().OnEnterMap(),
                   [this](const MapConfig& entered) { Entered(entered); });
    listeners_.Add(sceneService.OnSceneChangeStarted(), [this] { listeners_.Clear(); });
}

void EnterHubObjective::Entered(const MapConfig& entered) {
    const MapConfig* hub = mapConfig.Get();
    // Maps are compared by type, so a different config object with the same mapType also counts as
    // the hub.
    if (hub == nullptr || entered.mapType != hub->mapType) {
        return;
    }
    CompleteObjective();
    ObjectiveSystem()->OnProgressUpdated(*this);
}

void EnterHubObjective::OnObjectiveClicked() {
    IUIManager* ui = uiManagerProvider_ != nullptr ? uiManagerProvider_->UIManager : nullptr;
    const MapConfig* hub = mapConfig.Get();
    if (ui == nullptr || hub == nullptr) {
        return;
    }
    // The dialog is opened before it is fetched, so the scroll applies to the map now being shown.
    ui->OpenDialog<ExpeditionMapDialog>();
    if (auto* map = ui->GetDialog<ExpeditionMapDialog>()) {
        map->ScrollTo(hub->mapType);
    }
}

}  // namespace game
