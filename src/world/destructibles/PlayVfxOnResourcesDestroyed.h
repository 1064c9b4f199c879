#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "world/destructibles/WatchedResources.h"

namespace game {

class IPooledEffects;

// Every death of a watched resource bursts each listed effect template once at this object.
class PlayVfxOnResourcesDestroyed final : public engine::Component, public engine::IInjectable {
public:
    WatchedResourceList resources;
    std::vector<std::string> vfxPrefabs;  // effect template addresses

    static void Describe(engine::Schema<PlayVfxOnResourcesDestroyed>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IPooledEffects& effects);

protected:
    void OnEnable() override;
    void OnDisable() override { subscriptions_.Clear(); }

private:
    void PlayAll();

    IPooledEffects* effects_ = nullptr;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
