#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineRunner.h"
#include "world/destructibles/WatchedResources.h"

namespace game {

class IMap;
class ISceneService;

// Switches objects off (a gate, say) once all its resources are gone: first looked at when the
// map has initialised, so resources broken on an earlier visit count, then at each death. The
// objects go off a frame after the test passes.
class DisableOnResourcesDestroyed final : public engine::Component, public engine::IInjectable {
public:
    std::vector<engine::Ref<engine::GameObject>> objectsToDisable;
    WatchedResourceList resources;

    static void Describe(engine::Schema<DisableOnResourcesDestroyed>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService, IMap& map);

protected:
    void OnDestroy() override;

private:
    void DisableWhenAllDestroyed();
    // At the end of the next frame, so whatever else hears the same death runs first.
    static engine::Routine DisableAfterAFrame(engine::Ref<DisableOnResourcesDestroyed> self);

    engine::SubscriptionBag subscriptions_;
    engine::RoutineHandle disabling_;
};

}  // namespace game
