/*
 * Pays out loot in stages as the resource on the same object loses health. The stages divide the
 * health range evenly, and each health change drops those newly reached. Stages already passed by
 * the restored health are marked at the start without paying. Each drop holds back the resource's
 * saved state from its request until it is collected or fails, so a reload does not lose loot
 * still in flight.
 */
#include "world/destructibles/ResourceLootDropBehaviour.h"

#include <functional>
#include <memory>

#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/items/IItemsFactory.h"
#include "foundation/contracts/player/IPlayerResourceStats.h"
#include "foundation/utils/Helper.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game {

namespace {

// Releases the resource's saved state once, whether the drop is credited or never made.
std::function<void()> ReleaseOnce(ResourceBehaviour& resource) {
    // The hold is taken when this function is called, not when the result runs. Copies of the
    // result share the released flag, so the first one to run releases the hold and the others do
    // nothing. The watch guards the reference to a resource that may be destroyed meanwhile.
    return [&resource, alive = resource.Watch(), hold = resource.HoldSavedState(),
            released = std::make_shared<bool>(false)] {
        if (!*released && !alive.Expired()) {
            *released = true;
            resource.ReleaseSavedState(hold);
        }
    };
}

// Key and callback are taken by value because the task outlives its caller. The event is a
// reference into the component and may be touched only after the watch has been checked.
engine::Task<void> AwaitDrop(engine::Task<void> creation, engine::LifetimeWatch alive,
                             engine::Event<int, const std::string&>& dropped, int amount,
                             std::string key, std::function<void()> release) {
    try {
        co_await creation;
    } catch (const std::exception& error) {
        engine::log::Error("A resource drop of " + key + " was not made: " + error.what());
        // A drop that was not made will not be collected, so the hold has to be given back here.
        release();
        co_return;
    }
    if (!alive.Expired()) {
        dropped.Raise(amount, key);
    }
}

}  // namespace

void ResourceDropInfo::Describe(engine::Schema<ResourceDropInfo>& s) {
    s.Field("amount", &ResourceDropInfo::amount).AtLeast(0);
    s.Field("resourceConfig", &ResourceDropInfo::resourceConfig);
}

void ResourceDropStage::Describe(engine::Schema<ResourceDropStage>& s) {
    s.Field("resourceDropInfo", &ResourceDropStage::resourceDropInfo);
    s.Field("dropped", &ResourceDropStage::dropped);
}

void ResourceLootDropBehaviour::Describe(engine::Schema<ResourceLootDropBehaviour>& s) {
    s.Field("resourceDropStages", &ResourceLootDropBehaviour::resourceDropStages);
}

void ResourceLootDropBehaviour::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ResourceLootDropBehaviour::Construct);
}

void ResourceLootDropBehaviour::Construct(IPlayerResourceStats& playerStats,
                                          IItemsFactory& itemsFactory) {
    playerStats_ = &playerStats;
    itemsFactory_ = &itemsFactory;
}

void ResourceLootDropBehaviour::Awake() {
    resourceBehaviour_ = GetComponent<ResourceBehaviour>();
    if (resourceBehaviour_ == nullptr) {
        engine::log::Error("\"" + gameObject()->Name() +
                           "\" has loot stages but no resource; it drops nothing");
        return;
    }
    // The restored health is known only once the resource has initialised.
    if (resourceBehaviour_->Initialized()) {
        MarkReachedStages();
        return;
    }
    // Meant for the first Init only: the subscription ends itself, so a later Init does not mark
    // stages again.
    firstInit_ = engine::ScopedSubscription(resourceBehaviour_->OnInit(), [this] {
        MarkReachedStages();
        firstInit_.Reset();
    });
}

void ResourceLootDropBehaviour::OnEnable() {
    if (resourceBehaviour_ != nullptr) {
        healthChanged_ = engine::ScopedSubscription(resourceBehaviour_->OnHealthChanged(),
                                                    [this] { DropReachedStages(); });
    }
}

// From here on health changes drop nothing, including the change to 0 of a resource that is
// deactivated because its save says destroyed.
void ResourceLootDropBehaviour::OnDisable() {
    healthChanged_.Reset();
}

void ResourceLootDropBehaviour::ResetStages() {
    for (ResourceDropStage& stage : resourceDropStages) {
        stage.dropped = false;
    }
}

