#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class DefendZone;
class INavigationService;

// Rescans the grid around its target `delay` game seconds after its defend zone completes.
class RequestNavigationRescanOnDefendZoneComplete : public engine::Component,
                                                    public engine::IInjectable {
public:
    engine::Ref<DefendZone> defendZone;           // set in the scene
    engine::Ref<engine::Transform> rescanTarget;  // set in the scene
    int rescanSizeMultiplier = 15;
    float delay = 1.0F;

    static void Describe(engine::Schema<RequestNavigationRescanOnDefendZoneComplete>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(INavigationService& navigation);
    void OnDestroy() override;

private:
    engine::Routine Rescan();

    INavigationService* navigation_ = nullptr;
    engine::ScopedSubscription completed_;
};

}  // namespace game
