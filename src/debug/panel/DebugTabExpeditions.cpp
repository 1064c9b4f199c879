/*
 * Turns the clicks and switches of the panel's expedition page into calls on the game's services.
 * Injection has to fill the service pointers before a handler may run. Waking restores the stored
 * auto-complete switch, enabling the page binds its controls, and disabling it drops those
 * bindings again. Completing every level goes through one per-level routine that also hands over
 * the level's unique items and npc, so the save looks as if the content had been collected. The
 * boss loot button starts a coroutine that spreads its draws over frames and gives up once the tab
 * is gone.
 */
#include "debug/panel/DebugTabExpeditions.h"

#if ASHCAMP_DEBUG_TOOLS

#include <cmath>
#include <string>

#include "assets/IAssets.h"
#include "combat/bosses/IBossFacade.h"
#include "combat/bosses/IBossRewardsService.h"
#include "config/IConfigsService.h"
#include "config/records/BossLevelConfig.h"
#include "config/records/ExpeditionConfigs.h"
#include "config/records/ItemPack.h"
#include "config/records/LootTableConfig.h"
#include "config/records/NpcConfig.h"
#include "config/records/ResourceConfigs.h"
#include "debug/panel/DebugDialog.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/chests/WorldChest.h"
#include "expeditions/progress/IExpeditionProgress.h"
#include "expeditions/zones/LevelUniqueItems.h"
#include "foundation/contracts/debug/DebugTabExpeditions.h"
#include "foundation/contracts/economy/ILootDropService.h"
#include "foundation/contracts/expeditions/ExpeditionType.h"
#include "foundation/contracts/hub/INpcSaving.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/items/IItemsFactory.h"
#include "foundation/contracts/persistence/DebugSaveData.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/states/ILoadExpeditionStateEntry.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/Resource.h"
#include "ui/controls/Toggle.h"
#include "world/services/IWorldObjectsSaveService.h"

namespace game::debugpanel {

namespace {

// Passed along with every resource the tab adds, so such gains carry their own source label.
constexpr const char* kGrantSource = "debug";

// Some services arrive as a list because a scene may have none of them. An empty list gives
// nullptr, which the users of these pointers must test for; with several entries the first one
// wins.
template <typename T>
T* FirstOf(const std::vector<T*>& all) {
    return all.empty() ? nullptr : all.front();
}

// Shows or hides the button's whole game object; a button the template left unset is skipped.
void ShowOnly(const engine::Ref<Button>& button, bool shown) {
    if (Button* control = button.Get()) {
        control->gameObject()->SetActive(shown);
    }
}

}  // namespace

void DebugTabExpeditions::Describe(engine::Schema<DebugTabExpeditions>& s) {
    using T = DebugTabExpeditions;
    // The base's fields are described along with this tab's own, so the template can fill both.
    s.Base<DebugTab>();
    // The strings are the names under which the members are known to the schema. Renaming a member
    // is harmless as long as its string stays, while a changed string no longer matches existing
    // templates.
    s.Field("completeAllExpeditions", &T::completeAllExpeditions);
    s.Field("completeNextExpedition", &T::completeNextExpedition);
    s.Field("completeCurrentExpedition", &T::completeCurrentExpedition);
    s.Field("loadExpedition", &T::loadExpedition);
    s.Field("loadRandomHotelExpedition", &T::loadRandomHotelExpedition);
    s.Field("loadRandomMallExpedition", &T::loadRandomMallExpedition);
    s.Field("loadRandomTrainExpedition", &T::loadRandomTrainExpedition);
    s.Field("loadRandomMilitaryBaseExpedition", &T::loadRandomMilitaryBaseExpedition);
    s.Field("loadRandomMuseumExpedition", &T::loadRandomMuseumExpedition);
    s.Field("loadRandomMovieStudioExpedition", &T::loadRandomMovieStudioExpedition);
    s.Field("openAllChests", &T::openAllChests);
    s.Field("unlockAllBossLootButton", &T::unlockAllBossLootButton);
    s.Field("expeditionAutoCompleteToggle", &T::expeditionAutoCompleteToggle);
    s.Field("enemyLevelSlider", &T::enemyLevelSlider);
    s.Field("enemyLevelSliderValue", &T::enemyLevelSliderValue);
}

void DebugTabExpeditions::InjectFrom(engine::IInstantiator& instantiator) {
    // The base injects its own services first; SaveDataService() and UIManager(), used throughout
    // this tab, come from there.
    DebugTab::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DebugTabExpeditions::ConstructExpeditions);
    instantiator.InjectMethod(*this, &DebugTabExpeditions::ConstructBossLoot);
}

void DebugTabExpeditions::ConstructBossLoot(IBossFacade& bossFacade,
                                            ILootDropService& lootDropService) {
    bosses_ = &bossFacade;
    loot_ = &lootDropService;
}