float ResourceLootDropBehaviour::HealthFraction() const {
    const int max = resourceBehaviour_->MaxHealth();
    return max > 0
               ? static_cast<float>(resourceBehaviour_->CurrentHealth()) / static_cast<float>(max)
               : 0.0F;
}

bool ResourceLootDropBehaviour::Reached(std::size_t stage, float healthFraction) const {
    // Callers loop over the stages, so the list is not empty here. Four stages give a share of
    // 0.25 and limits of 0.75, 0.5, 0.25 and 0; at 5 of 10 health stages 0 and 1 are reached.
    const float share = 1.0F / static_cast<float>(resourceDropStages.size());
    // At no health every stage counts as reached, even if rounding puts the last limit slightly
    // below 0.
    return healthFraction <= 0.0F ||
           healthFraction <= (1.0F - share) - static_cast<float>(stage) * share;
}

void ResourceLootDropBehaviour::MarkReachedStages() {
    if (resourceBehaviour_->CurrentHealth() < 1) {
        return;
    }
    const float fraction = HealthFraction();
    for (std::size_t i = 0; i < resourceDropStages.size(); ++i) {
        if (Reached(i, fraction)) {
            resourceDropStages[i].dropped = true;
        }
    }
}

void ResourceLootDropBehaviour::DropReachedStages() {
    const float fraction = HealthFraction();
    for (std::size_t i = 0; i < resourceDropStages.size(); ++i) {
        // One hit can reach several stages: with four of them, falling from 10 to 2 of 10 health
        // drops the first three.
        if (!resourceDropStages[i].dropped && Reached(i, fraction)) {
            DropStage(resourceDropStages[i]);
        }
    }
}

void ResourceLootDropBehaviour::DropStage(ResourceDropStage& stage) {
    // Marked before anything is requested, so a health change raised meanwhile cannot pay the
    // stage twice.
    stage.dropped = true;
    for (const ResourceDropInfo& entry : stage.resourceDropInfo) {
        const ResourceConfig* config = entry.resourceConfig.Get();
        const std::string key = config != nullptr ? config->key : entry.resourceConfig.Key();
        if (entry.amount < 0) {
            engine::log::Error("\"" + gameObject()->Name() + "\" has a drop of " +
                               std::to_string(entry.amount) + " " + key + "; it drops nothing");
            continue;
        }
        int amount = entry.amount;
        // Rolled once per entry and added before the split, so a lucky 10 becomes 11 and falls as
        // 2, 2, 2, 2 and 3.
        if (key != kNoExtraKey && playerStats_ != nullptr &&
            Helper::RollChance(playerStats_->ExtraResourcesChance())) {
            ++amount;
        }
        for (int drop : SplitAmount(amount)) {
            StartDrop(drop, key);
        }
    }
}

// Up to 10 fall as single units; more falls as four equal quarters plus the rest, if there is one.
// 12 gives 3, 3, 3, 3 and 14 gives 3, 3, 3, 3, 2. The parts add up to the amount, and 0 or less
// gives no drop.
std::vector<int> ResourceLootDropBehaviour::SplitAmount(int amount) {
    if (amount > 10) {
        const int quarter = amount / 4;
        std::vector<int> drops(4, quarter);
        if (const int rest = amount - 4 * quarter; rest >= 1) {
            drops.push_back(rest);
        }
        return drops;
    }
    return std::vector<int>(static_cast<std::size_t>(std::max(amount, 0)), 1);
}

void ResourceLootDropBehaviour::StartDrop(int amount, const std::string& key) {
    // Returns before a hold is taken; nothing would release it without a factory.
    if (itemsFactory_ == nullptr) {
        return;
    }
    ResourceLootDropRequest request;
    request.position = transform()->Position() + engine::Vector3(0.0F, kDropHeight, 0.0F);
    request.resourceKey = key;
    request.source = kDropSource;
    request.amount = amount;
    request.flyDuration = kFlyDuration;
    request.onCollected = ReleaseOnce(*resourceBehaviour_);
    // A copy for the failure path; it shares its released flag with the one in the request.
    std::function<void()> release = request.onCollected;
    AwaitDrop(itemsFactory_->CreateResourceLootDrop(request), Watch(), resourceDropped_, amount,
              key, std::move(release))
        .Forget();
}

}  // namespace game
