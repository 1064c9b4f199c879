#pragma once

#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "world/destructibles/IResourcePlugin.h"

namespace game {

class ICoroutineRunner;

// Brings its destroyed resource back after `respawnTime` real seconds, whatever the time scale:
// after each death, and after a load that restored it as destroyed.
class ResourceRespawner : public engine::Component,
                          public engine::IInjectable,
                          public IResourcePlugin {
public:
    float respawnTime = 15.0F;
    engine::ClipTransition respawnClip;

    static void Describe(engine::Schema<ResourceRespawner>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ICoroutineRunner& coroutineRunner);
    void Init(ResourceBehaviour& targetResource) override;

private:
    void ScheduleRespawn();

    ICoroutineRunner* coroutineRunner_ = nullptr;
    engine::Ref<ResourceBehaviour> targetResource_;
    engine::ScopedSubscription died_;
    engine::ScopedSubscription initialised_;
};

}  // namespace game
