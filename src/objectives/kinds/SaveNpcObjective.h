#pragma once

#include "foundation/contracts/expeditions/ExpeditionZoneName.h"
#include "objectives/kinds/RescueNpcInHubObjective.h"

namespace game {

class IZonesFacade;
class UIManagerProvider;

// Have rescued an NPC out on an expedition: done as the hub kind is, and a tap shows the
// expedition level where the NPC waits.
class SaveNpcObjective : public RescueNpcInHubObjective {
public:
    ExpeditionZoneName expeditionZone = ExpeditionZoneName::VacationDistrict;
    int expeditionLevel = 0;

    static void Describe(engine::Schema<SaveNpcObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructSaveNpc(IZonesFacade& zonesFacade, UIManagerProvider& uiManagerProvider);

    void OnObjectiveClicked() override;

private:
    IZonesFacade* zonesFacade_ = nullptr;
    UIManagerProvider* uiManagerProvider_ = nullptr;
};

}  // namespace game
