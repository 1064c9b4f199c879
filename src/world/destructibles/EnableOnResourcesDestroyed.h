#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "world/destructibles/WatchedResources.h"

namespace game {

// Keeps two lists showing whether all its resources are gone: with all gone the first list is
// on and the second off, otherwise the other way round; set before the first frame and again
// after each death.
class EnableOnResourcesDestroyed final : public engine::Component, public engine::IInjectable {
public:
    std::vector<engine::Ref<engine::GameObject>> objectsToEnable;
    std::vector<engine::Ref<engine::GameObject>> objectsToDisable;
    WatchedResourceList resources;

    static void Describe(engine::Schema<EnableOnResourcesDestroyed>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct();

protected:
    void Start() override { ShowState(); }
    void OnDestroy() override { subscriptions_.Clear(); }

private:
    void ShowState();

    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
