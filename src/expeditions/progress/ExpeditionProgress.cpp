/*
 * Keeps the running counters of the current expedition and finishes it once. Events for saved
 * NPCs, enemy deaths, resource changes, opened chests and the player's death arrive through the
 * subscriptions made in Initialize. The first four update a counter where one is kept, announce
 * the progress and then ask the current strategy whether the goals are met. Setup must supply the
 * level before Refresh can load the counters from the save record, and the strategy reads those
 * counters back through this service.
 */
#include "expeditions/progress/ExpeditionProgress.h"

#include "combat/enemies/IEnemyFacade.h"
#include "config/records/ExpeditionConfigs.h"
#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/progress/BossExpeditionStrategy.h"
#include "expeditions/progress/DefaultProgressStrategy.h"
#include "expeditions/zones/LevelUniqueItems.h"
#include "foundation/contracts/hub/INpcService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IChallengesFacade.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/Resource.h"
#include "world/services/IWorldObjectsSaveService.h"

namespace game {

// Starting with the default strategy means there is a rule to ask from the first event on, and it
// never reports completion.
ExpeditionProgress::ExpeditionProgress(IInventory& inventory, IZonesFacade& zonesFacade,
                                       IWorldObjectsSaveService& worldObjectsSaveService,
                                       IChallengesFacade& challengesFacade, INpcService& npcService,
                                       IEnemyFacade& enemyFacade,
                                       InstantiatorProvider& instantiatorProvider,
                                       IPlayerGameplayFacade& playerGameplayFacade,
                                       ISaveDataService& saveDataService, IAssets& assets)
    : inventory_(inventory),
      zonesFacade_(zonesFacade),
      worldObjectsSaveService_(worldObjectsSaveService),
      challengesFacade_(challengesFacade),
      npcService_(npcService),
      enemyFacade_(enemyFacade),
      instantiatorProvider_(instantiatorProvider),
      playerGameplayFacade_(playerGameplayFacade),
      saveDataService_(saveDataService),
      assets_(assets),
      strategy_(std::make_unique<DefaultProgressStrategy>()) {}

// Handlers change their counter before CheckCompletion runs, because the strategy reads the
// counters back from this object; the other order would miss the kill or chest that meets the last
// goal.
void ExpeditionProgress::Initialize() {
    subscriptions_.Add(npcService_.OnNpcSave(), [this](const std::string&) {
        Updated();
        CheckCompletion();
    });
    subscriptions_.Add(enemyFacade_.Combat().OnEnemyDeath(), [this](IEnemy&) {
        // The kill goes into both the level record and the local counter. Refresh overwrites the
        // local one from the record, so a kill counted only locally would be lost there.
        ++zonesFacade_.GetCurrentLevelSaveData().killedZombies;
        ++killedEnemies_;
        Updated();
        CheckCompletion();
    });
    subscriptions_.Add(inventory_.OnAnyResourceChanged(), [this] {
        // The list is rebuilt from the save service instead of being appended to, so repeated
        // resource changes cannot add an id twice.
        collectedUniqueItemsIds_ = CollectedItemsOfLevel();
        Updated();
        CheckCompletion();
    });
    subscriptions_.Add(worldObjectsSaveService_.OnChestOpen(), [this] {
        ++openedEquipmentChests_;
        Updated();
        CheckCompletion();
    });
    // The player is looked up just once, here; with no player at this moment, deaths are not
    // recorded.
    if (IDamageable* player = playerGameplayFacade_.GetPlayer()) {
        subscriptions_.Add(player->OnDeath(),
                           [this](ActorView*, const DamageArgs&) { OnPlayerDeath(); });
    }
}

void ExpeditionProgress::Dispose() {
    subscriptions_.Clear();
    // The strategy interface has no Dispose, so a cast finds the rules that hold subscriptions,
    // such as the boss rule. The strategy object itself stays in place.
    if (auto* disposable = dynamic_cast<engine::IDisposable*>(strategy_.get())) {
        disposable->Dispose();
    }
}

void ExpeditionProgress::Refresh() {
    if (levelConfig_ == nullptr) {
        return;
    }
    // A boss fight has no kill, chest or item goals to reload, so only completion is checked and
    // the counters keep their values.
    if (zonesFacade_.GetCurrentType() == ExpeditionType::BossFight) {
        CheckCompletion();
        return;
    }
    const ExpeditionLevelSaveData& record = zonesFacade_.GetCurrentLevelSaveData();
    killedEnemies_ = record.killedZombies;
    openedEquipmentChests_ = static_cast<int>(record.openedChests.size());
    collectedUniqueItemsIds_ = CollectedItemsOfLevel();
    // Encounters are refreshed before the completion check because the regular rule goes through
    // them.
    npcService_.RefreshEncounters();
    CheckCompletion();
    Updated();
}

// Without a level this is false, unlike the regular strategy, which treats a missing level as
// goals of 0.
bool ExpeditionProgress::IsEnemyKillsObjectiveCompleted() const {
    return levelConfig_ != nullptr && killedEnemies_ >= levelConfig_->enemyKillsCount;
}

// With 10 kills required and 12 made the result is -2, so callers that display it must handle
// negative values.
int ExpeditionProgress::KillsLeft() const {
    return levelConfig_ == nullptr ? 0 : levelConfig_->enemyKillsCount - killedEnemies_;
}

bool ExpeditionProgress::IsBossFight() const {
    // Tells by the strategy in use, not by the zone type, so it turns true only after the boss
    // rule has been set.
    return dynamic_cast<const BossExpeditionStrategy*>(strategy_.get()) != nullptr;
}

engine::IInstantiator& ExpeditionProgress::StrategyInstantiator() {
    return instantiatorProvider_.Instantiator();
}

void ExpeditionProgress::CheckCompletion() {
    if (!strategy_->IsCompleted() || isExpeditionCompleted_) {
        return;
    }
    // The flag is set before anything is called or raised, so a handler that leads back here
    // cannot complete the run twice. No method of this class clears it again.
    isExpeditionCompleted_ = true;
    challengesFacade_.IncreaseTrigger(ChallengeTrigger::Complete_Expedition, 1);
    // The zone is completed before the events go out, so listeners run after CompleteExpedition
    // has returned.
    zonesFacade_.CompleteExpedition();
    engine::log::Info("Expedition Completed");
    progressUpdated_.Raise();
    expeditionCompleted_.Raise();
}

void ExpeditionProgress::Updated() {
    progressUpdated_.Raise();
}

// Keeps the level's own item order and asks the save service about each id. Without a level the
// list is empty.
std::vector<std::string> ExpeditionProgress::CollectedItemsOfLevel() {
    if (levelConfig_ == nullptr) {
        return {};
    }
    std::vector<std::string> ids;
    for (const LevelUniqueItem& item : LevelUniqueItems(*levelConfig_, assets_)) {
        if (worldObjectsSaveService_.IsUniqueItemCollected(item.id)) {
            ids.push_back(item.id);
        }
    }
    return ids;
}

// Saved at once: a restart right after the death must still open the result.
void ExpeditionProgress::OnPlayerDeath() {
    // A death outside an expedition or boss fight has no run to mark, and without unfinished run
    // data nothing is written.
    if (!zonesFacade_.IsInExpedition() && !zonesFacade_.IsBossFight()) {
        return;
    }
    const auto expeditions = saveDataService_.LoadData<ExpeditionsSaveData>();
    if (!expeditions->unfinishedExpeditionData) {
        return;
    }
    expeditions->unfinishedExpeditionData->isDead = true;
    saveDataService_.SaveData(expeditions);
}

#if ASHCAMP_DEBUG_TOOLS
// Fills every goal and then takes the normal completion path, so a rule that is not activated, or
// a boss still alive, keeps the run open. The kill and chest counts change only here, not in the
// level record, so a later Refresh replaces them.
void ExpeditionProgress::ForceCompleteExpedition() {
    if (levelConfig_ == nullptr) {
        return;
    }
    killedEnemies_ = levelConfig_->enemyKillsCount;
    openedEquipmentChests_ = levelConfig_->equipmentChestsCount;
    for (INpcEncounter* encounter : npcService_.NpcEncounters()) {
        encounter->InitSaving();
    }
    for (const LevelUniqueItem& item : LevelUniqueItems(*levelConfig_, assets_)) {
        collectedUniqueItemsIds_.push_back(item.id);
        // The item is marked collected before its resource is added. If the add raises a resource
        // change, the handler rebuilds the id list from the save service, and an unmarked item
        // would drop out of it.
        worldObjectsSaveService_.AddUniqueItemToCollected(item.id);
        Resource* resource = item.resource ? inventory_.GetResource(item.resource->key) : nullptr;
        if (resource != nullptr) {
            resource->Add(1, "debug");
        }
    }
    CheckCompletion();
}
#endif

}  // namespace game
