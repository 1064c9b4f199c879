/*
 * Keeps what a chest does to saved state, loot and waypoints in plain lists that a test compares
 * afterwards. OpenedChests also answers from its list, so a chest that was added reads back as
 * opened, while RecordingDrops completes each loot request at once and ScrapInventory offers one
 * fixed material. RecordingWaypoints mirrors the chest waypoints now on show, not the history of
 * calls.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/records/ResourceConfigs.h"
#include "support/FakeInventory.h"
#include "support/QuietItemsFactory.h"
#include "support/WaypointManagerStub.h"
#include "world/services/IWorldObjectsSaveService.h"

// The recording services the chests' tests share.
namespace chests_test {

using namespace game;

// Knows the opened chests only.
class OpenedChests final : public IWorldObjectsSaveService {
public:
    engine::Event<>& OnChestOpen() override { return chestOpen; }
    void RemoveFromDestroyedResources(const std::string&) override {}
    void UpdateDamagedResource(const std::string&, int) override {}
    void AddToDestroyedResources(const std::string&) override {}
    bool IsDestroyedResource(const std::string&) override { return false; }
    bool IsUniqueItemCollected(const std::string&) override { return false; }
    bool IsNpcSaved(const std::string&) override { return false; }
    void AddUniqueItemToCollected(const std::string&) override {}
    // Duplicates are kept, so a chest that reports itself twice shows up as two entries.
    void AddToOpenChests(const std::string& guid) override { opened.push_back(guid); }
    // Does nothing, so a chest once opened stays opened for the rest of the test.
    void RemoveFromOpenChests(const std::string&) override {}
    bool IsChestOpened(const std::string& guid) override {
        return std::ranges::find(opened, guid) != opened.end();
    }
    std::optional<int> GetResourceHealth(const std::string&) override { return std::nullopt; }

    std::vector<std::string> opened;
    engine::Event<> chestOpen;
};

// Each drop as "<kind> <source>".
class RecordingDrops final : public test_support::QuietItemsFactory {
public:
    engine::Task<void> CreateResourceLootDrop(const ResourceLootDropRequest& request) override {
        // The amount comes first here, as in "10 currency_gems", but after the key in the material
        // overload, as in "material_scrap_shirt 1"; a prefix given to Count has to follow the
        // right order.
        drops.push_back(std::to_string(request.amount) + " " + request.resourceKey + " " +
                        request.source);
        return engine::CompletedTask();
    }
    engine::Task<void> CreateEquipmentLootDrop(engine::Vector3, const EquipmentConfig&,
                                               std::string source,
                                               std::optional<engine::Vector3>) override {
        drops.push_back("equipment " + source);
        return engine::CompletedTask();
    }
    engine::Task<void> CreateEquipmentLootDrop(engine::Vector3, const ResourceBaseConfig& material,
                                               std::string source, int count,
                                               std::optional<engine::Vector3>) override {
        drops.push_back(material.Key() + " " + std::to_string(count) + " " + source);
        return engine::CompletedTask();
    }
    // Counts drops, not amounts, and compares the start of the text: a bare "1" would match "10
    // currency_gems" too, so a prefix should run through the end of the number.
    int Count(const std::string& prefix) const {
        return static_cast<int>(std::ranges::count_if(
            drops, [&](const std::string& drop) { return drop.rfind(prefix, 0) == 0; }));
    }
    std::vector<std::string> drops;
};

class ScrapInventory final : public test_support::FakeInventory {
public:
    // Returns the same config whatever list is passed. The test sets the key of scrap beforehand,
    // and the pointer lasts as long as this inventory.
    const MaterialResourceConfig* GetPreferredMaterial(const std::vector<std::string>*) override {
        return &scrap;
    }
    MaterialResourceConfig scrap;
};

class RecordingWaypoints final : public test_support::WaypointManagerStub {
public:
    void AddWaypoint(const std::string& tag, engine::Transform*, WaypointType type,
                     std::shared_ptr<const engine::Sprite>, bool) override {
        // Waypoints of other types are left out, so the size of shown is the number of chest
        // waypoints.
        if (type == WaypointType::Chest) {
            shown.push_back(tag);
        }
    }
    // Erases each entry with the tag, so a tag added twice is gone after one removal.
    void RemoveWaypoint(const std::string& tag, bool) override { std::erase(shown, tag); }
    IWaypointManager* WaypointManager() override { return this; }
    std::vector<std::string> shown;
};

}  // namespace chests_test
