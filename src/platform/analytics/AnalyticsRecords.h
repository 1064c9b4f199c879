/*
 * Defines plain data holders that senders fill and the schema reads through each type's static
 * Describe. Inheritance stands for shared fields: most events extend a common base, the expedition
 * events add a second layer, and the nest and race records form small families without that base.
 * Optional members separate a value that was never set from an empty one. Numbers start at 0 and
 * flags at false, so a member the sender forgets looks like a real zero in the event. Member names
 * double as event keys, so renaming one changes what is sent.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/balance/ResourceData.h"
#include "engine/schema/Schema.h"
#include "persistence/records/ResourceInfo.h"

// The event records the analytics senders write, each with every field present (nulls
// included), keys spelt as the event pipeline expects them.
namespace game::analytics {

struct BaseAnalyticsData {
    // Stays "Story" until a derived constructor or the code that fills the record replaces it.
    std::string gameMode = "Story";
    // Left unset this is a null, which is not the same as an empty text.
    std::optional<std::string> message;

    static void Describe(engine::Schema<BaseAnalyticsData>& schema);
};

// A piece of equipment inside an event; `IsEquipped` is sent as 1 or 0.
struct EquipmentRecord {
    std::string Name;
    std::string Quality;
    std::string Grade;
    int UpgradeLevel = 0;
    int IsEquipped = 0;

    // Compares all five fields, and a field added later joins the comparison by itself. Two pieces
    // that differ only in IsEquipped are therefore unequal.
    friend bool operator==(const EquipmentRecord&, const EquipmentRecord&) = default;
    static void Describe(engine::Schema<EquipmentRecord>& schema);
};

using EquipmentRecords = std::optional<std::vector<EquipmentRecord>>;
using ResourceDataList = std::optional<std::vector<ResourceData>>;
using ResourceInfoList = std::optional<std::vector<ResourceInfo>>;

struct AuthenticateAnalyticsData : BaseAnalyticsData {
    // Optional so that an authentication without an id can be told from one whose id is empty.
    std::optional<std::string> GameId;
    static void Describe(engine::Schema<AuthenticateAnalyticsData>& schema);
};

struct PlayerStateAnalyticsData : BaseAnalyticsData {
    int combatPower = 0;
    int health = 0;
    int attack = 0;
    int toolLevel = 0;
    int toolDamage = 0;
    int scavengersLevel = 0;
    std::string equippedSkin;
    // A default record holds null here. To report that nothing is equipped, as opposed to not
    // known, the sender has to assign an empty list.
    EquipmentRecords equipment;
    static void Describe(engine::Schema<PlayerStateAnalyticsData>& schema);
};

struct ItemUpgradedAnalyticsData : BaseAnalyticsData {
    std::string zoneName;
    std::string itemName;
    std::string itemUpgradedType;
    // Both levels are stored, so the size of the step can be read from the event, for example 4 to
    // 7, without assuming steps of one.
    int previousLevel = 0;
    int nextLevel = 0;
    ResourceInfoList spentResources;
    int previousDamage = 0;
    int nextDamage = 0;
    std::string actionType;
    static void Describe(engine::Schema<ItemUpgradedAnalyticsData>& schema);
};

struct ChunkUnlockedAnalyticsData : BaseAnalyticsData {
    std::string zoneName;
    // Plain names and not nested objects, with null and an empty list as distinct values.
    std::optional<std::vector<std::string>> buildingNames;
    int harvestingToolLevel = 0;
    static void Describe(engine::Schema<ChunkUnlockedAnalyticsData>& schema);
};

struct ObjectiveCompletedAnalyticsData : BaseAnalyticsData {
    std::string ZoneName;
    std::string ObjectiveName;
    // ResourceDataList is already an optional, so the result of ToResourceDataList can be assigned
    // as it is.
    ResourceDataList Requirements;
    static void Describe(engine::Schema<ObjectiveCompletedAnalyticsData>& schema);
};

struct ProgressSpeedUpAnalyticsData : BaseAnalyticsData {
    std::string ZoneName;
    ResourceDataList SpentResources;
    std::string ProcessName;
    // A plain int whose unit the type does not state, so it has to agree with the Time of the
    // timer start record.
    int Time = 0;
    static void Describe(engine::Schema<ProgressSpeedUpAnalyticsData>& schema);
};

struct TimerStartedAnalyticsData : BaseAnalyticsData {
    std::string ZoneName;
    std::string ProcessName;
    int Time = 0;
    static void Describe(engine::Schema<TimerStartedAnalyticsData>& schema);
};

// "trade_started" and "trade_claimed".
struct TradeAnalyticsRecord : BaseAnalyticsData {
    std::string ZoneName;
    std::string Name;
    // One number for the reward, while the price side is a list of resources in Requirements.
    int RewardAmount = 0;
    ResourceDataList Requirements;
    std::string TraderType;
    static void Describe(engine::Schema<TradeAnalyticsRecord>& schema);
};

struct TruckUpgradedAnalyticsData : BaseAnalyticsData {
    int TruckLevel = 0;
    int GainedXp = 0;
    int TotalXp = 0;
    ResourceDataList Resources;
    static void Describe(engine::Schema<TruckUpgradedAnalyticsData>& schema);
};

struct ToolDamageIncreasedAnalyticsData : BaseAnalyticsData {
    std::string ZoneName;
    // Text without an amount. An event that needs both has to use one of the resource list types.
    std::string SpentResource;
    static void Describe(engine::Schema<ToolDamageIncreasedAnalyticsData>& schema);
};

struct MissionCompletedAnalyticsData : BaseAnalyticsData {
    std::string ZoneName;
    std::string Name;
    std::string Type;
    int Amount = 0;
    static void Describe(engine::Schema<MissionCompletedAnalyticsData>& schema);
};

struct CrateAnalyticsData : BaseAnalyticsData {
    std::string type;
    std::string openedWith;
    int spentResourcesAmount = 0;
    // Separate from spentResourcesAmount, so opening 10 crates at once can be one record with 10
    // here.
    int openedCratesAmount = 0;
    static void Describe(engine::Schema<CrateAnalyticsData>& schema);
};

// Written as the request carries it: no base fields.
struct SkinClaimedRecord {
    std::string SkinName;
    static void Describe(engine::Schema<SkinClaimedRecord>& schema);
};

struct BaseExpeditionAnalyticsData : BaseAnalyticsData {
    // gameMode belongs to the base, so it is set in the constructor body. Declaring a second
    // gameMode here would hide the first, which would keep "Story" and still be the one the base
    // describes. Start, completion and failure records all run this constructor and begin as
    // "Expedition".
    BaseExpeditionAnalyticsData() { gameMode = "Expedition"; }
    int combatPower = 0;
    int health = 0;
    // Null when no weapon was set, in place of a record with empty names and zeros.
    std::optional<EquipmentRecord> equippedWeapon;
    static void Describe(engine::Schema<BaseExpeditionAnalyticsData>& schema);
};

struct ExpeditionStartedAnalyticsData : BaseExpeditionAnalyticsData {
    std::string zoneName;
    int level = 0;
    // Unsigned, so seeds above 2147483647 keep their value. The nest records hold theirs in a
    // signed int.
    std::uint32_t seed = 0;
    int currentToolLevel = 0;
    static void Describe(engine::Schema<ExpeditionStartedAnalyticsData>& schema);
};

struct ExpeditionCompletedAnalyticsData : BaseExpeditionAnalyticsData {
    std::string zoneName;
    int level = 0;
    std::uint32_t seed = 0;
    ResourceInfoList collectedResources;
    EquipmentRecords collectedEquipment;
    int revivesAmount = 0;
    int gemsSpentOnRevives = 0;
    static void Describe(engine::Schema<ExpeditionCompletedAnalyticsData>& schema);
};

// A failure is also a completion to the type system, so it can be passed where a completion is
// taken by reference. Copying it into a completion by value cuts off the members below.
struct ExpeditionFailedAnalyticsData : ExpeditionCompletedAnalyticsData {
    int enemyKillsCountRequirement = 0;
    int killedEnemies = 0;
    int killsLeft = 0;
    int openEquipmentChestsCountRequirement = 0;
    int openedEquipmentChests = 0;
    // Two separate lists, the wanted items and the ones found. The record does not compare them,
    // so the missing items are left to the reader of the event.
    std::optional<std::vector<std::string>> itemsToCollect;
    std::optional<std::vector<std::string>> collectedUniqueItemsIds;
    static void Describe(engine::Schema<ExpeditionFailedAnalyticsData>& schema);
};

// Written as the request carries it: no base fields.
struct BossFightStartedRecord {
    std::string ZoneName;
    std::string BossName;
    int Difficulty = 0;
    int KillsCount = 0;
    static void Describe(engine::Schema<BossFightStartedRecord>& schema);
};

// Covers both outcomes of a fight, with bossKilled telling a win from a loss. It starts as false,
// so a win has to be set explicitly.
struct BossFightFinishedAnalyticsData : BaseAnalyticsData {
    std::string zoneName;
    std::string bossName;
    int difficulty = 0;
    int killsCount = 0;
    int revivesAmount = 0;
    int gemsSpentOnRevives = 0;
    bool bossKilled = false;
    ResourceInfoList collectedResources;
    EquipmentRecords collectedEquipment;
    static void Describe(engine::Schema<BossFightFinishedAnalyticsData>& schema);
};

// The nest records as their requests carry them: the weapon is `equippedWeapon` on the start
// and `EquippedWeapon` on the failure and the completion.
struct ZombieNestStartedRecord {
    int Seed = 0;
    int Level = 0;
    int PlayerCombatPower = 0;
    int RequiredCombatPower = 0;
    int ToolLevel = 0;
    std::optional<EquipmentRecord> equippedWeapon;
    static void Describe(engine::Schema<ZombieNestStartedRecord>& schema);
};

// Has no base, so no gameMode marks these events as nest events. The record also serves as the
// base of the completion, and members added here go out with both.
struct ZombieNestFailedRecord {
    int Seed = 0;
    int Level = 0;
    int PlayerCombatPower = 0;
    int RequiredCombatPower = 0;
    int ToolLevel = 0;
    int CollectedMutagen = 0;
    ResourceInfoList CollectedResources;
    std::optional<EquipmentRecord> EquippedWeapon;
    static void Describe(engine::Schema<ZombieNestFailedRecord>& schema);
};

struct ZombieNestCompletedRecord : ZombieNestFailedRecord {
    int RevivesAmount = 0;
    int FullPiggyBanksAmount = 0;
    // Text and not a number, so the sender decides how the progress is written.
    std::string LastPiggyBankProgress;
    static void Describe(engine::Schema<ZombieNestCompletedRecord>& schema);
};

struct RaceJoinedRecord {
    // The three race times are 64-bit, so they can hold Unix seconds beyond 2038, which a 32-bit
    // int cannot.
    std::int64_t IterationStart = 0;
    std::int64_t JoinClosed = 0;
    std::int64_t NextIteration = 0;
    int ToolLevel = 0;
    static void Describe(engine::Schema<RaceJoinedRecord>& schema);
};

struct RaceFinishedRecord : RaceJoinedRecord {
    int UserPlace = 0;
    int UserTotalResources = 0;
    // The bots are fixed members, not a list, so a race with a fourth bot would need a new member
    // here and a matching line in Describe.
    int Bot1TotalResources = 0;
    int Bot2TotalResources = 0;
    int Bot3TotalResources = 0;
    static void Describe(engine::Schema<RaceFinishedRecord>& schema);
};

struct RaceOfferShownRecord {
    std::string Name;
    // 64-bit like the race times, unlike the int Time of the timer records.
    std::int64_t Duration = 0;
    static void Describe(engine::Schema<RaceOfferShownRecord>& schema);
};

struct EquipmentUpgradeAnalyticsData : BaseAnalyticsData {
    std::string ZoneName;
    std::string Name;
    int UpgradeLevel = 0;
    // Has to be set by the sender, since the record knows UpgradeLevel but not the highest level.
    bool IsMaxUp = false;
    ResourceDataList Resources;
    static void Describe(engine::Schema<EquipmentUpgradeAnalyticsData>& schema);
};

// "equipment_downgrade" and "equipment_leveldown".
struct EquipmentDowngradeAnalyticsData : BaseAnalyticsData {
    std::string ZoneName;
    std::string Name;
    int UpgradeLevel = 0;
    ResourceDataList Resources;
    static void Describe(engine::Schema<EquipmentDowngradeAnalyticsData>& schema);
};

// The engine's own style: the never-set message is an empty text, not a null.
struct EquipmentMergedAnalyticsData {
    std::string gameMode = "Story";
    // A string of its own in place of the optional in BaseAnalyticsData, which is why this type
    // repeats the common fields and does not inherit them.
    std::string message;
    std::string ZoneName;
    std::string EquipmentName;
    // Not optional either, so a merge without listed materials gives an empty list and never a
    // null.
    std::vector<EquipmentRecord> UsedMaterials;
    static void Describe(engine::Schema<EquipmentMergedAnalyticsData>& schema);
};

struct TrinketsUpgradedAnalyticsData : BaseAnalyticsData {
    std::string Type;
    // Kept as names from before and after the step, for example "Blue_1" and "Blue_2", so the
    // event can be read without the number table.
    std::string RarityBeforeEnhance;
    std::string RarityAfterEnhance;
    ResourceDataList SpentResources;
    static void Describe(engine::Schema<TrinketsUpgradedAnalyticsData>& schema);
};

struct CharmsUpgradedAnalyticsData : BaseAnalyticsData {
    std::string Type;
    int CharmIndex = 0;
    int CharmLevel = 0;
    ResourceDataList SpentResources;
    static void Describe(engine::Schema<CharmsUpgradedAnalyticsData>& schema);
};

struct ResourcesStateAnalyticsData : BaseAnalyticsData {
    std::string ZoneName;
    // Null until assigned, so an empty wallet has to be passed as an empty list.
    ResourceDataList Resources;
    static void Describe(engine::Schema<ResourcesStateAnalyticsData>& schema);
};

struct EquipmentStateAnalyticsData : BaseAnalyticsData {
    std::string ZoneName;
    // Pieces that are not worn can be listed as well, since each element carries its own
    // IsEquipped.
    EquipmentRecords Equipment;
    static void Describe(engine::Schema<EquipmentStateAnalyticsData>& schema);
};

}  // namespace game::analytics