void DebugTabExpeditions::ConstructExpeditions(
    IZonesFacade& zonesFacade, IConfigsService& configsService, MapTypeProvider& mapTypeProvider,
    IWorldObjectsSaveService& worldObjectsSaveService, IInventory& inventory,
    IItemsFactory& itemsFactory, IAssets& assets, ILoadExpeditionStateEntry& expeditionLoading,
    std::vector<INpcSaving*> npcSaving, std::vector<IExpeditionProgress*> expeditionProgress) {
    // The addresses are borrowed, not owned: the services must outlive the tab.
    zones_ = &zonesFacade;
    configs_ = &configsService;
    mapType_ = &mapTypeProvider;
    worldObjects_ = &worldObjectsSaveService;
    inventory_ = &inventory;
    itemsFactory_ = &itemsFactory;
    assets_ = &assets;
    expeditionLoading_ = &expeditionLoading;
    // These two may end up null, unlike the services taken by reference.
    npcSaving_ = FirstOf(npcSaving);
    expeditionProgress_ = FirstOf(expeditionProgress);
}

// The stored switch is read when the tab wakes; the gate is asked at every read of the flag,
// as the maker's values may land later.
void DebugTabExpeditions::Awake() {
    DebugTab::Awake();
    // Without a save service there is nothing to restore, and the toggle method below would
    // dereference it.
    if (SaveDataService() == nullptr) {
        return;
    }
    const bool stored =
        SaveDataService()->LoadData<DebugSaveData>()->isExpeditionAutoCompleteEnabled;
    if (Toggle* toggle = expeditionAutoCompleteToggle.Get()) {
        // Set silently, so the handler does not run from here; the direct call below applies the
        // value once, even where the template has no toggle.
        toggle->SetIsOnWithoutNotify(stored);
    }
    ToggleExpeditionAutoComplete(stored);
}

bool DebugTabExpeditions::IsExpeditionAutoCompleteEnabled() const {
    // The stored switch alone is not enough. With autoComplete_ true and debugging not enabled the
    // answer is false, and it turns true by itself once debugging becomes enabled.
    return DebuggingEnabled() && autoComplete_;
}

bool DebugTabExpeditions::InExpedition() const {
    // Both conditions are needed: the map type tells that an expedition is running, and the
    // progress object is what a forced completion acts on.
    return mapType_ != nullptr && mapType_->MapType() == MapType::Expedition &&
           expeditionProgress_ != nullptr;
}

void DebugTabExpeditions::Subscribe() {
    DebugTab::Subscribe();
    // The two buttons exclude each other: inside an expedition the running one can be completed,
    // outside it the next one. The choice is made on each enabling, not while the page stays open.
    ShowOnly(completeNextExpedition, !InExpedition());
    ShowOnly(completeCurrentExpedition, InExpedition());
    if (engine::Slider* slider = enemyLevelSlider.Get()) {
        // The scene format carries no slider range.
        slider->SetRange(0.0F, kMaxEnemyLevel);
        // Silent, and placed after the range is set, so the slider takes up the level in force
        // without writing it back. The qualified name reaches the class in namespace game;
        // unqualified, DebugTabExpeditions would mean this tab.
        slider->SetValueWithoutNotify(
            static_cast<float>(game::DebugTabExpeditions::DebugEnemyLevel));
        // The handlers capture this, so their subscriptions are kept in whileEnabled_ and end when
        // the page is disabled.
        whileEnabled_.emplace_back(slider->OnValueChanged,
                                   [this](float value) { OnEnemyLevelSliderValueChanged(value); });
    }
    // Binds a click for as long as the page is enabled. Anything bound here and not put into
    // whileEnabled_ would be bound a second time at the next enabling.
    const auto on = [this](const engine::Ref<Button>& button, std::function<void()> handler) {
        WhenClicked(whileEnabled_, button, std::move(handler));
    };
    on(completeAllExpeditions, [this] { OnCompleteAllExpeditionsClick(); });
    on(completeNextExpedition, [this] { CompleteNextExpedition(); });
    on(completeCurrentExpedition, [this] { OnCompleteCurrentExpeditionClick(); });
    on(loadExpedition, [this] { OnLoadExpeditionClick(); });
    on(loadRandomHotelExpedition,
       [this] { LoadExpedition(ExpeditionZoneName::VacationDistrict, 0); });
    on(loadRandomMallExpedition, [this] { LoadExpedition(ExpeditionZoneName::ShoppingMall, 0); });
    on(loadRandomTrainExpedition,
       [this] { LoadExpedition(ExpeditionZoneName::TrainCrash, kTrainLevelIndex); });
    on(loadRandomMilitaryBaseExpedition,
       [this] { LoadExpedition(ExpeditionZoneName::MilitaryBase, 0); });
    on(loadRandomMuseumExpedition, [this] { LoadExpedition(ExpeditionZoneName::Museum, 0); });
    on(loadRandomMovieStudioExpedition,
       [this] { LoadExpedition(ExpeditionZoneName::MovieStudio, 0); });
    on(openAllChests, [this] { HandleOpenAllChests(); });
    on(unlockAllBossLootButton, [this] { OnUnlockCurrentBossRareLootClicked(); });
    if (Toggle* toggle = expeditionAutoCompleteToggle.Get()) {
        whileEnabled_.emplace_back(toggle->OnValueChanged,
                                   [this](bool value) { ToggleExpeditionAutoComplete(value); });
    }
}

