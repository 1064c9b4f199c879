#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "foundation/contracts/audiofx/IObjectiveFlash.h"
#include "foundation/contracts/world/IDefendZone.h"
#include "objectives/Objective.h"

namespace game {

// Hold a defend zone: its start activates the zone, and the zone's completion completes it,
// whenever that comes.
class DefendZoneObjective : public Objective {
public:
    engine::Ref<IDefendZone> defendZone;
    engine::Ref<engine::Transform> followTarget;
    std::vector<engine::Ref<IObjectiveFlash>> objectsToFlashOnPan;

    static void Describe(engine::Schema<DefendZoneObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructDefendZone();

    void StartObjective() override;
    void OnCameraPanned() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();

    bool constructed_ = false;
    engine::SubscriptionBag zoneListener_;
};

}  // namespace game
