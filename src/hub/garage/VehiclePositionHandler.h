#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class IObjectiveSystem;
class ISceneService;
class NpcMechanicAnimations;

// The marker where the truck will stand: hidden once the garage is unlocked, or as soon as the
// mechanic reaches it.
class VehiclePositionHandler final : public engine::Component, public engine::IInjectable {
public:
    static void Describe(engine::Schema<VehiclePositionHandler>&) {}

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& scene, IObjectiveSystem& objectives);

protected:
    void Awake() override;
    void OnDestroy() override { subscriptions_.Clear(); }

private:
    IObjectiveSystem* objectives_ = nullptr;
    engine::Ref<NpcMechanicAnimations> mechanic_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