void DebugTabExpeditions::Unsubscribe() {
    // Dropped before the base unsubscribes, so reopening the page starts from an empty list and
    // one click runs its handler once.
    whileEnabled_.clear();
    DebugTab::Unsubscribe();
}

void DebugTabExpeditions::ToggleExpeditionAutoComplete(bool value) {
    // The field is what the level cards' query reads, the record is what the next start reads;
    // both change here together. Needs a save service, which Awake checks before calling.
    autoComplete_ = value;
    ShowSwitch(expeditionAutoCompleteToggle.Get(), value);
    const auto record = SaveDataService()->LoadData<DebugSaveData>();
    record->isExpeditionAutoCompleteEnabled = value;
    SaveDataService()->SaveData(record);
}

void DebugTabExpeditions::OnEnemyLevelSliderValueChanged(float value) {
    // Cuts the fraction off instead of rounding: 37.9 becomes level 37, and 100 is reached only at
    // the very end of the slider.
    game::DebugTabExpeditions::DebugEnemyLevel = static_cast<int>(std::trunc(value));
    if (engine::Text* text = enemyLevelSliderValue.Get()) {
        text->SetText(std::to_string(game::DebugTabExpeditions::DebugEnemyLevel));
    }
}

void DebugTabExpeditions::OnCompleteCurrentExpeditionClick() {
    // The panel closes even where there is no progress object to complete.
    UIManager()->CloseDialog<DebugDialog>();
    if (expeditionProgress_ != nullptr) {
        expeditionProgress_->ForceCompleteExpedition();
    }
}

void DebugTabExpeditions::CompleteNextExpedition() {
    zones_->CompleteNextExpedition();
}

// Stops at the first zone with fewer than two levels: that zone and the later ones stay.
void DebugTabExpeditions::OnCompleteAllExpeditionsClick() {
    for (const auto& zone : configs_->ExpeditionsConfig().expeditionZones) {
        if (zone == nullptr || zone->Levels.size() < 2) {
            return;
        }
        // Levels are completed in ascending order within a zone, and zones in the order of the
        // config.
        for (int index = 0; index < static_cast<int>(zone->Levels.size()); ++index) {
            CompleteLevelWithContent(zone->ZoneName, index);
        }
    }
}

// Completes one level together with what a player would have picked up in it: unique items first,
// then the npc, then the level itself.
void DebugTabExpeditions::CompleteLevelWithContent(ExpeditionZoneName zone, int levelIndex) {
    const auto zoneConfig = zones_->GetZoneConfig(zone);
    // Guards the indexing below at its upper end; the index must not be negative. With 5 levels, 4
    // is the last index that passes and 5 returns without any change.
    if (zoneConfig == nullptr || levelIndex >= static_cast<int>(zoneConfig->Levels.size())) {
        return;
    }
    const ExpeditionLevelConfigEditor& level =
        zoneConfig->Levels[static_cast<std::size_t>(levelIndex)];
    for (const LevelUniqueItem& item : LevelUniqueItems(level, *assets_)) {
        // Marked as collected before the resource is looked up, so an item without a resource
        // still counts as collected; only its amount is not added.
        worldObjects_->AddUniqueItemToCollected(item.id);
        const auto resourceConfig = itemsFactory_->GetUniqueItemConfig(item.id);
        Resource* resource =
            resourceConfig != nullptr ? inventory_->GetResource(resourceConfig->key) : nullptr;
        if (resource == nullptr) {
            engine::log::Error("[DebugTabExpeditions] No resource for the unique item " + item.id +
                               " of " + std::string(EnumText(zone)) + " level " +
                               std::to_string(levelIndex) + ": skipped");
            // A single item without a resource does not hold up the rest: the remaining items, the
            // npc and the level are still handled.
            continue;
        }
        resource->Add(1, kGrantSource);
    }
    // A level may have no npc, and a scene may have no npc saving; either way the level is still
    // completed.
    if (const NpcConfig* npc = level.npcConfig.Get(); npc != nullptr && npcSaving_ != nullptr) {
        npcSaving_->SaveNpc(npc->Id);
    }
    zones_->CompleteLevel(zone, levelIndex);
}

