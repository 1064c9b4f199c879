/*
 * Adds a map shortcut to the hub rescue objective. Completion, progress and follow target are
 * inherited unchanged; only the tap differs, opening the configured zone and level.
 */
#include "objectives/kinds/SaveNpcObjective.h"

#include "engine/di/Instantiator.h"
#include "expeditions/IZonesFacade.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "objectives/kinds/ExpeditionMapShortcut.h"

namespace game {

void SaveNpcObjective::Describe(engine::Schema<SaveNpcObjective>& s) {
    s.Base<RescueNpcInHubObjective>();
    s.Field("expeditionZone", &SaveNpcObjective::expeditionZone);
    s.Field("expeditionLevel", &SaveNpcObjective::expeditionLevel);
}

void SaveNpcObjective::InjectFrom(engine::IInstantiator& instantiator) {
    // The base goes first and may already complete the objective here, for an NPC saved earlier,
    // before the services below are set.
    RescueNpcInHubObjective::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SaveNpcObjective::ConstructSaveNpc);
}

void SaveNpcObjective::ConstructSaveNpc(IZonesFacade& zonesFacade,
                                        UIManagerProvider& uiManagerProvider) {
    zonesFacade_ = &zonesFacade;
    uiManagerProvider_ = &uiManagerProvider;
}

void SaveNpcObjective::OnObjectiveClicked() {
    // Replaces the inherited tap handling altogether; before injection a tap does nothing.
    if (zonesFacade_ != nullptr) {
        ShowExpeditionLevel(uiManagerProvider_, *zonesFacade_, expeditionZone, expeditionLevel);
    }
}

}  // namespace game
