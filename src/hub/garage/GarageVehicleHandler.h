#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class IObjectiveSystem;
class ISceneService;
class VehicleVisualsChanger;

// Keeps the hub truck hidden until the garage is unlocked; revealed by the first talk with
// the mechanic, with its appear clip.
class GarageVehicleHandler final : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<VehicleVisualsChanger> vehicleVisualsChanger;

    static void Describe(engine::Schema<GarageVehicleHandler>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& scene, IObjectiveSystem& objectives);

protected:
    void Awake() override;
    void OnDestroy() override { subscriptions_.Clear(); }

private:
    void OnMechanicInteracted();

    IObjectiveSystem* objectives_ = nullptr;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
