#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"

namespace game {

class IWaypointManagerProvider;
class IWorldObjectsSaveService;
class ResourceBaseConfig;

// A resource lying in the world to be picked up once: remembered by its Id in the scene's
// destroyed objects, so it does not show again.
class LootResource : public engine::Component, public engine::IInjectable {
public:
    std::string Id;
    engine::AssetRef<ResourceBaseConfig> resourceConfig;

    static void Describe(engine::Schema<LootResource>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IWorldObjectsSaveService& worldObjectsSaveService,
                   IWaypointManagerProvider& waypointManagerProvider);

    void Awake() override;
    // The player picked it up.
    virtual void PickupEvent();
    virtual bool IsCollected();
    engine::Event<>& OnPickup() { return picked_; }

protected:
    IWorldObjectsSaveService* worldObjectsSaveService_ = nullptr;
    IWaypointManagerProvider* waypointManagerProvider_ = nullptr;

private:
    engine::Event<> picked_;
};

}  // namespace game
