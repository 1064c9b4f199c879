/*
 * Stores the scene's chests for lookup and announces their coming and going. World and gamble
 * chests each have their own list and pair of events, and the overloads of Register and Unregister
 * choose between them by the chest's type.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "expeditions/registries/IChestRegistryService.h"

namespace game {

class ChestRegistryService final : public IChestRegistryService {
public:
    using Contracts = engine::Contracts<IChestRegistryService>;

    // Hands out the live list, not a copy; registering or removing a chest while looping over it
    // can invalidate the loop's iterators.
    const std::vector<engine::Ref<WorldChest>>& WorldChests() const override {
        return worldChests_;
    }
    const std::vector<engine::Ref<WorldGambleChest>>& WorldGambleChests() const override {
        return worldGambleChests_;
    }
    engine::Event<WorldChest&>& OnWorldChestRegistered() override { return chestRegistered_; }
    engine::Event<WorldChest&>& OnWorldChestUnregistered() override { return chestUnregistered_; }
    engine::Event<WorldGambleChest&>& OnGambleChestRegistered() override {
        return gambleRegistered_;
    }
    engine::Event<WorldGambleChest&>& OnGambleChestUnregistered() override {
        return gambleUnregistered_;
    }

    engine::Transform* GetClosestChestTransformTo(engine::Vector3 position) override;
    bool HasAnyChest() const override;
    void Register(WorldChest& chest) override;
    void Unregister(WorldChest& chest) override;
    void Register(WorldGambleChest& chest) override;
    void Unregister(WorldGambleChest& chest) override;

private:
    // The entries are references that do not own the chest, so one can remain after its object is
    // gone; test an entry before using it.
    std::vector<engine::Ref<WorldChest>> worldChests_;
    std::vector<engine::Ref<WorldGambleChest>> worldGambleChests_;
    engine::Event<WorldChest&> chestRegistered_;
    engine::Event<WorldChest&> chestUnregistered_;
    engine::Event<WorldGambleChest&> gambleRegistered_;
    engine::Event<WorldGambleChest&> gambleUnregistered_;
};

}  // namespace game
