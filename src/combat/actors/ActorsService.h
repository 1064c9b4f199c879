#pragma once

#include <vector>

#include "combat/actors/IActorsService.h"
#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"

namespace game {

class ISceneService;

// Ticks every registered, active view in registration order, each frame and each fixed step.
// A destroyed view leaves the list in the pass that meets it and the views behind it still
// tick; inactive views are skipped and stay. Being a project tickable it is held by the boot
// pause like the rest. The first scene change after start empties the list; later scenes'
// views leave it as they are destroyed.
class ActorsService final : public IActorsService,
                            public engine::ITickable,
                            public engine::IFixedTickable {
public:
    using Deps = engine::Deps<ISceneService>;
    using Contracts = engine::Contracts<IActorsService, engine::ITickable, engine::IFixedTickable>;

    explicit ActorsService(ISceneService& sceneService);

    void Register(ActorView& actorView) override;
    void Unregister(ActorView& actorView) override;
    void Tick() override;
    void FixedTick() override;

    const std::vector<engine::Ref<ActorView>>& Actors() const { return actors_; }

private:
    template <typename Step>
    void Pass(Step step);

    std::vector<engine::Ref<ActorView>> actors_;
    engine::ScopedSubscription sceneChangeStarted_;
};

}  // namespace game
