/*
 * Turns a kill into a chain of awaited steps. The main chain rolls coins, a power-up, scrap,
 * health and gems, then walks the loot table; a boss kill puts a limited reward in front when one
 * is available. Chances and amounts come from player stats, balance configs and the boss
 * calculator, and whatever passes its checks goes to the items factory. Each step is awaited
 * before the next starts, so drops are made in code order and a pause in one step delays all that
 * follow.
 */
#include "economy/loot/LootDropService.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "combat/bosses/IBossFacade.h"
#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/ItemPacks.h"
#include "config/records/LootTableConfig.h"
#include "config/records/ResourcePack.h"
#include "economy/loot/KillReward.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/tasks/Waits.h"
#include "foundation/contracts/expeditions/IZonesQueries.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/items/IItemsFactory.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/logging/Log.h"
#include "foundation/utils/Helper.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerEquipment.h"
#include "player/core/IPlayerCoreFacade.h"

namespace game {

namespace {

constexpr const char* kCoinsKey = "currency_coins";
constexpr const char* kGemsKey = "currency_gems";
constexpr const char* kDogTagKey = "DogTag";
constexpr const char* kPerkBoosterKey = "PerkBooster";

// Zero, negative and NaN waits return without suspending. Infinity is refused too, as such a delay
// would hold up the rest of the chain for good.
engine::Task<void> Wait(float seconds) {
    if (seconds > 0.0F && std::isfinite(seconds)) {
        co_await engine::Delay(seconds);
    }
}

// The upper bound of the integer Range is exclusive, so three entries give index 0, 1 or 2. An
// empty list gives null, which callers must check.
template <typename T>
const T* PickUniform(const std::vector<const T*>& from) {
    return from.empty() ? nullptr
                        : from[static_cast<std::size_t>(
                              engine::Random::Range(0, static_cast<int>(from.size())))];
}

}  // namespace

bool LootDropService::InExpedition() const {
    return mapTypeProvider_.MapType() == MapType::Expedition;
}

float LootDropService::Stat(PlayerStatTypeId stat) const {
    return playerCore_.Stats().GetStat(stat);
}

// The sideways parts are fractional and may point any way, while the upward part is a whole number
// from 7 to 11. The result therefore points up and is never the zero vector.
engine::Vector3 LootDropService::GetDropForce() {
    const float x = engine::Random::Range(-2.5F, 2.5F);
    const int y = engine::Random::RangeInclusive(7, 11);
    const float z = engine::Random::Range(-2.5F, 2.5F);
    return {x, static_cast<float>(y), z};
}

int LootDropService::GetTotalItemFind(const BonusBalance& bonusBalance) {
    const float playerItemFind = playerCore_.Stats().GetTotalItemFind();
    // The cast cuts towards zero, so 12.9 counts as 12. NaN and infinity become 0 because
    // converting them to int is undefined.
    const int truncated = std::isfinite(playerItemFind) ? static_cast<int>(playerItemFind) : 0;
    return bonusBalance.GetExpeditionItemFind(zones_.CurrentLevelNumber()) + truncated;
}

int LootDropService::GetKillReward() {
    RemoteGameConfig& remote = configsService_.RemoteGameConfig();
    const bool expedition = InExpedition();
    float base = 0.0F;
    if (expedition) {
        base = remote.bonusBalance.GetZombieKillReward(GetTotalItemFind(remote.bonusBalance));
    } else {
        base = static_cast<float>(
            engine::Random::RangeInclusive(remote.combatBalance.minCampaignKillReward,
                                           remote.combatBalance.maxCampaignKillReward));
    }
    // Written as a negation so that NaN also ends here with no reward.
    if (!(base > 0.0F)) {
        return 0;
    }
    const float killCoins = Stat(PlayerStatTypeId::KillCoins);
    if (expedition && killCoins > 0.0F) {
        Log::Bonus("Extra coins from kill multiplier = " + std::to_string(killCoins + 1.0F));
    }
    return kill_reward::Finish(base, killCoins, expedition, engine::Random::Range(0.95F, 1.05F));
}

// Applies the kill bonus to an amount that was worked out elsewhere, without the random spread of
// GetKillReward. With KillCoins at 0.25 the factor is 1.25, so 100 becomes 125 and 10 becomes 12,
// the half in 12.5 going to the even number. Finish gets true for its expedition argument whatever
// the map is.
int LootDropService::WithKillCoins(int amount) const {
    const float killCoins = Stat(PlayerStatTypeId::KillCoins);
    if (!(killCoins > 0.0F)) {
        return amount;
    }
    Log::Bonus("Extra coins from kill multiplier = " + std::to_string(killCoins + 1.0F));
    return kill_reward::Finish(static_cast<float>(amount), killCoins, true, 1.0F);
}

// The five rolled steps do not depend on the table, so a null table still leaves the enemy its
// coins and chance drops.
engine::Task<void> LootDropService::DropLoot(std::shared_ptr<const LootTableConfig> table,
                                             engine::Vector3 spawnPoint, float interval) {
    co_await DropCurrencyLoot(spawnPoint);
    co_await DropPowerUp(spawnPoint);
    co_await DropScrap(spawnPoint);
    co_await DropHealth(spawnPoint);
    co_await DropGems(spawnPoint);
    co_await DropLootTable(std::move(table), spawnPoint, interval);
}

// The reward counts as taken only once its drops exist.
engine::Task<void> LootDropService::DropBossLoot(EnemyType enemyType, int bossDifficulty,
                                                 std::shared_ptr<const LootTableConfig> table,
                                                 engine::Vector3 spawnPoint, float interval) {
    IBossRewardsService& rewards = bossFacade_.Rewards();
    std::shared_ptr<const ItemPack> limited =
        co_await rewards.GetRandomAvailableLimitedReward(enemyType, bossDifficulty);
    if (limited != nullptr) {
        // The pack is copied into the call, not moved, because it is still needed to mark the
        // reward as taken.
        co_await DropLoot(limited, spawnPoint, interval);
        rewards.MarkLimitedRewardAsTaken(enemyType, *limited);
    }
    // The normal loot follows whether or not a limited reward was found, so a limited reward comes
    // on top of it.
    co_await DropLoot(std::move(table), spawnPoint, interval);
}

// The pack's real type picks the route. A null reward fails both casts and drops nothing. For a
// resource, the config linked in the pack takes precedence, and the lookup by resource type is
// used when there is no link.
engine::Task<void> LootDropService::DropLoot(std::shared_ptr<const ItemPack> reward,
                                             engine::Vector3 spawnPoint, float interval) {
    if (const auto* resource = dynamic_cast<const ResourcePack*>(reward.get())) {
        std::string key;
        if (resource->resource.Get() != nullptr) {
            key = resource->resource.Get()->key;
        } else if (const auto config = configsService_.GetResourceConfig(resource->resourceType)) {
            key = config->key;
        }
        co_await DropResource(std::move(key), resource->amount, spawnPoint);
    } else if (dynamic_cast<const EquipmentPack*>(reward.get()) != nullptr) {
        // The cast pointer shares ownership with the reward, so the pack stays alive while its
        // pieces are dropped one by one.
        co_await DropEquipment(std::static_pointer_cast<const EquipmentPack>(reward), spawnPoint,
                               interval);
    }
}

// This routine's own pointer keeps the table alive through the loop, even after the caller has
// moved its copy away.
engine::Task<void> LootDropService::DropLootTable(std::shared_ptr<const LootTableConfig> table,
                                                  engine::Vector3 spawnPoint, float interval) {
    if (table == nullptr) {
        co_return;
    }
    for (const LootDropData& entry : table->loot) {
        co_await DropSpecificLoot(entry, spawnPoint, interval);
    }
}

// The amount counts for equipment, both scrap kinds and dog tags. The two coin entries work out
// their own sum and a perk booster is a single unit, so these three ignore it. The interval
// matters just to the kinds that drop several pieces.
engine::Task<void> LootDropService::DropSpecificLoot(LootDropData data, engine::Vector3 position,
                                                     float interval) {
    switch (data.lootType) {
        case LootType::Equipment:
            co_await DropRandomEquipment(data.amount, position, interval);
            break;
        case LootType::PreferredScrap:
            co_await DropPreferredScrap(data.amount, position, interval);
            break;
        case LootType::LevelBasedCoins:
            co_await DropLevelBasedCoins(position);
            break;
        case LootType::PerkBooster:
            co_await DropPerkBooster(position);
            break;
        case LootType::RandomScrap:
            co_await DropRandomScrap(data.amount, position, interval);
            break;
        case LootType::BossLevelBasedCoins:
            co_await DropBossLevelBasedCoins(position);
            break;
        case LootType::DogTag:
            co_await DropResource(kDogTagKey, data.amount, position);
            break;
    }
}

engine::Task<void> LootDropService::DropResource(std::string resourceKey, int amount,
                                                 engine::Vector3 position) {
    // Coin sums reach this point unchecked, so a reward of 0 ends here without creating an empty
    // drop.
    if (amount < 1) {
        co_return;
    }
    co_await MakeResourceDrop(std::move(resourceKey), amount, position, kCoinPickupDelay, true,
                              std::nullopt);
}

engine::Task<void> LootDropService::DropCoins(int amount, engine::Vector3 spawnPoint) {
    co_await DropResource(kCoinsKey, amount, spawnPoint);
}

engine::Task<void> LootDropService::DropSingle(std::string key, engine::Vector3 spawnPoint,
                                               std::optional<engine::Vector3> force) {
    co_await MakeResourceDrop(std::move(key), 1, spawnPoint, kOwnPickupDelay, false, force);
}

// Both resource routes meet here: DropResource with a shadow and the coin delay, DropSingle
// without a shadow and with its own delay. Source and fly duration are the same for both, so a
// change here affects coins, gems, scrap rolls, boosters and dog tags alike.
engine::Task<void> LootDropService::MakeResourceDrop(std::string key, int amount,
                                                     engine::Vector3 position, float pickupDelay,
                                                     bool shadow,
                                                     std::optional<engine::Vector3> force) {
    ResourceLootDropRequest request;
    request.position = position;
    request.resourceKey = std::move(key);
    request.source = kSource;
    request.dropForce = force;
    request.amount = amount;
    request.flyDuration = kFlyDuration;
    request.pickupAfterTime = pickupDelay;
    request.shadow = shadow;
    co_await itemsFactory_.CreateResourceLootDrop(request);
}

// The reward is rolled once and then split, so the coin drops share one sum instead of each
// rolling its own.
engine::Task<void> LootDropService::DropCurrencyLoot(engine::Vector3 spawnPoint) {
    const int maxDrops = configsService_.RemoteGameConfig().combatBalance.maxEnemyCoinDrop;
    for (const int amount : kill_reward::SplitCoins(GetKillReward(), maxDrops)) {
        co_await DropCoins(amount, spawnPoint);
    }
}

// Uses the player's item find as it stands, without the level bonus that GetTotalItemFind adds for
// kill rewards.
engine::Task<void> LootDropService::DropLevelBasedCoins(engine::Vector3 spawnPoint) {
    const int amount = configsService_.RemoteGameConfig().expeditionBalance.GetCoinDrop(
        playerCore_.Stats().GetTotalItemFind());
    co_await DropCoins(WithKillCoins(amount), spawnPoint);
}

// Type and difficulty come from the boss facade at the moment this step runs, not from the
// arguments given to DropBossLoot.
engine::Task<void> LootDropService::DropBossLevelBasedCoins(engine::Vector3 spawnPoint) {
    const int amount = bossFacade_.Calculator().CalculateGuaranteedCoinsAmount(
        bossFacade_.CurrentBossType(), bossFacade_.CurrentBossDifficulty());
    co_await DropCoins(WithKillCoins(amount), spawnPoint);
}

engine::Task<void> LootDropService::DropRandomEquipment(int count, engine::Vector3 spawnPoint,
                                                        float waitDuration) {
    const auto database = configsService_.Database();
    if (database == nullptr) {
        co_return;
    }
    std::vector<const EquipmentConfig*> all;
    for (const auto& equipment : database->equipment) {
        if (equipment.Get() != nullptr) {
            all.push_back(equipment.Get());
        }
    }
    // Each round first picks from the whole list as a fallback, then prefers a type the player is
    // lacking. The player and the worn gear are looked up anew, since they may have changed while
    // the previous round was suspended.
    for (int i = 0; i < count; ++i) {
        const EquipmentConfig* candidate = PickUniform(all);
        PlayerBehaviour* player = playerCore_.PlayerProvider().GetPlayer();
        const PlayerEquipment* worn =
            player != nullptr ? player->GetPlugin<PlayerEquipment>() : nullptr;
        if (worn != nullptr) {
            const std::vector<ItemType> lacking = worn->GetPriorityEquipmentTypeToDrop();
            if (!lacking.empty()) {
                // The type is drawn before the item, so a type with few items is not crowded out.
                // If two types are lacking, with 2 and 8 items, each type has a chance of 1/2, and
                // a single item 1/4 in the first but 1/16 in the second.
                const ItemType type = lacking[static_cast<std::size_t>(
                    engine::Random::Range(0, static_cast<int>(lacking.size())))];
                if (const EquipmentConfig* preferred =
                        PickUniform(database->FindEquipmentsOfType(type))) {
                    candidate = preferred;
                }
            }
        }
        // Reached when the full list is empty and no preferred item turned up. The routine ends
        // instead of trying the next round, because the list is not rebuilt.
        if (candidate == nullptr) {
            engine::log::Error("LootDropService: no equipment to drop; the drop is skipped");
            co_return;
        }
        const ItemQuality quality = configsService_.RemoteGameConfig().expeditionBalance.GetQuality(
            playerCore_.Stats().GetTotalItemFind());
        co_await itemsFactory_.CreateEquipmentLootDrop(
            spawnPoint, *candidate, QualityGrade{quality}, kSource, GetDropForce());
        // The pause also follows the last piece: three pieces at an interval of 0.5 keep the chain
        // busy for 1.5 seconds, besides the time spent creating them.
        co_await Wait(waitDuration);
    }
}

// Asks for a material count times and merges equal answers before dropping. Five answers A, A, B,
// A, B become two drops, A with 3 and B with 2, with two pauses instead of five. The vector keeps
// the order in which materials first came up.
engine::Task<void> LootDropService::DropPreferredScrap(int count, engine::Vector3 spawnPoint,
                                                       float waitDuration) {
    std::vector<std::pair<const MaterialResourceConfig*, int>> tally;
    for (int i = 0; i < count; ++i) {
        const MaterialResourceConfig* material = inventory_.GetPreferredMaterial();
        if (material == nullptr) {
            engine::log::Error("LootDropService: no preferred scrap material; the drop is skipped");
            // A missing material costs just this unit; those already tallied still drop.
            continue;
        }
        auto found = std::find_if(tally.begin(), tally.end(),
                                  [&](const auto& entry) { return entry.first == material; });
        if (found == tally.end()) {
            tally.emplace_back(material, 1);
        } else {
            ++found->second;
        }
    }
    for (const auto& [material, amount] : tally) {
        co_await itemsFactory_.CreateEquipmentLootDrop(spawnPoint, *material, kSource, amount,
                                                       GetDropForce());
        co_await Wait(waitDuration);
    }
}

// Unlike preferred scrap, units are not merged: each one is a drop of its own, and a unit without
// material still takes its pause.
engine::Task<void> LootDropService::DropRandomScrap(int count, engine::Vector3 spawnPoint,
                                                    float waitDuration) {
    for (int i = 0; i < count; ++i) {
        const MaterialResourceConfig* material = inventory_.GetRandomMaterial();
        if (material == nullptr) {
            engine::log::Error("LootDropService: no scrap material; the drop is skipped");
        } else {
            co_await itemsFactory_.CreateEquipmentLootDrop(spawnPoint, *material, kSource, 1,
                                                           GetDropForce());
        }
        co_await Wait(waitDuration);
    }
}

engine::Task<void> LootDropService::DropEquipment(std::shared_ptr<const EquipmentPack> pack,
                                                  engine::Vector3 spawnPoint, float waitDuration) {
    if (pack == nullptr || pack->config.Get() == nullptr) {
        engine::log::Error("LootDropService: an equipment pack without equipment drops nothing");
        co_return;
    }
    // An amount of 0 or less skips the loop, so nothing drops.
    for (int i = 0; i < pack->amount; ++i) {
        co_await itemsFactory_.CreateEquipmentLootDrop(spawnPoint, *pack->config.Get(),
                                                       QualityGrade{pack->qualityGrade.quality},
                                                       kSource, GetDropForce());
        co_await Wait(waitDuration);
    }
}

engine::Task<void> LootDropService::DropPerkBooster(engine::Vector3 spawnPoint) {
    const auto database = configsService_.Database();
    const ResourceBaseConfig* booster =
        database != nullptr ? database->FindResourceConfig(kPerkBoosterKey) : nullptr;
    if (booster == nullptr) {
        engine::log::Error("LootDropService: no \"PerkBooster\" resource; the drop is skipped");
        co_return;
    }
    // Passes the key of the config that was found, with an explicit throw; the scrap and gem rolls
    // pass no force.
    co_await DropSingle(booster->key, spawnPoint, GetDropForce());
}

// The one rolled chance drop here that does not ask for an expedition, so it can also occur in the
// campaign.
engine::Task<void> LootDropService::DropScrap(engine::Vector3 spawnPoint) {
    const float chance = Stat(PlayerStatTypeId::KillDropScrap);
    Log::Bonus("Scrap drop chance " + std::to_string(chance));
    // The negated comparison stops zero, negative and NaN chances before any roll is made.
    if (!(chance > 0.0F) || !Helper::RollChance(chance)) {
        co_return;
    }
    const auto database = configsService_.Database();
    const MaterialResourceConfig* scrap =
        database != nullptr ? PickUniform(database->GetAllScrapResources()) : nullptr;
    if (scrap == nullptr) {
        engine::log::Error("LootDropService: no scrap material; the drop is skipped");
        co_return;
    }
    co_await DropSingle(scrap->key, spawnPoint, std::nullopt);
}

// Restricted to boss fights within an expedition. The chance comes from the balance config, so no
// player stat changes it.
engine::Task<void> LootDropService::DropHealth(engine::Vector3 spawnPoint) {
    if (!InExpedition() || !zones_.IsBossFight()) {
        co_return;
    }
    const float chance =
        configsService_.RemoteGameConfig().expeditionBalance.chanceToDropHealthFromEnemies;
    if (chance > 0.0F && Helper::RollChance(chance)) {
        co_await itemsFactory_.CreateHealthLootDrop(spawnPoint);
    }
}

// Gives one gem at most per call, since a successful roll leads to a single unit whatever the size
// of the chance.
engine::Task<void> LootDropService::DropGems(engine::Vector3 spawnPoint) {
    if (!InExpedition()) {
        co_return;
    }
    const float chance = Stat(PlayerStatTypeId::KillDropsGems);
    Log::Bonus("Gem drop chance " + std::to_string(chance));
    if (chance > 0.0F && Helper::RollChance(chance)) {
        co_await DropSingle(kGemsKey, spawnPoint, std::nullopt);
    }
}

engine::Task<void> LootDropService::DropPowerUp(engine::Vector3 spawnPoint) {
    if (!InExpedition()) {
        co_return;
    }
    const float chance = Stat(PlayerStatTypeId::KillPowerup);
    Log::Bonus("Powerup drop chance " + std::to_string(chance));
    if (chance > 0.0F && Helper::RollChance(chance)) {
        co_await itemsFactory_.CreatePowerupLootDrop(spawnPoint);
    }
}

}  // namespace game
