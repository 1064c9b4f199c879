#pragma once

#include <string>

#include "economy/loot/LootPickable.h"
#include "engine/schema/References.h"
#include "foundation/contracts/economy/IPlacedLootResource.h"

namespace game {

class IWaypointManagerProvider;
class IWorldObjectsSaveService;
class ResourceBaseConfig;

// A resource lying in the world to be picked up once: remembered by its Id in the scene's
// destroyed objects, so it does not show again.
class LootResource : public LootPickable, public IPlacedLootResource {
public:
    engine::AssetRef<ResourceBaseConfig> resourceConfig;

    static void Describe(engine::Schema<LootResource>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IWorldObjectsSaveService& worldObjectsSaveService,
                   IWaypointManagerProvider& waypointManagerProvider);

    void Awake() override;
    void Init() override { LootPickable::Init(); }
    virtual bool IsCollected();

    std::string GrantedResourceKey() const override;
    engine::Transform& PlacedTransform() override { return *transform(); }

protected:
    void OnInit() override;
    void PickupEvent() override;

    IWorldObjectsSaveService* worldObjectsSaveService_ = nullptr;
    IWaypointManagerProvider* waypointManagerProvider_ = nullptr;
};

}  // namespace game
