#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"

namespace game {

class IItemsFactory;
class IPlayerResourceStats;
class ResourceBehaviour;
class ResourceConfig;

// How much of which resource one loot entry drops.
struct ResourceDropInfo {
    int amount = 1;
    engine::AssetRef<ResourceConfig> resourceConfig;

    static void Describe(engine::Schema<ResourceDropInfo>& s);
};

// One share of a resource's loot, given once as its health passes the share.
struct ResourceDropStage {
    std::vector<ResourceDropInfo> resourceDropInfo;
    bool dropped = false;

    static void Describe(engine::Schema<ResourceDropStage>& s);
};

// Gives a resource's loot while it is broken: with N stages, stage i falls once the health
// fraction is at most (1 - 1/N) - i/N, and every stage left falls at death. Stages reached
// before a reload (by the restored health) count as given.
class ResourceLootDropBehaviour : public engine::Component, public engine::IInjectable {
public:
    static constexpr const char* kDropSource = "harvesting";
    static constexpr const char* kNoExtraKey = "Mutagen";
    static constexpr float kDropHeight = 0.5F;
    static constexpr float kFlyDuration = 0.5F;

    std::vector<ResourceDropStage> resourceDropStages;

    static void Describe(engine::Schema<ResourceLootDropBehaviour>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IPlayerResourceStats& playerStats, IItemsFactory& itemsFactory);

    // A respawned resource gives its loot again.
    void ResetStages();
    // The drop sizes an amount is split into: above 10 four quarters and the rest.
    static std::vector<int> SplitAmount(int amount);

    // (amount, resource key), once per drop made.
    engine::Event<int, const std::string&>& OnResourceDropped() { return resourceDropped_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Reached(std::size_t stage, float healthFraction) const;
    float HealthFraction() const;
    void MarkReachedStages();
    void DropReachedStages();
    void DropStage(ResourceDropStage& stage);
    void StartDrop(int amount, const std::string& key);

    ResourceBehaviour* resourceBehaviour_ = nullptr;
    IPlayerResourceStats* playerStats_ = nullptr;
    IItemsFactory* itemsFactory_ = nullptr;
    engine::ScopedSubscription firstInit_;
    engine::ScopedSubscription healthChanged_;
    engine::Event<int, const std::string&> resourceDropped_;
};

}  // namespace game
