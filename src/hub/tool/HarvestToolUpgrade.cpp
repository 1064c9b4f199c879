/*
 * Keeps the harvest tool's level in the inventory save record and answers what the next upgrade
 * costs, how long it takes and whether the player can pay. Readers and writers alike reach the
 * level through CurrentTool, which creates the tool if the record has none. Levels run from 1 to
 * one less than the number of configured entries, and InitializeAsync brings a saved level into
 * that range before others use it. The methods that change the level afterwards raise
 * toolLevelUpdated_, on which other parts of the hub refresh themselves.
 */
#include "hub/tool/HarvestToolUpgrade.h"

#include <algorithm>
#include <string>

#include "config/IConfigsService.h"
#include "config/records/ResourceConfigs.h"
#include "config/records/WeaponConfig.h"
#include "engine/core/Log.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/platform/ItemUpgradedData.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "hub/tool/WeaponUpgradedNotificationDialog.h"
#include "persistence/records/InventorySaveData.h"

namespace game {
namespace {

constexpr const char* kTag = "[HarvestToolUpgrade] ";

// A level without a config counts as zero damage, which keeps the report usable.
int DamageOf(const WeaponUpgradeConfig* config) {
    return config != nullptr ? config->damage : 0;
}

}  // namespace

HarvestToolUpgrade::HarvestToolUpgrade(ISaveDataService& saveDataService,
                                       IConfigsService& configsService,
                                       IAnalyticsService& analyticsService,
                                       UIManagerProvider& uiManagerProvider)
    : saveDataService_(saveDataService),
      configsService_(configsService),
      analyticsService_(analyticsService),
      uiManagerProvider_(uiManagerProvider) {}

engine::Task<void> HarvestToolUpgrade::InitializeAsync() {
    // Entry 0 is not a level a tool can have, so two entries give just level 1.
    if (LevelCount() < 2) {
        engine::log::Error(std::string(kTag) + "\"HarvestToolConfig\" holds " +
                           std::to_string(LevelCount()) +
                           " entries, fewer than the two a tool level needs: the tool stays at "
                           "level 1 and cannot be upgraded");
    }
    const auto inventory = saveDataService_.LoadData<InventorySaveData>();
    WeaponSaveData& tool = CurrentTool(*inventory);
    // A level saved under a longer configuration is pulled down to the present top.
    tool.level = Clamped(tool.level);
    return engine::CompletedTask();
}

// Returns a reference into the given inventory, so the caller must hold that record while using
// it. On an empty weapon list it writes to the record: a level 1 tool is added and made current,
// even when the caller only wanted to read.
WeaponSaveData& HarvestToolUpgrade::CurrentTool(InventorySaveData& inventory) {
    if (inventory.weapons.empty()) {
        const auto config = GetToolsConfig();
        WeaponSaveData tool;
        tool.id = config != nullptr ? config->Id : std::string();
        tool.level = 1;
        inventory.weapons = {tool};
        inventory.currentWeaponId = tool.id;
    }
    return inventory.weapons.front();
}

// Counts entries, not reachable levels: five entries mean a top level of 4. A missing
// configuration gives 0.
int HarvestToolUpgrade::LevelCount() {
    const auto config = GetToolsConfig();
    return config != nullptr ? static_cast<int>(config->levels.size()) : 0;
}

int HarvestToolUpgrade::Clamped(int level) {
    // With five entries, 9 becomes 4 and 0 becomes 1. The outer max comes last so that an empty
    // configuration, where the upper bound is -1, still gives 1.
    return std::max(1, std::min(level, LevelCount() - 1));
}

std::shared_ptr<const WeaponConfig> HarvestToolUpgrade::GetToolsConfig() {
    return configsService_.HarvestingToolConfig();
}

int HarvestToolUpgrade::GetToolLevel() {
    // The level is copied out before the loaded record's temporary pointer goes away, so no
    // reference into it is left.
    return CurrentTool(*saveDataService_.LoadData<InventorySaveData>()).level;
}

bool HarvestToolUpgrade::IsMaxLevel() {
    // Also true for a configuration too short to hold a level above the first.
    return GetToolLevel() + 1 >= LevelCount();
}

// Null at the top level or without a configuration, which CanUpgrade takes as "no". The pointer
// leads into the configuration and does not own it.
const WeaponUpgradeConfig* HarvestToolUpgrade::GetUpgradeToNextLevel() {
    const auto config = GetToolsConfig();
    return config != nullptr && !IsMaxLevel() ? config->GetUpgradeConfig(GetToolLevel() + 1)
                                              : nullptr;
}

bool HarvestToolUpgrade::CanUpgrade() {
    const WeaponUpgradeConfig* next = GetUpgradeToNextLevel();
    if (next == nullptr) {
        return false;
    }
    // Every price must be covered; an upgrade with no prices passes. A resource that does not
    // resolve blocks the upgrade, as its held amount cannot be looked up.
    return std::all_of(next->upgradeResources.begin(), next->upgradeResources.end(),
                       [this](const UpgradeResources& price) {
                           const ResourceBaseConfig* resource = price.resource.Get();
                           return resource != nullptr && HeldAmount(resource->key) >= price.amount;
                       });
}

int HarvestToolUpgrade::HeldAmount(const std::string& key) {
    const auto inventory = saveDataService_.LoadData<InventorySaveData>();
    const auto& held = inventory->collectedResources;
    const auto found = std::find_if(held.begin(), held.end(),
                                    [&key](const ResourceInfo& entry) { return entry.Key == key; });
    // A resource never collected has no entry and counts as 0.
    return found != held.end() ? found->Amount : 0;
}

int HarvestToolUpgrade::GetUpgradeDuration() {
    const auto config = GetToolsConfig();
    // The empty case must leave here, because the fallback below calls back().
    if (config == nullptr || config->levels.empty()) {
        return 0;
    }
    const int next = GetToolLevel() + 1;
    // At the top there is no next entry, so the last one's duration is given: with five entries
    // and level 4, next is 5 and levels[4] is used.
    return next >= 0 && next < LevelCount()
               ? config->levels[static_cast<std::size_t>(next)].toolUpgradeDuration
               : config->levels.back().toolUpgradeDuration;
}

bool HarvestToolUpgrade::IsToolUpgradeInProgress() {
    const auto inventory = saveDataService_.LoadData<InventorySaveData>();
    // Only the newest record counts. The empty test comes first because back() needs an element,
    // and a record without action data is not in progress.
    if (inventory->weaponUpgrades.empty() || !inventory->weaponUpgrades.back().actionData) {
        return false;
    }
    return !inventory->weaponUpgrades.back().actionData->isCompleted;
}

void HarvestToolUpgrade::UpgradeLevel(const WeaponActionData& weaponActionData) {
    const auto inventory = saveDataService_.LoadData<InventorySaveData>();
    WeaponSaveData& tool = CurrentTool(*inventory);
    // Copied before the change, since tool is a reference and the dialog needs the old level. The
    // top test is also taken now: after raising level 3 to 4 of 4 it would turn true and suppress
    // the dialog and the event.
    const int oldLevel = tool.level;
    const bool atTop = IsMaxLevel();
    if (atTop) {
        // The claim still clears, so the camp is never stuck on an upgrade it cannot give.
        engine::log::Error(std::string(kTag) + "An upgrade was claimed at the last level " +
                           std::to_string(oldLevel) + ": its record is removed, the level kept");
    } else {
        // Reported while the old level still stands; the report works out the new one itself.
        ReportUpgrade(oldLevel);
        tool.level = Clamped(oldLevel + 1);
    }
    auto& upgrades = inventory->weaponUpgrades;
    const auto record = std::find_if(upgrades.begin(), upgrades.end(), [&](const auto& entry) {
        return entry.weaponId == weaponActionData.weaponId;
    });
    // Only the first record of this weapon is removed. A missing one is logged, and the new level
    // is saved all the same.
    if (record != upgrades.end()) {
        upgrades.erase(record);
    } else {
        engine::log::Error(std::string(kTag) + "No upgrade record of the weapon \"" +
                           weaponActionData.weaponId.value_or("") + "\" to remove");
    }
    // Saved before the dialog and the event, so listeners run with the level and the removed
    // record already stored.
    saveDataService_.SaveData(inventory);
    if (atTop) {
        return;
    }
    ShowUpgradedDialog(oldLevel, tool.level);
    toolLevelUpdated_.Raise();
}

// Expects the level before the upgrade: 2 is reported as 2 to 3, with the damage of both. The
// spent resources are the configured prices of the new level, not a count of what was taken.
void HarvestToolUpgrade::ReportUpgrade(int level) {
    const auto config = GetToolsConfig();
    ItemUpgradedData report{
        "HarvestingTool", "Upgrade", "Harvesting tool", level, level + 1, {}, 0, 0};
    if (config != nullptr) {
        if (const WeaponUpgradeConfig* next = config->GetUpgradeConfig(level + 1)) {
            for (const UpgradeResources& price : next->upgradeResources) {
                const ResourceBaseConfig* resource = price.resource.Get();
                // An unresolved resource is reported with an empty key, so its amount is not lost.
                report.spentResources.emplace_back(resource != nullptr ? resource->key : "",
                                                   price.amount);
            }
            report.nextDamage = next->damage;
        }
        report.previousDamage = DamageOf(config->GetUpgradeConfig(level));
    }
    analyticsService_.SendItemUpgraded(report);
    analyticsService_.SendPlayerStateChanged();
}

void HarvestToolUpgrade::UpgradeToLevel(int level) {
    const auto inventory = saveDataService_.LoadData<InventorySaveData>();
    WeaponSaveData& tool = CurrentTool(*inventory);
    const int oldLevel = tool.level;
    // At the top nothing happens, not even for a lower requested level.
    if (IsMaxLevel()) {
        return;
    }
    // The request is brought into range: with five entries, 9 gives level 4.
    tool.level = Clamped(level);
    toolLevelUpdated_.Raise();
    ShowUpgradedDialog(oldLevel, tool.level);
}

// Raises the level without a dialog or an analytics report; listeners are still told.
void HarvestToolUpgrade::ForceIncreaseToolLevel(int count) {
    const auto inventory = saveDataService_.LoadData<InventorySaveData>();
    WeaponSaveData& tool = CurrentTool(*inventory);
    if (IsMaxLevel()) {
        return;
    }
    // Widened first: the debug panel's 1000 added to a large saved level must not wrap.
    const long long raised = static_cast<long long>(tool.level) + count;
    // Bounded while still wide, so the cast to int cannot lose digits. With five entries, 2 + 1000
    // = 1002 becomes 5 here and 4 in Clamped.
    tool.level = Clamped(static_cast<int>(std::clamp<long long>(raised, 1, LevelCount())));
    toolLevelUpdated_.Raise();
}

void HarvestToolUpgrade::ForceDecreaseToolLevel() {
    const auto inventory = saveDataService_.LoadData<InventorySaveData>();
    WeaponSaveData& tool = CurrentTool(*inventory);
    // Level 1 is the floor; there the call changes nothing and raises no event.
    if (tool.level - 1 < 1) {
        return;
    }
    tool.level -= 1;
    toolLevelUpdated_.Raise();
}

// Called after the level has changed, so a scene without the dialog loses only the celebration.
// The dialog gets its levels before it is opened.
void HarvestToolUpgrade::ShowUpgradedDialog(int oldLevel, int newLevel) {
    IUIManager* ui = uiManagerProvider_.UIManager;
    auto* dialog = ui != nullptr ? ui->GetDialog<WeaponUpgradedNotificationDialog>() : nullptr;
    if (dialog == nullptr) {
        engine::log::Warning(std::string(kTag) +
                             "The scene has no WeaponUpgradedNotificationDialog: the level " +
                             std::to_string(newLevel) + " is not celebrated");
        return;
    }
    dialog->Setup(oldLevel, newLevel);
    ui->OpenDialog(*dialog);
}

}  // namespace game
