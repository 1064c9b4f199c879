#pragma once

#include "foundation/contracts/expeditions/ExpeditionZoneName.h"
#include "objectives/Objective.h"

namespace game {

class IZonesFacade;
class UIManagerProvider;

// Play one expedition level: it completes when it becomes current after that level was
// played; a tap shows the zone on the expedition map, or its levels once it is reached.
class VisitExpeditionObjective : public Objective {
public:
    ExpeditionZoneName expeditionZone = ExpeditionZoneName::VacationDistrict;
    int level = 0;  // level index in the zone

    static void Describe(engine::Schema<VisitExpeditionObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructVisitExpedition(IZonesFacade& zonesFacade, IObjectiveSystem& objectiveSystem,
                                  UIManagerProvider& uiManagerProvider);

    void StartObjective() override;
    void OnObjectiveClicked() override;

private:
    IZonesFacade* zonesFacade_ = nullptr;
    IObjectiveSystem* objectiveSystem_ = nullptr;
    UIManagerProvider* uiManagerProvider_ = nullptr;
};

}  // namespace game
