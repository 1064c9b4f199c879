#include "nests/gameplay/ZombieNestBarrelBase.h"

#include "config/records/WeaponConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/utils/Constants.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "world/destructibles/ResourceBehaviour.h"
#include "world/destructibles/ResourceLootDropBehaviour.h"

namespace game {

void ZombieNestBarrelBase::Describe(engine::Schema<ZombieNestBarrelBase>& s) {
    s.Field("guid", &ZombieNestBarrelBase::guid);
    s.Field("resourceBehaviour", &ZombieNestBarrelBase::resourceBehaviour);
    s.Field("resourceLootDropBehaviour", &ZombieNestBarrelBase::resourceLootDropBehaviour);
}

void ZombieNestBarrelBase::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ZombieNestBarrelBase::Construct);
}

void ZombieNestBarrelBase::Construct(IZombieNestsGameplayServices& gameplay,
                                     IZombieNestsCoreFacade& nestsCore,
                                     IHarvestToolUpgrade& harvestToolUpgrade,
                                     IConfigsService& configsService) {
    gameplay_ = &gameplay;
    nestsCore_ = &nestsCore;
    harvestToolUpgrade_ = &harvestToolUpgrade;
    configsService_ = &configsService;
    // Listed from its creation, also when its resource is found destroyed in the saved run and
    // switches it off before it wakes, so a continued run removes the same excess barrels.
    if (HasReferences()) {
        Register();
    }
}

ResourceBehaviour* ZombieNestBarrelBase::Resource() const {
    return resourceBehaviour.Get();
}

ResourceLootDropBehaviour* ZombieNestBarrelBase::LootDrop() const {
    return resourceLootDropBehaviour.Get();
}

std::string ZombieNestBarrelBase::Name() const {
    return gameObject()->Name();
}

// A barrel switched off before it woke has no disable step to leave the registry by.
void ZombieNestBarrelBase::SetActive(bool state) {
    gameObject()->SetActive(state);
    if (!state && gameplay_ != nullptr) {
        Unregister();
    }
}

bool ZombieNestBarrelBase::InPlay() const {
    return IsActiveAndEnabled();
}

std::vector<ResourceDropStage>& ZombieNestBarrelBase::ResourceDropStages() {
    return LootDrop()->resourceDropStages;
}

const std::vector<ResourceDropStage>& ZombieNestBarrelBase::ResourceDropStages() const {
    return LootDrop()->resourceDropStages;
}

// Logged once, though asked at the creation and at each enabling.
bool ZombieNestBarrelBase::HasReferences() {
    std::string missing;
    if (Resource() == nullptr || LootDrop() == nullptr) {
        missing = " has no resource or loot drop reference; it is not registered";
    } else if (gameplay_ == nullptr) {
        missing = " was never injected; it is not registered";
    }
    if (!missing.empty() && !missingLogged_) {
        missingLogged_ = true;
        engine::log::Error("Zombie nest barrel " + Name() + missing);
    }
    return missing.empty();
}

void ZombieNestBarrelBase::OnEnable() {
    if (!HasReferences()) {
        return;
    }
    ResourceBehaviour& resource = *Resource();
    dropped_ = engine::ScopedSubscription(
        LootDrop()->OnResourceDropped(),
        [this](int amount, const std::string& key) { HandleResourceDropped(amount, key); });
    resourceDeath_ = engine::ScopedSubscription(
        resource.OnDeath(), [this](ActorView*, const DamageArgs&) { OnResourceDeath(); });
    resourceInit_ =
        engine::ScopedSubscription(resource.OnInit(), [this] { AdjustResourceBehaviourHealth(); });
    // A resource on the barrel's own object initialises before the barrel is enabled.
    if (resource.Initialized()) {
        AdjustResourceBehaviourHealth();
    }
    Register();
}

void ZombieNestBarrelBase::OnDestroy() {
    if (gameplay_ != nullptr) {
        Unregister();
    }
}

void ZombieNestBarrelBase::OnDisable() {
    dropped_.Reset();
    resourceDeath_.Reset();
    resourceInit_.Reset();
    if (gameplay_ != nullptr) {
        Unregister();
    }
}

// Only an untouched barrel: one damaged before a restart keeps its saved health.
void ZombieNestBarrelBase::AdjustResourceBehaviourHealth() {
    ResourceBehaviour& resource = *Resource();
    if (resource.CurrentHealth() != resource.MaxHealth()) {
        return;
    }
    const int damage = GetCurrentToolDamage();
    if (damage < 1) {
        engine::log::Error("Zombie nest barrel " + Name() + ": the harvest tool's damage is " +
                           std::to_string(damage) + "; the barrel keeps its configured health");
        return;
    }
    resource.SetMaxHealth(damage * HitsToBreakBarrel());
}

int ZombieNestBarrelBase::GetCurrentToolDamage() const {
    const std::shared_ptr<const WeaponConfig> tools = harvestToolUpgrade_->GetToolsConfig();
    const WeaponUpgradeConfig* level =
        tools != nullptr ? tools->GetUpgradeConfig(harvestToolUpgrade_->GetToolLevel()) : nullptr;
    return level != nullptr ? level->damage : 0;
}

// The saved amount may go below zero when the extra stage of missing mutagen drops.
void ZombieNestBarrelBase::HandleResourceDropped(int amount, const std::string& resourceKey) {
    if (resourceKey == Constants::MUTAGEN_RESOURCE_KEY) {
        nestsCore_->Saves().DecreaseMutagenInBarrel(guid, amount);
    }
}

// Deactivating unregisters the barrel, so the guidance moves on before the puddles hear it.
void ZombieNestBarrelBase::OnResourceDeath() {
    resourceDeath_.Reset();
    gameObject()->SetActive(false);
    death_.Raise(*this);
}

}  // namespace game