void DebugTabExpeditions::LoadExpedition(ExpeditionZoneName zoneName, int levelIndex) {
    // Clears the mark of a running expedition before another one is chosen, so the old one does
    // not count as still in progress.
    SaveDataService()->LoadData<ExpeditionsSaveData>()->currentlyInExpedition = false;
    // The current zone and level are set before the loading state is entered, with the same three
    // values, so both services agree on what is being loaded.
    zones_->SetCurrentZoneAndLevel(zoneName, levelIndex, ExpeditionType::Expedition);
    expeditionLoading_->EnterLoadExpeditionState(zoneName, levelIndex, ExpeditionType::Expedition);
}

void DebugTabExpeditions::OnLoadExpeditionClick() {
    const auto zone = zones_->GetCurrentZoneConfig();
    if (zone == nullptr) {
        engine::log::Error("[DebugTabExpeditions] No current zone to load");
        return;
    }
    // Loads whatever the zones service holds as current, whereas the random buttons pass a fixed
    // zone and index.
    LoadExpedition(zone->ZoneName, zones_->CurrentLevelIndex());
}

// A chest opened before stays as it is: opening it again would drop its loot twice.
void DebugTabExpeditions::HandleOpenAllChests() {
    for (WorldChest* chest : GetWorld().FindObjectsOfType<WorldChest>()) {
        // Inactive chests are left alone, as they are not part of what the player sees in the
        // scene.
        if (chest->gameObject()->ActiveInHierarchy() && !chest->IsOpened()) {
            chest->Open();
        }
    }
}

void DebugTabExpeditions::OnUnlockCurrentBossRareLootClicked() {
    // The click handler cannot wait for a coroutine, so the task is let go; it watches the tab's
    // lifetime itself.
    UnlockCurrentBossRareLoot().Forget();
}

// Each granted draw drops one more of the boss's limited rewards at its arena; the draw the
// service hands out is marked taken without dropping, as the loot service draws its own.
engine::Task<void> DebugTabExpeditions::UnlockCurrentBossRareLoot() {
    // The tab may be destroyed during any wait below. The watch is a local of the coroutine, so it
    // can still be asked when the members are gone.
    const engine::LifetimeWatch alive = Watch();
    IBossRewardsService& rewards = bosses_->Rewards();
    const engine::Task<std::shared_ptr<const BossLevelConfig>> lastBoss =
        rewards.GetLastNotCompletedBoss({});
    const std::shared_ptr<const BossLevelConfig> boss = co_await lastBoss;
    // No boss left to beat means no loot to unlock.
    if (alive.Expired() || boss == nullptr) {
        co_return;
    }
    const engine::Task<bool> firstCheck = rewards.IsAllLimitedRewardsGranted(boss->enemyType, {});
    bool granted = co_await firstCheck;
    // Counts draws, not drops: a pass that yields no pack uses up one of the 100 as well, so the
    // loop ends even if no pack ever comes.
    for (int draw = 0; !granted && draw < kMaxBossLootDraws; ++draw) {
        // Waiting at the top of the pass also covers the passes cut short by continue below, so
        // repeated empty draws cannot stall a frame.
        const engine::Task<void> frame = engine::NextFrame();
        co_await frame;
        if (alive.Expired()) {
            co_return;
        }
        const engine::Task<std::shared_ptr<const ItemPack>> drawn =
            rewards.GetRandomAvailableLimitedReward(boss->enemyType, kBossLootDifficulty);
        const std::shared_ptr<const ItemPack> pack = co_await drawn;
        // Checked before loot_ is read again: after an await the tab's members may no longer
        // exist.
        if (alive.Expired()) {
            co_return;
        }
        if (pack == nullptr) {
            continue;
        }
        // Marked before the drop and the check that follows, so that check already counts this
        // reward as granted.
        rewards.MarkLimitedRewardAsTaken(boss->enemyType, *pack);
        const engine::Task<void> dropped =
            loot_->DropBossLoot(boss->enemyType, kBossLootDifficulty,
                                std::make_shared<const LootTableConfig>(), boss->arenaOffset, 0.0F);
        co_await dropped;
        if (alive.Expired()) {
            co_return;
        }
        const engine::Task<bool> check = rewards.IsAllLimitedRewardsGranted(boss->enemyType, {});
        // The new answer ends the loop: if the third draw takes the last reward, there is no
        // fourth.
        granted = co_await check;
    }
    // Reached with granted false only when the draws ran out or the tab went away; the warning is
    // meant for the first case.
    if (!granted && !alive.Expired()) {
        engine::log::Warning("[DebugTabExpeditions] " + EnumText(boss->enemyType) +
                             ": limited rewards remain after " + std::to_string(kMaxBossLootDraws) +
                             " draws");
    }
}

}  // namespace game::debugpanel

#endif
