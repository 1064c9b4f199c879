#pragma once

#include <string>

#include "economy/loot/LootPickable.h"
#include "engine/schema/References.h"
#include "foundation/contracts/economy/IPlacedLootResource.h"

namespace game {

class IConfigsService;
class IResourceCollecting;
class IWaypointManagerProvider;
class IWorldObjectsSaveService;
class ResourceBaseConfig;

// A resource lying in the world to be picked up once: one of it flies to the HUD and is
// remembered by its Id in the scene's destroyed objects, so it does not show again.
class LootResource : public LootPickable, public IPlacedLootResource {
public:
    engine::AssetRef<ResourceBaseConfig> resourceConfig;

    static void Describe(engine::Schema<LootResource>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IResourceCollecting& resourceCollecting, IConfigsService& configsService,
                   IWorldObjectsSaveService& worldObjectsSaveService,
                   IWaypointManagerProvider& waypointManagerProvider);

    void Awake() override;
    void Update() override { SetSpriteRotation(); }
    void Init() override { LootPickable::Init(); }
    virtual bool IsCollected();

    std::string GrantedResourceKey() const override;
    engine::Transform& PlacedTransform() override { return *transform(); }

protected:
    void OnInit() override;
    void PickupEvent() override;

    IWorldObjectsSaveService* worldObjectsSaveService_ = nullptr;
    IWaypointManagerProvider* waypointManagerProvider_ = nullptr;

private:
    void HideIfCollected();
    void ShowResourceSprite();

    IResourceCollecting* resourceCollecting_ = nullptr;
    IConfigsService* configsService_ = nullptr;
};

}  // namespace game
