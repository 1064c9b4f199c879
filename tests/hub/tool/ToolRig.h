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
    ~ToolAssets() override;
    std::shared_ptr<void> LoadAsset(std::string_view address, std::type_index type) override;
    engine::Task<std::shared_ptr<void>> LoadAssetAsync(std::string address, std::type_index type,
                                                       std::string category,
                                                       engine::CancellationToken token) override;
    std::shared_ptr<WeaponConfig> tool = std::make_shared<WeaponConfig>();

private:
    RegistryConfigAssets inner_;
};

// The inventory record's held amounts, as the inventory keeps them on every change.
class Stock {
public:
    explicit Stock(test_support::FakeSaveDataService& saves) : saves_(saves) {}
    void Hold(const std::string& key, int amount);

private:
    test_support::FakeSaveDataService& saves_;
};

// "upgraded <previous>-><next> damage <previous>-><next> spent <key>x<amount>..." and
// "state" entries, in order.
class ToolAnalytics : public test_support::QuietAnalytics {
public:
    ~ToolAnalytics() override;
    void SendItemUpgraded(const ItemUpgradedData& data) override;
    void SendPlayerStateChanged() override;
    std::function<int()> levelAtState;
    std::vector<std::string> journal;
};

// Texts with their values put in.
class FillingTexts : public test_support::FakeLocalization {
public:
    ~FillingTexts() override;
    std::string GetLocalizedString(const std::string& key, const TextValues& values) override;
};

// The upgrade service over held records, the shipped configuration with the tool's levels
// of the test, and a scene holding the upgraded dialog.
class ToolRig : public ::testing::Test {
protected:
    ToolRig();
    ~ToolRig() override;

    // Entry k: damage 10 k, k + 1 Wood and 60 k seconds; entry 2 adds Metal. The configuration
    // service loads once, so this is called once per test.
    void Levels(int count, const std::function<void(WeaponConfig&)>& change = {});
    UpgradeResources Price(const std::string& key, int amount);
    InventorySaveData& Inventory() { return *saves.LoadData<InventorySaveData>(); }
    void SaveLevel(int level);
    WeaponActionData Record(const std::string& weaponId, bool completed);
    int Raised() const { return raised; }
    void Init();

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
