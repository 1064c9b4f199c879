#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ConfigRecords.h"
#include "config/ConfigsService.h"
#include "config/RegistryConfigAssets.h"
#include "config/records/ResourceConfigs.h"
#include "config/records/WeaponConfig.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/platform/ItemUpgradedData.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "hub/tool/HarvestToolUpgrade.h"
#include "hub/tool/WeaponUpgradeAnimEvents.h"
#include "hub/tool/WeaponUpgradedNotificationDialog.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"
#include "support/FakeInventory.h"
#include "support/FakeLocalization.h"
#include "support/FakeSaveDataService.h"
#include "support/QuietAnalytics.h"
#include "support/WorldFrames.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/ui/UiFixture.h"

namespace tool_test {

using namespace game;

// The shipped configuration assets, except for the harvest tool, which the test writes.
class ToolAssets : public IConfigAssets {
public:
    explicit ToolAssets(engine::AssetRegistry& registry) : inner_(registry) {}
    std::shared_ptr<void> LoadAsset(std::string_view address, std::type_index type) override {
        if (address == "HarvestToolConfig") {
            return tool;
        }
        return inner_.LoadAsset(address, type);
    }
    engine::Task<std::shared_ptr<void>> LoadAssetAsync(std::string address, std::type_index type,
                                                       std::string category,
                                                       engine::CancellationToken token) override {
        return inner_.LoadAssetAsync(std::move(address), type, std::move(category), token);
    }
    std::shared_ptr<WeaponConfig> tool = std::make_shared<WeaponConfig>();

private:
    RegistryConfigAssets inner_;
};

// The inventory record's held amounts, as the inventory keeps them on every change.
class Stock {
public:
    explicit Stock(test_support::FakeSaveDataService& saves) : saves_(saves) {}
    void Hold(const std::string& key, int amount) {
        auto& held = saves_.LoadData<InventorySaveData>()->collectedResources;
        std::erase_if(held, [&key](const ResourceInfo& entry) { return entry.Key == key; });
        held.emplace_back(key, amount, true);
    }

private:
    test_support::FakeSaveDataService& saves_;
};

// "upgraded <previous>-><next> damage <previous>-><next> spent <key>x<amount>..." and
// "state" entries, in order.
class ToolAnalytics : public test_support::QuietAnalytics {
public:
    void SendItemUpgraded(const ItemUpgradedData& data) override {
        std::string line = data.itemKind + " " + data.action + " " + data.name + " " +
                           std::to_string(data.previousLevel) + "->" +
                           std::to_string(data.nextLevel) + " damage " +
                           std::to_string(data.previousDamage) + "->" +
                           std::to_string(data.nextDamage) + " spent";
        for (const auto& [key, amount] : data.spentResources) {
            line += " " + key + "x" + std::to_string(amount);
        }
        journal.push_back(line);
    }
    void SendPlayerStateChanged() override {
        journal.push_back("state at " + std::to_string(levelAtState ? levelAtState() : 0));
    }
    std::function<int()> levelAtState;
    std::vector<std::string> journal;
};

// Texts with their values put in.
class FillingTexts : public test_support::FakeLocalization {
public:
    std::string GetLocalizedString(const std::string& key, const TextValues& values) override {
        std::string text = FakeLocalization::GetLocalizedString(key, values);
        FillTextValues(text, values);
        return text;
    }
};

// The upgrade service over held records, the shipped configuration with the tool's levels
// of the test, and a scene holding the upgraded dialog.
class ToolRig : public ::testing::Test {
protected:
    ToolRig() : registry(config_test::ShippedData()), assets(registry), ui(scene.RootCanvas()) {
        RegisterConfigTypes();
        registry.Initialize();
        provider.UIManager = &ui;
        analytics.levelAtState = [this] { return service.GetToolLevel(); };
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("Upgraded");
        rect.gameObject()->AddComponent<engine::CanvasGroup>();
        dialog = rect.gameObject()->AddComponent<WeaponUpgradedNotificationDialog>();
        auto text = [&](const std::string& name) {
            return scene.AddRect(name, &rect).gameObject()->AddComponent<engine::Text>();
        };
        dialog->titleLevel = text("Title");
        dialog->oldDamage = text("Old");
        dialog->newDamage = text("New");
        events = scene.AddRect("Tool", &rect).gameObject()->AddComponent<WeaponUpgradeAnimEvents>();
        dialog->weaponUpgradeEvents = events;
        dialog->ConstructUpgraded(texts, service);
        ui.Register(*dialog);
        rect.gameObject()->SetActive(false);
    }
    ~ToolRig() override { test_support::DestroyAllObjects(scene.GetWorld()); }

    // Entry k: damage 10 k, k + 1 Wood and 60 k seconds; entry 2 adds Metal. The configuration
    // service loads once, so this is called once per test.
    void Levels(int count, const std::function<void(WeaponConfig&)>& change = {}) {
        assets.tool->Id = "tool-id";
        assets.tool->levels.clear();
        for (int k = 0; k < count; ++k) {
            WeaponUpgradeConfig level;
            level.damage = 10 * k;
            level.toolUpgradeDuration = 60 * k;
            level.upgradeResources.push_back(Price("Wood", k + 1));
            if (k == 2) {
                level.upgradeResources.push_back(Price("Metal", 5));
            }
            assets.tool->levels.push_back(level);
        }
        if (change) {
            change(*assets.tool);
        }
        configs.Load();
    }
    UpgradeResources Price(const std::string& key, int amount) {
        auto resource = std::make_shared<ResourceBaseConfig>();
        resource->key = key;
        resources.push_back(resource);
        return {engine::AssetRef<ResourceBaseConfig>(key, resource), amount};
    }
    InventorySaveData& Inventory() { return *saves.LoadData<InventorySaveData>(); }
    void SaveLevel(int level) {
        Inventory().weapons = {WeaponSaveData{std::string("tool-id"), level}};
        Inventory().currentWeaponId = "tool-id";
    }
    WeaponActionData Record(const std::string& weaponId, bool completed) {
        WeaponActionData record;
        record.weaponId = weaponId;
        ActionData action;
        action.buildingId = "camp";
        action.startTime = "2026/01/01 10:00:00";
        action.isCompleted = completed;
        record.actionData = action;
        return record;
    }
    int Raised() const { return raised; }
    void Init() { ASSERT_TRUE(service.InitializeAsync().IsCompleted()); }

    engine::LogCapture log;
    engine::AssetRegistry registry;
    ToolAssets assets;
    config_test::FakeSceneService scenes;
    config_test::Journal journal;
    config_test::RecordingDiagnosis diagnosis{journal};
    config_test::FixedRemote remote;
    ConfigsService configs{assets, scenes, diagnosis, remote};
    std::vector<std::shared_ptr<ResourceBaseConfig>> resources;
    test_support::FakeSaveDataService saves;
    Stock stock{saves};
    ToolAnalytics analytics;
    FillingTexts texts;
    engine::UiTestScene scene;
    game::testing::FakeUiManager ui;
    UIManagerProvider provider;
    HarvestToolUpgrade service{saves, configs, analytics, provider};
    WeaponUpgradedNotificationDialog* dialog = nullptr;
    WeaponUpgradeAnimEvents* events = nullptr;
    int raised = 0;
    engine::ScopedSubscription counting{service.OnToolLevelUpdated(), [this] { ++raised; }};
};

}  // namespace tool_test
