/*
 * Runs a scavenge from start to finish and works out its loot. StartScavenge records the run,
 * GetRewards rolls the loot once and saves it, GrantRewards puts it into the inventory, and
 * FinishScavenge closes the run. The run lives in the ScavengersSaveData record, which is fetched
 * at each use; the service keeps no copy in its fields. Granting and finishing are separate calls:
 * the first leaves the record alone, the second gives nothing out.
 */
#include "hub/scavengers/ScavengersLootService.h"

#include <algorithm>

#include "config/IConfigsService.h"
#include "config/records/ItemPacks.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IEquipmentFactory.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/utils/Constants.h"
#include "hub/scavengers/IScavengersBalanceCalculator.h"
#include "hub/scavengers/IScavengersOffersService.h"
#include "hub/scavengers/ScavengersTime.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ScavengersSaveData.h"

namespace game {

namespace {

constexpr std::string_view REWARD_SOURCE = "scavengers_reward";

// Scans in database order and returns the first match. Entries whose reference resolves to nothing
// are passed over, and null means the id was not found.
std::shared_ptr<const EquipmentConfig> FindEquipment(const DatabaseConfig& database,
                                                     const std::string& configId) {
    for (const auto& entry : database.equipment) {
        if (entry.Get() != nullptr && entry.Get()->Id == configId) {
            return entry.Shared();
        }
    }
    return nullptr;
}

std::shared_ptr<const ItemPack> MakeResourcePack(ConfigPtr<ResourceBaseConfig> config, int amount) {
    auto pack = std::make_shared<ResourcePack>();
    // The config is copied here, not moved: the same call reads its key, and the order in which
    // arguments are evaluated is not fixed. The caller must pass a non-null config.
    pack->resource = engine::AssetRef<ResourceBaseConfig>(config->key, config);
    pack->amount = amount;
    return pack;
}

std::shared_ptr<const ItemPack> MakeEquipmentPack(std::shared_ptr<const EquipmentConfig> config,
                                                  QualityGrade quality) {
    auto pack = std::make_shared<EquipmentPack>();
    pack->config = engine::AssetRef<EquipmentConfig>(config->Id, config);
    pack->qualityGrade = quality;
    // Each pack stands for a single piece, so a run that brings three pieces holds three packs.
    pack->amount = 1;
    return pack;
}

std::string KeyOf(const ResourcePack& pack) {
    // A pack without a resource gives an empty key, which lets callers look it up and log it like
    // any other key.
    return pack.resource.Get() != nullptr ? pack.resource.Get()->key : std::string();
}

}  // namespace

ScavengersLootService::ScavengersLootService(IInventory& inventory, IConfigsService& configsService,
                                             IEquipmentFactory& equipmentFactory,
                                             ISaveDataService& saveDataService,
                                             ITimeService& timeService,
                                             IScavengersBalanceCalculator& calculator,
                                             IScavengersOffersService& offers)
    : inventory_(inventory),
      configsService_(configsService),
      equipmentFactory_(equipmentFactory),
      saveDataService_(saveDataService),
      timeService_(timeService),
      calculator_(calculator),
      offers_(offers) {}

ScavengersLootService::~ScavengersLootService() = default;

std::shared_ptr<ScavengersSaveData> ScavengersLootService::Record() {
    return saveDataService_.LoadData<ScavengersSaveData>();
}

void ScavengersLootService::GrantRewards(const ItemPacks& rewards) {
    for (const auto& reward : rewards) {
        // The pack type decides the route: resources are added to a held amount, equipment is
        // built as a new item. A null entry fails both casts and is skipped.
        if (const auto* resource = dynamic_cast<const ResourcePack*>(reward.get())) {
            if (Resource* held = inventory_.GetResource(KeyOf(*resource))) {
                held->Add(resource->amount, REWARD_SOURCE);
            } else {
                engine::log::Error("ScavengersLootService: no resource \"" + KeyOf(*resource) +
                                   "\" to grant, skipped");
            }
        } else if (const auto* equipment = dynamic_cast<const EquipmentPack*>(reward.get())) {
            if (equipment->config.Get() == nullptr) {
                continue;
            }
            if (auto made = equipmentFactory_.CreateEquipment(
                    equipment->config.Get()->Id, equipment->qualityGrade, 1, std::nullopt)) {
                inventory_.AddItem(std::move(*made), REWARD_SOURCE);
            }
        }
    }
    // One save after the loop covers all rewards. The saved claim is not cleared here; that is
    // left to FinishScavenge or CleanSavedItemsToClaim.
    saveDataService_.SaveData(saveDataService_.LoadData<InventorySaveData>());
}

// Answers in one of three ways: loot already saved is returned as it stands, without a run the
// result is an unsaved preview, and during a run the loot is rolled and kept.
ItemPacks ScavengersLootService::GetRewards(const std::string& focusedResourceKey) {
    const auto record = Record();
    if (!record->resourcesToClaim.empty() || !record->equipmentToClaim.empty()) {
        return SavedRewards(*record);
    }
    if (!record->isScavengeInProgress) {
        return GenerateRewards(focusedResourceKey);
    }
    // The run uses the focus stored in its record and ignores the argument, which matters only for
    // a preview.
    ItemPacks rewards = GenerateRewards(record->scavengeFocusedResourceKey.value_or(""));
    // The roll is random, so it is saved before being returned. Later calls, even after a restart,
    // then find this loot and do not roll again.
    KeepToClaim(*record, rewards);
    saveDataService_.SaveData(record);
    return rewards;
}

ItemPacks ScavengersLootService::SavedRewards(const ScavengersSaveData& record) {
    ItemPacks rewards;
    for (const ResourceInfo& info : record.resourcesToClaim) {
        const std::string key = info.Key.value_or("");
        // The record holds keys and amounts only, so each config is looked up afresh. A reward
        // whose config has since disappeared is dropped, and the rest still come through.
        if (auto config = configsService_.GetResourceBaseConfig(key)) {
            rewards.push_back(MakeResourcePack(std::move(config), info.Amount));
        } else {
            engine::log::Error("ScavengersLootService: saved reward \"" + key +
                               "\" has no configuration, skipped");
        }
    }
    const auto database = configsService_.Database();
    for (const Equipment& piece : record.equipmentToClaim) {
        const std::string id = piece.configId.value_or("");
        // Without a database every saved piece takes the skip branch below, and the resources
        // collected above are still returned.
        auto config = database != nullptr ? FindEquipment(*database, id) : nullptr;
        if (config == nullptr) {
            engine::log::Error("ScavengersLootService: saved equipment \"" + id +
                               "\" is not in the database, skipped");
            continue;
        }
        rewards.push_back(MakeEquipmentPack(std::move(config), piece.quality));
    }
    return rewards;
}

// Builds the list in a fixed order: coins, scraps, equipment, then weighted resources. The boost
// doubles each of the four. Nothing is saved here, so previews can use it too.
ItemPacks ScavengersLootService::GenerateRewards(const std::string& focusedResourceKey) {
    const ScavengersBalance& balance = configsService_.RemoteGameConfig().scavengersBalance;
    const int boost = offers_.IsBoostPurchased() ? 2 : 1;
    ItemPacks rewards;
    const int runCoins = calculator_.CalculateCoinsReward();
    // The boost adds the coins to themselves with a saturating sum, as a plain multiplication
    // could overflow: 1500 becomes 3000, while a huge amount stops at the int limit.
    const int coins = engine::Mathf::SaturatingAdd(runCoins, boost == 2 ? runCoins : 0);
    if (coins > 0) {
        if (auto config =
                configsService_.GetResourceBaseConfig(std::string(Constants::SOFT_CURRENCY_KEY))) {
            rewards.push_back(MakeResourcePack(std::move(config), coins));
        }
    }
    // A negative setting counts as 0 before the boost is applied. The equipment count below is
    // treated the same way.
    for (const ResourcePack& scrap :
         inventory_.GetRandomScraps(std::max(0, balance.scrapRewardAmount) * boost)) {
        rewards.push_back(std::make_shared<ResourcePack>(scrap));
    }
    AddEquipment(rewards, std::max(0, balance.equipmentPieces) * boost);
    AddResources(rewards, focusedResourceKey, boost);
    return rewards;
}

void ScavengersLootService::AddEquipment(ItemPacks& rewards, int pieces) {
    if (pieces == 0) {
        return;
    }
    // Unresolved references are filtered out first, so every pick below has a config and the range
    // matches what can be drawn.
    std::vector<std::shared_ptr<const EquipmentConfig>> candidates;
    if (const auto database = configsService_.Database()) {
        for (const auto& entry : database->equipment) {
            if (entry.Get() != nullptr) {
                candidates.push_back(entry.Shared());
            }
        }
    }
    if (candidates.empty()) {
        engine::log::Error(
            "ScavengersLootService: the database holds no equipment, the run brings none");
        return;
    }
    // Worked out once from the total item find, so all pieces of a run share the same quality.
    const QualityGrade quality{configsService_.RemoteGameConfig().bonusBalance.GetQuality(
                                   calculator_.CalculateTotalItemFind(), false),
                               Grade::GradeI};
    for (int piece = 0; piece < pieces; ++piece) {
        // The upper bound must be exclusive for the pick to be a valid index. Candidates stay in
        // the pool, so one run can bring the same piece twice.
        const int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
        rewards.push_back(MakeEquipmentPack(candidates[static_cast<std::size_t>(pick)], quality));
    }
}

void ScavengersLootService::AddResources(ItemPacks& rewards, const std::string& focusedResourceKey,
                                         int boost) {
    const ScavengersBalance& balance = configsService_.RemoteGameConfig().scavengersBalance;
    // Copied because an unknown focus is cleared below. With an empty focus the resources are all
    // calculated as unfocused, and the run still brings them.
    std::string focus = focusedResourceKey;
    if (!focus.empty() && configsService_.GetResourceBaseConfig(focus) == nullptr) {
        engine::log::Error("ScavengersLootService: focused resource \"" + focus +
                           "\" has no configuration, the run has no focus");
        focus.clear();
    }
    for (const ResourceWeight& entry : balance.resourceWeights) {
        // Resources the inventory does not let the player gather are left out, even when one of
        // them is the focus.
        if (!inventory_.CanBeGathered(entry.resourceKey)) {
            continue;
        }
        int amount = calculator_.CalculateResourceRewardAmount(entry.resourceKey,
                                                               entry.resourceKey == focus);
        // Tested before boost and spread, so neither can bring in a resource whose calculated
        // amount is 0.
        if (amount < 1) {
            continue;
        }
        auto config = configsService_.GetResourceBaseConfig(entry.resourceKey);
        if (config == nullptr) {
            engine::log::Error("ScavengersLootService: weighted resource \"" + entry.resourceKey +
                               "\" has no configuration, skipped");
            continue;
        }
        amount = engine::Mathf::SaturatingAdd(amount, boost == 2 ? amount : 0);
        // The spread is taken from the boosted amount: 20 doubled to 40 with a coefficient of 0.25
        // gives 10. The absolute value keeps the range in order when the coefficient is negative.
        const int spread = std::abs(engine::Mathf::TruncToInt(balance.resourceRewardRandomnessCoef *
                                                              static_cast<float>(amount)));
        if (spread > 0) {
            // With an exclusive upper bound, a spread of 10 rolls from -10 to 9, so 40 ends
            // between 30 and 49.
            amount = engine::Mathf::SaturatingAdd(amount, engine::Random::Range(-spread, spread));
        }
        // A coefficient above 1 can push the roll below zero: 10 with a spread of 15 may reach -5,
        // which becomes a pack of 0.
        rewards.push_back(MakeResourcePack(std::move(config), std::max(0, amount)));
    }
}

// Converts reward packs into the form the record stores. It only changes the record in memory;
// GetRewards saves it afterwards.
void ScavengersLootService::KeepToClaim(ScavengersSaveData& record, const ItemPacks& rewards) {
    std::vector<ResourceInfo> resources;
    std::vector<Equipment> equipment;
    for (const auto& reward : rewards) {
        if (const auto* resource = dynamic_cast<const ResourcePack*>(reward.get())) {
            resources.emplace_back(KeyOf(*resource), resource->amount, true);
        } else if (const auto* piece = dynamic_cast<const EquipmentPack*>(reward.get())) {
            // Relies on every equipment pack having a config, which holds for the packs
            // GenerateRewards makes. A piece the factory cannot build is not kept.
            if (auto made = equipmentFactory_.CreateEquipment(
                    piece->config.Get()->Id, piece->qualityGrade, 1, std::nullopt)) {
                equipment.push_back(std::move(*made));
            }
        } else {
            engine::log::Error("Unsupportable type of reward");
        }
    }
    // Both lists are replaced as a whole, so nothing from an earlier roll stays behind.
    record.resourcesToClaim = std::move(resources);
    record.equipmentToClaim = std::move(equipment);
}

void ScavengersLootService::StartScavenge(const std::string& focusedResourceKey) {
    const auto record = Record();
    // A second start is refused before anything changes, which protects the running timer and its
    // saved loot.
    if (record->isScavengeInProgress) {
        engine::log::Error("Can't start scavenge, scavenge already in the progress");
        return;
    }
    record->isScavengeInProgress = true;
    record->scavengeStartTimeUnix = timeService_.Now().ToUnixSeconds();
    record->scavengeFocusedResourceKey = NullableText(focusedResourceKey);
    // The duration is copied into the record, so a later change of the remote balance does not
    // alter a run already under way.
    record->scavengeDuration =
        configsService_.RemoteGameConfig().scavengersBalance.scavengeDuration;
    // A preview taken before the start must not become this run's loot.
    record->resourcesToClaim.clear();
    record->equipmentToClaim.clear();
    saveDataService_.SaveData(record);
    // Raised after the save, so listeners that query the service find the run in progress.
    onScavengeStarted_.Raise();
}

void ScavengersLootService::FinishScavenge() {
    const auto record = Record();
    if (!record->isScavengeInProgress) {
        engine::log::Error("Scavenge not in progress");
        return;
    }
    record->isScavengeInProgress = false;
    // Unclaimed loot is dropped here, so GrantRewards has to come first. The focused key stays in
    // the record, and GetFocusedResourceKey still returns it after the run.
    record->resourcesToClaim.clear();
    record->equipmentToClaim.clear();
    saveDataService_.SaveData(record);
}

double ScavengersLootService::GetScavengeSecondsLeft() {
    const auto record = Record();
    // Outside a run this logs an error and answers 0, the same number as a run that is over, so
    // check IsScavengeInProgress first.
    if (!record->isScavengeInProgress) {
        engine::log::Error("Scavenge not in progress");
        return 0.0;
    }
    return ScavengersTime::SecondsLeft(timeService_.Now(), record->scavengeStartTimeUnix,
                                       record->scavengeDuration);
}

bool ScavengersLootService::IsScavengeInProgress() {
    return Record()->isScavengeInProgress;
}

std::int64_t ScavengersLootService::GetCurrentScavengeDurationInSeconds() {
    // FinishScavenge does not reset this, so between runs it still gives the last run's duration.
    return Record()->scavengeDuration;
}

// Empties the saved loot but leaves the run as it is. If one is in progress, the next GetRewards
// rolls new loot.
void ScavengersLootService::CleanSavedItemsToClaim() {
    const auto record = Record();
    record->resourcesToClaim.clear();
    record->equipmentToClaim.clear();
    saveDataService_.SaveData(record);
}

std::string ScavengersLootService::GetFocusedResourceKey() {
    // A record without a focus reads as an empty string, which AddResources takes as no focus.
    return Record()->scavengeFocusedResourceKey.value_or("");
}

void ScavengersLootService::SetFocusedResource(const std::string& focusedResourceKey) {
    Record()->scavengeFocusedResourceKey = NullableText(focusedResourceKey);
}

}  // namespace game
