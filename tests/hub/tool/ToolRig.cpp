/*
 * Builds the world the tool tests share: configuration with a tool written by the test, saved
 * records, a journal of analytics calls and a scene with the upgraded dialog wired to its
 * animation events. The constructor prepares everything but the tool's levels. A test then usually
 * calls Levels, which loads the configuration, SaveLevel, which puts the tool in the inventory
 * record, and Init, which starts the service over both.
 */
#include "tests/hub/tool/ToolRig.h"

#include <utility>

namespace tool_test {

ToolAssets::~ToolAssets() = default;

// The tool is handed out as the shared object itself, whatever type is asked for, so Levels fills
// the same object that the loader returns.
std::shared_ptr<void> ToolAssets::LoadAsset(std::string_view address, std::type_index type) {
    if (address == "HarvestToolConfig") {
        return tool;
    }
    return inner_.LoadAsset(address, type);
}

// Passes every address on, the tool's included: only the synchronous load returns the test's own
// tool.
engine::Task<std::shared_ptr<void>> ToolAssets::LoadAssetAsync(std::string address,
                                                               std::type_index type,
                                                               std::string category,
                                                               engine::CancellationToken token) {
    return inner_.LoadAssetAsync(std::move(address), type, std::move(category), token);
}

void Stock::Hold(const std::string& key, int amount) {
    auto& held = saves_.LoadData<InventorySaveData>()->collectedResources;
    // Dropping the old entry first keeps one entry per key: holding 5 and then 3 Wood leaves a
    // single entry of 3, now at the end of the list. An amount of 0 still leaves an entry.
    std::erase_if(held, [&key](const ResourceInfo& entry) { return entry.Key == key; });
    held.emplace_back(key, amount, true);
}

ToolAnalytics::~ToolAnalytics() = default;

void ToolAnalytics::SendItemUpgraded(const ItemUpgradedData& data) {
    std::string line = data.itemKind + " " + data.action + " " + data.name + " " +
                       std::to_string(data.previousLevel) + "->" + std::to_string(data.nextLevel) +
                       " damage " + std::to_string(data.previousDamage) + "->" +
                       std::to_string(data.nextDamage) + " spent";
    // Two Wood add " Woodx2"; with nothing spent the line ends in "spent".
    for (const auto& [key, amount] : data.spentResources) {
        line += " " + key + "x" + std::to_string(amount);
    }
    journal.push_back(line);
}

void ToolAnalytics::SendPlayerStateChanged() {
    // The level is read at the moment of the call, so the journal shows whether the state was sent
    // before or after the level rose. Without a callback it reads 0.
    journal.push_back("state at " + std::to_string(levelAtState ? levelAtState() : 0));
}

FillingTexts::~FillingTexts() = default;

std::string FillingTexts::GetLocalizedString(const std::string& key, const TextValues& values) {
    std::string text = FakeLocalization::GetLocalizedString(key, values);
    FillTextValues(text, values);
    return text;
}

ToolRig::ToolRig()
    : registry(config_test::ShippedData()), assets(registry), ui(scene.RootCanvas()) {
    RegisterConfigTypes();
    registry.Initialize();
    provider.UIManager = &ui;
    analytics.levelAtState = [this] { return service.GetToolLevel(); };
    // Held to the end of the constructor, so the dialog is fully wired, registered and switched
    // off before the guard is released.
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

ToolRig::~ToolRig() {
    // This body runs before the members are destroyed, so the scene's components go while the
    // service and texts they were given still exist.
    test_support::DestroyAllObjects(scene.GetWorld());
}

void ToolRig::Levels(int count, const std::function<void(WeaponConfig&)>& change) {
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
    // The change has to come before the load below, so that the configuration is loaded with it.
    if (change) {
        change(*assets.tool);
    }
    configs.Load();
}

UpgradeResources ToolRig::Price(const std::string& key, int amount) {
    auto resource = std::make_shared<ResourceBaseConfig>();
    resource->key = key;
    // The rig keeps its own share of the resource, which therefore lives as long as the rig.
    resources.push_back(resource);
    return {engine::AssetRef<ResourceBaseConfig>(key, resource), amount};
}

void ToolRig::SaveLevel(int level) {
    // Replaces the whole weapon list. The id has to match the one set in Levels, and the level
    // isn't checked against the number of entries.
    Inventory().weapons = {WeaponSaveData{std::string("tool-id"), level}};
    Inventory().currentWeaponId = "tool-id";
}

WeaponActionData ToolRig::Record(const std::string& weaponId, bool completed) {
    WeaponActionData record;
    record.weaponId = weaponId;
    ActionData action;
    action.buildingId = "camp";
    action.startTime = "2026/01/01 10:00:00";
    action.isCompleted = completed;
    record.actionData = action;
    return record;
}

void ToolRig::Init() {
    // The start has to finish without waiting. A failed ASSERT only leaves this function, so the
    // calling test runs on.
    ASSERT_TRUE(service.InitializeAsync().IsCompleted());
}

}  // namespace tool_test
