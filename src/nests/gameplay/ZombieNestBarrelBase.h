#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "nests/run/IZombieNestBarrel.h"

namespace game {

class IConfigsService;
class IHarvestToolUpgrade;
class IZombieNestsCoreFacade;
class IZombieNestsGameplayServices;
class ResourceBehaviour;
class ResourceLootDropBehaviour;

// A barrel of a nest level over its breakable resource and the resource's staged loot: an
// untouched barrel takes a fixed number of hits of the current harvest tool, each mutagen drop
// lowers the amount saved for its GUID, and its death deactivates it (so it leaves the
// registry) before `OnDeath` is raised. It is registered from its creation (and again when
// enabled); a barrel missing either reference is logged and never registered.
class ZombieNestBarrelBase : public engine::Component,
                             public engine::IInjectable,
                             public IZombieNestBarrel {
public:
    std::string guid;
    engine::Ref<ResourceBehaviour> resourceBehaviour;
    engine::Ref<ResourceLootDropBehaviour> resourceLootDropBehaviour;

    static void Describe(engine::Schema<ZombieNestBarrelBase>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IZombieNestsGameplayServices& gameplay, IZombieNestsCoreFacade& nestsCore,
                   IHarvestToolUpgrade& harvestToolUpgrade, IConfigsService& configsService);

    ResourceBehaviour* Resource() const;
    ResourceLootDropBehaviour* LootDrop() const;
    virtual int HitsToBreakBarrel() const = 0;
    engine::Event<ZombieNestBarrelBase&>& OnDeath() { return death_; }

    // IZombieNestBarrel.
    const std::string& Guid() const override { return guid; }
    std::string Name() const override;
    void SetActive(bool state) override;
    bool InPlay() const override;
    std::vector<ResourceDropStage>& ResourceDropStages() override;
    const std::vector<ResourceDropStage>& ResourceDropStages() const override;
    engine::Transform& BarrelTransform() const override { return *transform(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    IZombieNestsGameplayServices* Gameplay() const { return gameplay_; }
    IConfigsService* Configs() const { return configsService_; }

private:
    virtual void Register() = 0;
    virtual void Unregister() = 0;
    bool HasReferences();
    void AdjustResourceBehaviourHealth();
    int GetCurrentToolDamage() const;
    void HandleResourceDropped(int amount, const std::string& resourceKey);
    void OnResourceDeath();

    IZombieNestsGameplayServices* gameplay_ = nullptr;
    IZombieNestsCoreFacade* nestsCore_ = nullptr;
    IHarvestToolUpgrade* harvestToolUpgrade_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    engine::ScopedSubscription dropped_;
    engine::ScopedSubscription resourceDeath_;
    engine::ScopedSubscription resourceInit_;
    engine::Event<ZombieNestBarrelBase&> death_;
    bool missingLogged_ = false;
};

}  // namespace game
