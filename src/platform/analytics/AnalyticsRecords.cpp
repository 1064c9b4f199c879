/*
 * Tells the schema which members of each event record belong to the event, with one static
 * function per type. A record that extends another starts with a Base call, so shared fields are
 * described once and reach it through the chain, while a record without that call carries just the
 * members it lists. The macro is handed the member's name and no separate key, so the spelling of
 * the member decides the spelling of the key. Nothing here computes or checks a value: a record
 * goes out as its sender filled it.
 */
#include "platform/analytics/AnalyticsRecords.h"

#include "engine/schema/MemberField.h"

namespace game::analytics {

// Other records reach this through their Base call, so a member added here appears in each event
// whose chain ends at this type. SkinClaimedRecord and the nest and race records have no such
// chain and stay as they are.
void BaseAnalyticsData::Describe(engine::Schema<BaseAnalyticsData>& schema) {
    CONFIG_MEMBER(schema, BaseAnalyticsData, gameMode);
    CONFIG_MEMBER(schema, BaseAnalyticsData, message);
}

// This is the shape of a nested object, used for equipment lists and for single weapons alike. A
// change here alters the player state, expedition, boss fight, nest, merge and equipment state
// events together.
void EquipmentRecord::Describe(engine::Schema<EquipmentRecord>& schema) {
    CONFIG_MEMBER(schema, EquipmentRecord, Name);
    CONFIG_MEMBER(schema, EquipmentRecord, Quality);
    CONFIG_MEMBER(schema, EquipmentRecord, Grade);
    CONFIG_MEMBER(schema, EquipmentRecord, UpgradeLevel);
    // The member is an int, so the schema sees a number here, unlike bossKilled and IsMaxUp, which
    // are bool.
    CONFIG_MEMBER(schema, EquipmentRecord, IsEquipped);
}

void AuthenticateAnalyticsData::Describe(engine::Schema<AuthenticateAnalyticsData>& schema) {
    // A Describe in a derived type hides the one in its base, so inherited members come in through
    // this call alone. Without it the code still compiles, but the event would carry GameId and
    // lose gameMode and message.
    schema.Base<BaseAnalyticsData>();
    CONFIG_MEMBER(schema, AuthenticateAnalyticsData, GameId);
}

// The numbers are a snapshot that the sender has to take itself. A member added to the struct but
// not listed here stays out of the event without any compile error.
void PlayerStateAnalyticsData::Describe(engine::Schema<PlayerStateAnalyticsData>& schema) {
    schema.Base<BaseAnalyticsData>();
    CONFIG_MEMBER(schema, PlayerStateAnalyticsData, combatPower);
    CONFIG_MEMBER(schema, PlayerStateAnalyticsData, health);
    CONFIG_MEMBER(schema, PlayerStateAnalyticsData, attack);
    CONFIG_MEMBER(schema, PlayerStateAnalyticsData, toolLevel);
    CONFIG_MEMBER(schema, PlayerStateAnalyticsData, toolDamage);
    CONFIG_MEMBER(schema, PlayerStateAnalyticsData, scavengersLevel);
    CONFIG_MEMBER(schema, PlayerStateAnalyticsData, equippedSkin);
    CONFIG_MEMBER(schema, PlayerStateAnalyticsData, equipment);
}

void ItemUpgradedAnalyticsData::Describe(engine::Schema<ItemUpgradedAnalyticsData>& schema) {
    schema.Base<BaseAnalyticsData>();
    CONFIG_MEMBER(schema, ItemUpgradedAnalyticsData, zoneName);
    CONFIG_MEMBER(schema, ItemUpgradedAnalyticsData, itemName);
    CONFIG_MEMBER(schema, ItemUpgradedAnalyticsData, itemUpgradedType);
    CONFIG_MEMBER(schema, ItemUpgradedAnalyticsData, previousLevel);
    CONFIG_MEMBER(schema, ItemUpgradedAnalyticsData, nextLevel);
    // The elements are ResourceInfo, while SpentResources in the speed-up, trinket and charm
    // events holds ResourceData. A list built by ToResourceDataList therefore does not fit here.
    CONFIG_MEMBER(schema, ItemUpgradedAnalyticsData, spentResources);
    CONFIG_MEMBER(schema, ItemUpgradedAnalyticsData, previousDamage);
    CONFIG_MEMBER(schema, ItemUpgradedAnalyticsData, nextDamage);
    CONFIG_MEMBER(schema, ItemUpgradedAnalyticsData, actionType);
}

// The tool level is named harvestingToolLevel here, toolLevel in the player state and
// currentToolLevel at an expedition start, so these are three separate keys.
void ChunkUnlockedAnalyticsData::Describe(engine::Schema<ChunkUnlockedAnalyticsData>& schema) {
    schema.Base<BaseAnalyticsData>();
    CONFIG_MEMBER(schema, ChunkUnlockedAnalyticsData, zoneName);
    CONFIG_MEMBER(schema, ChunkUnlockedAnalyticsData, buildingNames);
    CONFIG_MEMBER(schema, ChunkUnlockedAnalyticsData, harvestingToolLevel);
}

void ObjectiveCompletedAnalyticsData::Describe(
    engine::Schema<ObjectiveCompletedAnalyticsData>& schema) {
    schema.Base<BaseAnalyticsData>();
    // ZoneName with a capital is a different key from the zoneName of the item and chunk events
    // above. Changing one to match the other would rename a field in the event.
    CONFIG_MEMBER(schema, ObjectiveCompletedAnalyticsData, ZoneName);
    CONFIG_MEMBER(schema, ObjectiveCompletedAnalyticsData, ObjectiveName);
    CONFIG_MEMBER(schema, ObjectiveCompletedAnalyticsData, Requirements);
}

// Time and ProcessName are also in the timer start event, but the two types share nothing beyond
// the base, so a change to these fields has to be made in both places.
void ProgressSpeedUpAnalyticsData::Describe(engine::Schema<ProgressSpeedUpAnalyticsData>& schema) {
    schema.Base<BaseAnalyticsData>();
    CONFIG_MEMBER(schema, ProgressSpeedUpAnalyticsData, ZoneName);
    CONFIG_MEMBER(schema, ProgressSpeedUpAnalyticsData, SpentResources);
    CONFIG_MEMBER(schema, ProgressSpeedUpAnalyticsData, ProcessName);
    CONFIG_MEMBER(schema, ProgressSpeedUpAnalyticsData, Time);
}

// Holds the fields of the speed-up event without SpentResources.
void TimerStartedAnalyticsData::Describe(engine::Schema<TimerStartedAnalyticsData>& schema) {
    schema.Base<BaseAnalyticsData>();
    CONFIG_MEMBER(schema, TimerStartedAnalyticsData, ZoneName);
    CONFIG_MEMBER(schema, TimerStartedAnalyticsData, ProcessName);
    CONFIG_MEMBER(schema, TimerStartedAnalyticsData, Time);
}

// One schema serves both trade events, so a field added for one of them appears in the other too,
// and the record by itself does not tell which of the two it is.
void TradeAnalyticsRecord::Describe(engine::Schema<TradeAnalyticsRecord>& schema) {
    schema.Base<BaseAnalyticsData>();
    CONFIG_MEMBER(schema, TradeAnalyticsRecord, ZoneName);
    CONFIG_MEMBER(schema, TradeAnalyticsRecord, Name);
    CONFIG_MEMBER(schema, TradeAnalyticsRecord, RewardAmount);
    CONFIG_MEMBER(schema, TradeAnalyticsRecord, Requirements);
    CONFIG_MEMBER(schema, TradeAnalyticsRecord, TraderType);
}

void TruckUpgradedAnalyticsData::Describe(engine::Schema<TruckUpgradedAnalyticsData>& schema) {
    schema.Base<BaseAnalyticsData>();
    // Level, gained and total XP are three independent numbers. TotalXp is not summed from
    // GainedXp here, so the sender must keep them consistent.
    CONFIG_MEMBER(schema, TruckUpgradedAnalyticsData, TruckLevel);
    CONFIG_MEMBER(schema, TruckUpgradedAnalyticsData, GainedXp);
    CONFIG_MEMBER(schema, TruckUpgradedAnalyticsData, TotalXp);
    CONFIG_MEMBER(schema, TruckUpgradedAnalyticsData, Resources);
}

void ToolDamageIncreasedAnalyticsData::Describe(
    engine::Schema<ToolDamageIncreasedAnalyticsData>& schema) {
    schema.Base<BaseAnalyticsData>();
    CONFIG_MEMBER(schema, ToolDamageIncreasedAnalyticsData, ZoneName);
    // A single string, not a list as in the SpentResources members, so it has room for one text
    // and no amount beside it.
    CONFIG_MEMBER(schema, ToolDamageIncreasedAnalyticsData, SpentResource);
}

void MissionCompletedAnalyticsData::Describe(
    engine::Schema<MissionCompletedAnalyticsData>& schema) {
    schema.Base<BaseAnalyticsData>();
    CONFIG_MEMBER(schema, MissionCompletedAnalyticsData, ZoneName);
    CONFIG_MEMBER(schema, MissionCompletedAnalyticsData, Name);
    // Type is text here, as it is in the trinket and charm events. The crate event spells the same
    // word as lower case type, which makes it another key.
    CONFIG_MEMBER(schema, MissionCompletedAnalyticsData, Type);
    CONFIG_MEMBER(schema, MissionCompletedAnalyticsData, Amount);
}

void CrateAnalyticsData::Describe(engine::Schema<CrateAnalyticsData>& schema) {
    schema.Base<BaseAnalyticsData>();
    // type and openedWith are strings, so enumeration values have to be turned into names before
    // the record is filled.
    CONFIG_MEMBER(schema, CrateAnalyticsData, type);
    CONFIG_MEMBER(schema, CrateAnalyticsData, openedWith);
    // An amount alone: the record has no member that says which resource was spent, other than
    // what openedWith tells.
    CONFIG_MEMBER(schema, CrateAnalyticsData, spentResourcesAmount);
    CONFIG_MEMBER(schema, CrateAnalyticsData, openedCratesAmount);
}

// With no Base call the event has SkinName as its sole field, without gameMode or message.
void SkinClaimedRecord::Describe(engine::Schema<SkinClaimedRecord>& schema) {
    CONFIG_MEMBER(schema, SkinClaimedRecord, SkinName);
}

// The middle link of the expedition chain: it passes on the base pair and adds three members for
// the start, completion and failure events.
void BaseExpeditionAnalyticsData::Describe(engine::Schema<BaseExpeditionAnalyticsData>& schema) {
    schema.Base<BaseAnalyticsData>();
    CONFIG_MEMBER(schema, BaseExpeditionAnalyticsData, combatPower);
    CONFIG_MEMBER(schema, BaseExpeditionAnalyticsData, health);
    CONFIG_MEMBER(schema, BaseExpeditionAnalyticsData, equippedWeapon);
}

void ExpeditionStartedAnalyticsData::Describe(
    engine::Schema<ExpeditionStartedAnalyticsData>& schema) {
    // Names the direct parent, whose own description brings in BaseAnalyticsData. Naming
    // BaseAnalyticsData here instead would drop combatPower, health and equippedWeapon from the
    // event.
    schema.Base<BaseExpeditionAnalyticsData>();
    CONFIG_MEMBER(schema, ExpeditionStartedAnalyticsData, zoneName);
    CONFIG_MEMBER(schema, ExpeditionStartedAnalyticsData, level);
    CONFIG_MEMBER(schema, ExpeditionStartedAnalyticsData, seed);
    CONFIG_MEMBER(schema, ExpeditionStartedAnalyticsData, currentToolLevel);
}

// zoneName, level and seed are declared again here and not shared with the start record, so
// renaming one of them in a single place would make the keys of start and completion differ.
void ExpeditionCompletedAnalyticsData::Describe(
    engine::Schema<ExpeditionCompletedAnalyticsData>& schema) {
    schema.Base<BaseExpeditionAnalyticsData>();
    CONFIG_MEMBER(schema, ExpeditionCompletedAnalyticsData, zoneName);
    CONFIG_MEMBER(schema, ExpeditionCompletedAnalyticsData, level);
    CONFIG_MEMBER(schema, ExpeditionCompletedAnalyticsData, seed);
    CONFIG_MEMBER(schema, ExpeditionCompletedAnalyticsData, collectedResources);
    CONFIG_MEMBER(schema, ExpeditionCompletedAnalyticsData, collectedEquipment);
    CONFIG_MEMBER(schema, ExpeditionCompletedAnalyticsData, revivesAmount);
    CONFIG_MEMBER(schema, ExpeditionCompletedAnalyticsData, gemsSpentOnRevives);
}

void ExpeditionFailedAnalyticsData::Describe(
    engine::Schema<ExpeditionFailedAnalyticsData>& schema) {
    // The failure extends the completion, so it carries 19 fields: 7 of its own, 7 from the
    // completion, 3 from the expedition base and 2 from the common base.
    schema.Base<ExpeditionCompletedAnalyticsData>();
    CONFIG_MEMBER(schema, ExpeditionFailedAnalyticsData, enemyKillsCountRequirement);
    CONFIG_MEMBER(schema, ExpeditionFailedAnalyticsData, killedEnemies);
    // Sent as stored. For a requirement of 10 with 7 killed, the sender has to put 3 here, since
    // nothing derives it.
    CONFIG_MEMBER(schema, ExpeditionFailedAnalyticsData, killsLeft);
    CONFIG_MEMBER(schema, ExpeditionFailedAnalyticsData, openEquipmentChestsCountRequirement);
    CONFIG_MEMBER(schema, ExpeditionFailedAnalyticsData, openedEquipmentChests);
    CONFIG_MEMBER(schema, ExpeditionFailedAnalyticsData, itemsToCollect);
    CONFIG_MEMBER(schema, ExpeditionFailedAnalyticsData, collectedUniqueItemsIds);
}

// The start uses ZoneName, BossName, Difficulty and KillsCount, while the finish uses the same
// words with a lower case first letter. Code that pairs the two events has to match different
// keys.
void BossFightStartedRecord::Describe(engine::Schema<BossFightStartedRecord>& schema) {
    CONFIG_MEMBER(schema, BossFightStartedRecord, ZoneName);
    CONFIG_MEMBER(schema, BossFightStartedRecord, BossName);
    CONFIG_MEMBER(schema, BossFightStartedRecord, Difficulty);
    CONFIG_MEMBER(schema, BossFightStartedRecord, KillsCount);
}

void BossFightFinishedAnalyticsData::Describe(
    engine::Schema<BossFightFinishedAnalyticsData>& schema) {
    // Unlike the start of the fight, the finish includes gameMode and message.
    schema.Base<BaseAnalyticsData>();
    CONFIG_MEMBER(schema, BossFightFinishedAnalyticsData, zoneName);
    CONFIG_MEMBER(schema, BossFightFinishedAnalyticsData, bossName);
    CONFIG_MEMBER(schema, BossFightFinishedAnalyticsData, difficulty);
    CONFIG_MEMBER(schema, BossFightFinishedAnalyticsData, killsCount);
    CONFIG_MEMBER(schema, BossFightFinishedAnalyticsData, revivesAmount);
    CONFIG_MEMBER(schema, BossFightFinishedAnalyticsData, gemsSpentOnRevives);
    CONFIG_MEMBER(schema, BossFightFinishedAnalyticsData, bossKilled);
    CONFIG_MEMBER(schema, BossFightFinishedAnalyticsData, collectedResources);
    CONFIG_MEMBER(schema, BossFightFinishedAnalyticsData, collectedEquipment);
}

// The weapon is the one lower case key in this record. It is a member of its own, not shared with
// the failure record, so the two spellings can live side by side.
void ZombieNestStartedRecord::Describe(engine::Schema<ZombieNestStartedRecord>& schema) {
    CONFIG_MEMBER(schema, ZombieNestStartedRecord, Seed);
    CONFIG_MEMBER(schema, ZombieNestStartedRecord, Level);
    CONFIG_MEMBER(schema, ZombieNestStartedRecord, PlayerCombatPower);
    CONFIG_MEMBER(schema, ZombieNestStartedRecord, RequiredCombatPower);
    CONFIG_MEMBER(schema, ZombieNestStartedRecord, ToolLevel);
    CONFIG_MEMBER(schema, ZombieNestStartedRecord, equippedWeapon);
}

// Repeats the five number fields of the start record in place of inheriting them, because
// inheriting would bring equippedWeapon along beside EquippedWeapon.
void ZombieNestFailedRecord::Describe(engine::Schema<ZombieNestFailedRecord>& schema) {
    CONFIG_MEMBER(schema, ZombieNestFailedRecord, Seed);
    CONFIG_MEMBER(schema, ZombieNestFailedRecord, Level);
    CONFIG_MEMBER(schema, ZombieNestFailedRecord, PlayerCombatPower);
    CONFIG_MEMBER(schema, ZombieNestFailedRecord, RequiredCombatPower);
    CONFIG_MEMBER(schema, ZombieNestFailedRecord, ToolLevel);
    CONFIG_MEMBER(schema, ZombieNestFailedRecord, CollectedMutagen);
    CONFIG_MEMBER(schema, ZombieNestFailedRecord, CollectedResources);
    CONFIG_MEMBER(schema, ZombieNestFailedRecord, EquippedWeapon);
}

void ZombieNestCompletedRecord::Describe(engine::Schema<ZombieNestCompletedRecord>& schema) {
    // Here the completion extends the failure, the reverse of the expedition records. It ends up
    // with 11 fields, 8 inherited and 3 of its own, so a field added to the failure lands in the
    // completion as well.
    schema.Base<ZombieNestFailedRecord>();
    CONFIG_MEMBER(schema, ZombieNestCompletedRecord, RevivesAmount);
    CONFIG_MEMBER(schema, ZombieNestCompletedRecord, FullPiggyBanksAmount);
    CONFIG_MEMBER(schema, ZombieNestCompletedRecord, LastPiggyBankProgress);
}

void RaceJoinedRecord::Describe(engine::Schema<RaceJoinedRecord>& schema) {
    CONFIG_MEMBER(schema, RaceJoinedRecord, IterationStart);
    CONFIG_MEMBER(schema, RaceJoinedRecord, JoinClosed);
    CONFIG_MEMBER(schema, RaceJoinedRecord, NextIteration);
    CONFIG_MEMBER(schema, RaceJoinedRecord, ToolLevel);
}

void RaceFinishedRecord::Describe(engine::Schema<RaceFinishedRecord>& schema) {
    // The finish repeats the fields of the join, which gives 9 in all: 4 inherited and 5 of its
    // own. Since RaceJoinedRecord has no base, gameMode and message are absent from both.
    schema.Base<RaceJoinedRecord>();
    CONFIG_MEMBER(schema, RaceFinishedRecord, UserPlace);
    CONFIG_MEMBER(schema, RaceFinishedRecord, UserTotalResources);
    CONFIG_MEMBER(schema, RaceFinishedRecord, Bot1TotalResources);
    CONFIG_MEMBER(schema, RaceFinishedRecord, Bot2TotalResources);
    CONFIG_MEMBER(schema, RaceFinishedRecord, Bot3TotalResources);
}

void RaceOfferShownRecord::Describe(engine::Schema<RaceOfferShownRecord>& schema) {
    CONFIG_MEMBER(schema, RaceOfferShownRecord, Name);
    CONFIG_MEMBER(schema, RaceOfferShownRecord, Duration);
}

// IsMaxUp exists on the upgrade alone. The remaining fields match the downgrade record, yet the
// types are separate, so a shared change must be made twice.
void EquipmentUpgradeAnalyticsData::Describe(
    engine::Schema<EquipmentUpgradeAnalyticsData>& schema) {
    schema.Base<BaseAnalyticsData>();
    CONFIG_MEMBER(schema, EquipmentUpgradeAnalyticsData, ZoneName);
    CONFIG_MEMBER(schema, EquipmentUpgradeAnalyticsData, Name);
    CONFIG_MEMBER(schema, EquipmentUpgradeAnalyticsData, UpgradeLevel);
    CONFIG_MEMBER(schema, EquipmentUpgradeAnalyticsData, IsMaxUp);
    CONFIG_MEMBER(schema, EquipmentUpgradeAnalyticsData, Resources);
}

// Resources does not say in its name whether they were paid or returned, and nothing in the schema
// marks it either.
void EquipmentDowngradeAnalyticsData::Describe(
    engine::Schema<EquipmentDowngradeAnalyticsData>& schema) {
    schema.Base<BaseAnalyticsData>();
    CONFIG_MEMBER(schema, EquipmentDowngradeAnalyticsData, ZoneName);
    CONFIG_MEMBER(schema, EquipmentDowngradeAnalyticsData, Name);
    CONFIG_MEMBER(schema, EquipmentDowngradeAnalyticsData, UpgradeLevel);
    CONFIG_MEMBER(schema, EquipmentDowngradeAnalyticsData, Resources);
}

void EquipmentMergedAnalyticsData::Describe(engine::Schema<EquipmentMergedAnalyticsData>& schema) {
    // The type has no base, so the two common fields are listed by hand. A field added to
    // BaseAnalyticsData has to be added here too if this event should carry it.
    CONFIG_MEMBER(schema, EquipmentMergedAnalyticsData, gameMode);
    CONFIG_MEMBER(schema, EquipmentMergedAnalyticsData, message);
    CONFIG_MEMBER(schema, EquipmentMergedAnalyticsData, ZoneName);
    CONFIG_MEMBER(schema, EquipmentMergedAnalyticsData, EquipmentName);
    CONFIG_MEMBER(schema, EquipmentMergedAnalyticsData, UsedMaterials);
}

void TrinketsUpgradedAnalyticsData::Describe(
    engine::Schema<TrinketsUpgradedAnalyticsData>& schema) {
    schema.Base<BaseAnalyticsData>();
    CONFIG_MEMBER(schema, TrinketsUpgradedAnalyticsData, Type);
    // Both rarities are text, so the sender turns the numbers into names first, which
    // TrinketsRarityName does.
    CONFIG_MEMBER(schema, TrinketsUpgradedAnalyticsData, RarityBeforeEnhance);
    CONFIG_MEMBER(schema, TrinketsUpgradedAnalyticsData, RarityAfterEnhance);
    CONFIG_MEMBER(schema, TrinketsUpgradedAnalyticsData, SpentResources);
}

void CharmsUpgradedAnalyticsData::Describe(engine::Schema<CharmsUpgradedAnalyticsData>& schema) {
    schema.Base<BaseAnalyticsData>();
    CONFIG_MEMBER(schema, CharmsUpgradedAnalyticsData, Type);
    // Index and level go out as plain numbers. No offset is applied, so the event shows the same
    // numbering as the code that fills the record.
    CONFIG_MEMBER(schema, CharmsUpgradedAnalyticsData, CharmIndex);
    CONFIG_MEMBER(schema, CharmsUpgradedAnalyticsData, CharmLevel);
    CONFIG_MEMBER(schema, CharmsUpgradedAnalyticsData, SpentResources);
}

// Carries a list of resources with no sign of a change or a cause, in contrast to the events that
// list spent resources.
void ResourcesStateAnalyticsData::Describe(engine::Schema<ResourcesStateAnalyticsData>& schema) {
    schema.Base<BaseAnalyticsData>();
    CONFIG_MEMBER(schema, ResourcesStateAnalyticsData, ZoneName);
    CONFIG_MEMBER(schema, ResourcesStateAnalyticsData, Resources);
}

void EquipmentStateAnalyticsData::Describe(engine::Schema<EquipmentStateAnalyticsData>& schema) {
    schema.Base<BaseAnalyticsData>();
    CONFIG_MEMBER(schema, EquipmentStateAnalyticsData, ZoneName);
    // Uses the same element type as the player state event, but under the key Equipment where that
    // one has equipment.
    CONFIG_MEMBER(schema, EquipmentStateAnalyticsData, Equipment);
}

}  // namespace game::analytics
