/*
 * Lets code that spawns loot run without creating any object. Drop requests return an already
 * completed task, so a caller that awaits one carries on without waiting for a frame, and lookups
 * of unique items find nothing. A suite derives from it and overrides the request it wants to
 * count or inspect.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/balance/QualityGrade.h"
#include "foundation/contracts/items/IItemsFactory.h"

namespace test_support {

// Makes no drops (each request completes at once) and takes none back; suites override what
// they watch.
class QuietItemsFactory : public game::IItemsFactory {
public:
    engine::Task<void> CreateResourceLootDrop(const game::ResourceLootDropRequest&) override {
        return engine::CompletedTask();
    }
    engine::Task<void> CreateEquipmentLootDrop(engine::Vector3, const game::EquipmentConfig&,
                                               std::string,
                                               std::optional<engine::Vector3>) override {
        return engine::CompletedTask();
    }
    // The three equipment overloads differ only in their parameters, so a suite that watches
    // equipment drops must override the form its code calls; the others go on completing silently.
    engine::Task<void> CreateEquipmentLootDrop(engine::Vector3, const game::EquipmentConfig&,
                                               game::QualityGrade, std::string,
                                               std::optional<engine::Vector3>) override {
        return engine::CompletedTask();
    }
    engine::Task<void> CreateEquipmentLootDrop(engine::Vector3, const game::ResourceBaseConfig&,
                                               std::string, int,
                                               std::optional<engine::Vector3>) override {
        return engine::CompletedTask();
    }
    engine::Task<void> CreatePowerupLootDrop(engine::Vector3) override {
        return engine::CompletedTask();
    }
    engine::Task<void> CreateHealthLootDrop(engine::Vector3) override {
        return engine::CompletedTask();
    }
    // Returned by reference, so the empty list has to be a member; a local one would leave the
    // caller with a dangling reference.
    const std::vector<game::UniqueItemTemplate>& UniqueItemsPrefabs() override { return none_; }
    engine::GameObject* CreateUniqueItem(const std::string&, engine::Vector3) override {
        return nullptr;
    }
    std::shared_ptr<const game::ResourceBaseConfig> GetUniqueItemConfig(
        const std::string&) override {
        return nullptr;
    }
    const game::UniqueItemTemplate* GetUniqueItem(const std::string&) override { return nullptr; }
    // The component is neither destroyed nor deactivated, so it stays with whoever made it.
    void Put(engine::Component&) override {}

private:
    std::vector<game::UniqueItemTemplate> none_;
};

}  // namespace test_support
