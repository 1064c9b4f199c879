/*
 * Reports expeditions, boss fights, zombie nests and race events. Each sender fills a record,
 * partly from the request data and partly from live player, save and config state, then sends it
 * through SendCustomEvent. Related events share fill helpers, so a failed run is the completed
 * record plus objective counters, and a completed nest is the failed record plus its own extras.
 * Because some values are read live, the result depends on the request arriving before that state
 * is reset, above all the saved expedition that holds the revive count.
 */
#include <string>

#include "combat/bosses/BossFightAnalyticsData.h"
#include "config/IConfigsService.h"
#include "config/balance/EnemyType.h"
#include "engine/schema/JsonValue.h"
#include "engine/schema/Record.h"
#include "expeditions/IZonesFacade.h"
#include "foundation/contracts/platform/ZombieNestAnalyticsData.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "platform/analytics/AnalyticsSenderService.h"
#include "platform/analytics/EquipmentRecords.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerHarvesting.h"
#include "player/core/IPlayerCalculatorFacade.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerEquipmentService.h"
#include "player/core/IPlayerProviderService.h"

namespace game {
namespace {

analytics::ResourceInfoList ToResourceInfos(const AnalyticsResources& resources) {
    std::vector<ResourceInfo> infos;
    for (const auto& [key, amount] : resources) {
        infos.emplace_back(key, amount, true);
    }
    return infos;
}

// Copies the pieces in order, duplicates included. The worn flag becomes 1 or 0 because the record
// holds a number there.
analytics::EquipmentRecords ToRecords(const std::vector<EquipmentAnalyticsData>& pieces) {
    std::vector<analytics::EquipmentRecord> records;
    for (const EquipmentAnalyticsData& piece : pieces) {
        records.push_back(
            {piece.Name, piece.Quality, piece.Grade, piece.UpgradeLevel, piece.IsEquipped ? 1 : 0});
    }
    return records;
}

// Single-piece counterpart of ToRecords with the same field mapping. An absent piece stays absent
// instead of turning into a record with blank fields, so the two cases remain distinct in the
// event.
std::optional<analytics::EquipmentRecord> ToRecord(
    const std::optional<EquipmentAnalyticsData>& piece) {
    if (!piece) {
        return std::nullopt;
    }
    return analytics::EquipmentRecord{piece->Name, piece->Quality, piece->Grade,
                                      piece->UpgradeLevel, piece->IsEquipped ? 1 : 0};
}

// Writes one reward by hand so that optional fields can be left out altogether. A holder with
// count 5 and key "gem" and nothing else gives just those two members, while count is written even
// when it is 0.
engine::JsonValue ToJson(const RewardHolderAnalyticsData& holder) {
    using engine::JsonValue;
    JsonValue item = JsonValue::MakeObject();
    item.Set("count", JsonValue::Integer(holder.count));
    // Captures item by reference, so each call adds to the object being built. It has to be used
    // before item is returned.
    auto text = [&item](const char* name, const std::optional<std::string>& value) {
        if (value) {
            item.Set(name, JsonValue::String(*value));
        }
    };
    text("key", holder.key);
    if (holder.seconds) {
        item.Set("seconds", JsonValue::Integer(*holder.seconds));
    }
    text("prefered", holder.prefered);
    if (holder.itemType) {
        item.Set("itemType", JsonValue::Integer(*holder.itemType));
    }
    text("qualityGrade", holder.qualityGrade);
    text("config", holder.config);
    return item;
}

// A template so that the started, failed and completed nest records can share it; a record only
// needs members with these names.
template <typename Record>
void FillNest(Record& record, const ZombieNestStartedData& data) {
    record.Seed = data.Seed;
    record.Level = data.Level;
    record.PlayerCombatPower = data.PlayerCombatPower;
    record.RequiredCombatPower = data.RequiredCombatPower;
    record.ToolLevel = data.ToolLevel;
}

// Extends FillNest with what was gathered during the nest. SendZombieNestCompleted uses it as
// well, so a field added here shows up in both the failed and the completed event.
template <typename Record>
void FillNestFailed(Record& record, const ZombieNestFailedData& data) {
    FillNest(record, data);
    record.CollectedMutagen = data.CollectedMutagen;
    record.CollectedResources = ToResourceInfos(data.CollectedResources);
    record.EquippedWeapon = ToRecord(data.EquippedWeapon);
}

}  // namespace

void AnalyticsSenderService::FillRunner(analytics::BaseExpeditionAnalyticsData& record) {
    record.combatPower = playerCalculatorFacade_.GetTotalCombatPower();
    record.health = playerCalculatorFacade_.GetTotalHealth();
}

// Reads the count from the saved unfinished expedition. Without save data, or once the save holds
// no unfinished expedition, the answer is 0, so call it before that entry is cleared.
int AnalyticsSenderService::RevivesAmount() {
    const auto expeditions = saveDataService_.LoadData<ExpeditionsSaveData>();
    return expeditions != nullptr && expeditions->unfinishedExpeditionData
               ? expeditions->unfinishedExpeditionData->revivesAmount
               : 0;
}

// Prices every revive at the same configured cost: 3 revives at a cost of 10 report 30. It uses
// the price in force now, not the one in force when the revive was made.
int AnalyticsSenderService::GemsSpentOnRevives(int revives) {
    return revives * configsService_.RemoteGameConfig().combatBalance.reviveGemCost;
}

void AnalyticsSenderService::SendExpeditionStart(const ExpeditionLevelSaveData& level,
                                                 const Equipment* weapon) {
    analytics::ExpeditionStartedAnalyticsData record;
    FillRunner(record);
    // The weapon passed in is the one taken on the run, so the worn check simply answers true.
    record.equippedWeapon = analytics::ToRecord(weapon, [](const Equipment&) { return true; });
    record.zoneName = EnumText(level.zoneName);
    // The saved index starts at 0 and the event counts from 1: index 0 is reported as level 1. The
    // seed lookup below needs the raw index, so the shift must not be applied to it.
    record.level = level.levelIndex + 1;
    record.seed = zonesFacade_.GetSeedFor(level.zoneName, level.levelIndex, level.attemptsCount);
    PlayerBehaviour* player = playerCore_.PlayerProvider().GetPlayer();
    // With no player object, or a player without the harvesting plugin, currentToolLevel keeps the
    // record's default and the event is still sent.
    if (const auto* harvesting =
            player != nullptr ? player->GetPlugin<PlayerHarvesting>() : nullptr) {
        record.currentToolLevel = harvesting->CurrentWeaponLevel();
    }
    SendCustomEvent("match_start", engine::ToJson(record, engine::WriteMode::Full));
}

// Common part of the completed and failed events. The failed record derives from the completed
// one, which lets it be filled through this reference.
void AnalyticsSenderService::FillCompleted(analytics::ExpeditionCompletedAnalyticsData& record,
                                           const ExpeditionCompletedData& data) {
    FillRunner(record);
    // Asks for the weapon worn at the end of the run, whereas SendExpeditionStart reports the one
    // handed to it.
    record.equippedWeapon = analytics::ToRecord(playerCore_.Equipment().GetEquippedWeapon(),
                                                [](const Equipment&) { return true; });
    record.zoneName = data.ZoneName;
    // Copied as it is, without the +1 that SendExpeditionStart applies to its index.
    record.level = data.ExpeditionLevel;
    record.seed = data.Seed;
    record.collectedResources = ToResourceInfos(data.CollectedResources);
    record.collectedEquipment = ToRecords(data.CollectedEquipment);
    record.revivesAmount = RevivesAmount();
    // Needs revivesAmount to be filled first; swapping these two lines would price the record's
    // default count.
    record.gemsSpentOnRevives = GemsSpentOnRevives(record.revivesAmount);
}

void AnalyticsSenderService::SendExpeditionCompleted(const ExpeditionCompletedData& data) {
    analytics::ExpeditionCompletedAnalyticsData record;
    FillCompleted(record, data);
    SendCustomEvent("match_complete", engine::ToJson(record, engine::WriteMode::Full));
}

void AnalyticsSenderService::SendExpeditionFailed(const ExpeditionFailedData& data) {
    analytics::ExpeditionFailedAnalyticsData record;
    FillCompleted(record, data);
    // Objective progress goes on top of the shared fields: the kills required, made and left are
    // three separate inputs, and none is computed here from the others.
    record.enemyKillsCountRequirement = data.KillEnemiesObjectiveAmount;
    record.killedEnemies = data.KilledEnemies;
    record.killsLeft = data.KillEnemiesLeft;
    record.openEquipmentChestsCountRequirement = data.OpenEquipmentChestsObjectiveAmount;
    record.openedEquipmentChests = data.OpenedEquipmentChestsCount;
    record.itemsToCollect = data.ItemsToCollectObjective;
    record.collectedUniqueItemsIds = data.CollectedUniqueItemsIds;
    SendCustomEvent("match_fail", engine::ToJson(record, engine::WriteMode::Full));
}

void AnalyticsSenderService::SendBossFightStarted(const BossFightStartedData& data) {
    // Values are matched by position, so their order must follow the record's declaration.
    const analytics::BossFightStartedRecord record{data.ZoneName, data.BossName, data.Difficulty,
                                                   data.KillsCount};
    SendCustomEvent("boss_fight_start", engine::ToJson(record, engine::WriteMode::Full));
}

void AnalyticsSenderService::SendBossFightFinished(const BossFightFinishedData& data) {
    analytics::BossFightFinishedAnalyticsData record;
    record.zoneName = EnumText(data.ZoneName);
    record.bossName = EnumText(data.BossName);
    record.difficulty = data.Difficulty;
    record.killsCount = data.KillsCount;
    // Boss fights take their revives from the same saved expedition as normal runs.
    record.revivesAmount = RevivesAmount();
    record.gemsSpentOnRevives = GemsSpentOnRevives(record.revivesAmount);
    record.bossKilled = data.BossKilled;
    record.collectedResources = ToResourceInfos(data.CollectedResources);
    // Gathers pointers to the pieces inside data instead of copying them. They are used only until
    // the records are built below.
    std::vector<const Equipment*> pieces;
    for (const Equipment& piece : data.CollectedEquipments) {
        pieces.push_back(&piece);
    }
    record.collectedEquipment = analytics::ToRecords(&pieces, {});
    SendCustomEvent("boss_fight_finish", engine::ToJson(record, engine::WriteMode::Full));
}

void AnalyticsSenderService::SendZombieNestStarted(const ZombieNestStartedData& data) {
    analytics::ZombieNestStartedRecord record;
    FillNest(record, data);
    record.equippedWeapon = ToRecord(data.EquippedWeapon);
    SendCustomEvent("zombie_nests_started", engine::ToJson(record, engine::WriteMode::Full));
}

void AnalyticsSenderService::SendZombieNestFailed(const ZombieNestFailedData& data) {
    analytics::ZombieNestFailedRecord record;
    FillNestFailed(record, data);
    SendCustomEvent("zombie_nests_failed", engine::ToJson(record, engine::WriteMode::Full));
}

void AnalyticsSenderService::SendZombieNestCompleted(const ZombieNestCompletedData& data) {
    analytics::ZombieNestCompletedRecord record;
    FillNestFailed(record, data);
    // Nest revives come with the request, not from the saved expedition, and no gem cost is
    // reported for them.
    record.RevivesAmount = data.Revives;
    record.FullPiggyBanksAmount = data.FullPiggyBanks;
    record.LastPiggyBankProgress = data.LastPiggyBankProgress;
    SendCustomEvent("zombie_nests_completed", engine::ToJson(record, engine::WriteMode::Full));
}

void AnalyticsSenderService::SendRaceEventJoined(const RaceEventJoinedData& data) {
    // Positional as well: two neighbouring values of the same type could be swapped here without
    // an error.
    const analytics::RaceJoinedRecord record{data.IterationStart, data.JoinClosed,
                                             data.NextIteration, data.ToolLevel};
    SendCustomEvent("race_joined", engine::ToJson(record, engine::WriteMode::Full));
}

void AnalyticsSenderService::SendRaceEventRewardsClaim(const RaceEventFinishedData& data) {
    analytics::RaceFinishedRecord record;
    record.IterationStart = data.IterationStart;
    record.JoinClosed = data.JoinClosed;
    record.NextIteration = data.NextIteration;
    record.ToolLevel = data.ToolLevel;
    record.UserPlace = data.UserPlace;
    record.UserTotalResources = data.UserTotalResources;
    record.Bot1TotalResources = data.Bot1TotalResources;
    record.Bot2TotalResources = data.Bot2TotalResources;
    record.Bot3TotalResources = data.Bot3TotalResources;
    // Each holder is written with the fields of its kind only.
    engine::JsonValue json = engine::ToJsonValue(record, engine::WriteMode::Full);
    // Rewards are attached to the JSON tree, since their members vary from holder to holder. The
    // record must be turned into a tree first and into text only after Set. An empty reward list
    // still produces an empty "Rewards" array.
    engine::JsonValue rewards = engine::JsonValue::MakeArray();
    for (const RewardHolderAnalyticsData& holder : data.Rewards) {
        rewards.Append(ToJson(holder));
    }
    json.Set("Rewards", std::move(rewards));
    SendCustomEvent("race_finished", engine::WriteJson(json));
}

void AnalyticsSenderService::SendRaceEventOfferShown(const RaceEventOfferShownData& data) {
    const analytics::RaceOfferShownRecord record{data.Name, data.Duration};
    SendCustomEvent("offer_popup", engine::ToJson(record, engine::WriteMode::Full));
}

}  // namespace game
