#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/contracts/platform/AnalyticsResourceType.h"
#include "foundation/contracts/platform/CrateOpenData.h"
#include "foundation/contracts/platform/EquipmentCraftingAnalyticsData.h"
#include "foundation/contracts/platform/ExpeditionAnalyticsData.h"
#include "foundation/contracts/platform/ItemUpgradedData.h"
#include "foundation/contracts/platform/ResourceMovementData.h"
#include "foundation/contracts/platform/TradeAnalyticsData.h"
#include "foundation/contracts/platform/TrinketAnalyticsData.h"
#include "foundation/contracts/world/MapType.h"

namespace game {

class BuildingBehaviour;
struct BossFightFinishedData;
struct BossFightStartedData;
struct ResourceData;
struct ExpeditionLevelSaveData;
struct ZombieNestCompletedData;
struct ZombieNestFailedData;
struct ZombieNestStartedData;

// The analytics hub as the scenes and the boot flow reach it; the platform subsystem implements it.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void SendResourceStateChanged() = 0;
    virtual void SendGameLoadTime() = 0;
    virtual void SendBuildNumber() = 0;
    virtual void SendLogin() = 0;
    virtual void SendResourceMovement(const ResourceMovementData& data) = 0;
    virtual void SendResourceMovement(const EquipmentResourceMovementData& data) = 0;
    virtual void SendEquipmentStateChanged() = 0;
    // The "player_state" event: combat power, health, attack and what is worn.
    virtual void SendPlayerStateChanged() = 0;
    virtual void SendToolDamageIncreased(ResourceType source) { (void)source; }
    virtual void SendTrinketUpgraded(const TrinketUpgradeAnalyticsData& data) = 0;
    virtual void SendCharmUpgraded(const CharmUpgradeAnalyticsData& data) = 0;
    // The result piece and the pieces the merge used, the target first.
    virtual void SendEquipmentMerged(const Equipment& result,
                                     const std::vector<const Equipment*>& used) = 0;
    virtual void SendEquipmentUpgrade(const EquipmentUpgradeData& data) = 0;
    virtual void SendEquipmentDowngrade(const EquipmentDowngradeData& data) = 0;
    virtual void SendEquipmentLevelDown(const EquipmentLevelDownData& data) = 0;
    // "chunk_unlocked": the map, the unlocked chunk's buildings and the harvest tool's level.
    virtual void SendChunkUnlocked(MapType mapType,
                                   const std::vector<BuildingBehaviour*>& buildings,
                                   int toolLevel) = 0;
    // A timer the player waits on began: what runs it and for how many seconds. Empty by
    // default, so senders that do not report timers need not answer.
    virtual void SendTimerStarted(std::string_view source, int durationSeconds) {
        (void)source;
        (void)durationSeconds;
    }
    virtual void SendTradeStarted(const TradeStartedData& data) { (void)data; }
    // A step of the introduction: 3 steering shown, 4 steering learnt, 5 the drive's end.
    virtual void SendIntroductionStep(int stepId) { (void)stepId; }
    virtual void SendItemUpgraded(const ItemUpgradedData& data) { (void)data; }
    // An objective done: its object's name and the resources it asked for.
    virtual void SendObjectiveCompleted(const std::string& objectiveName,
                                        const std::vector<std::pair<std::string, int>>& required) {
        (void)objectiveName;
        (void)required;
    }
    virtual void SendTradeClaimed(const TradeClaimedData& data) { (void)data; }
    // A garage objective claimed: the truck level counted from 1, the gears it gave, the
    // level's gears before it and the resources it took.
    virtual void SendTruckUpgraded(int truckLevel, int gainedXp, int totalXp,
                                   const std::vector<std::pair<std::string, int>>& resources) {
        (void)truckLevel;
        (void)gainedXp;
        (void)totalXp;
        (void)resources;
    }
    // A level's run began: its record and the worn weapon (null when none is worn).
    virtual void SendExpeditionStart(const ExpeditionLevelSaveData& level,
                                     const Equipment* weapon) {
        (void)level;
        (void)weapon;
    }
    virtual void SendBossFightStarted(const BossFightStartedData& data) { (void)data; }
    virtual void SendBossFightFinished(const BossFightFinishedData& data) { (void)data; }
    virtual void SendZombieNestStarted(const ZombieNestStartedData& data) { (void)data; }
    virtual void SendZombieNestFailed(const ZombieNestFailedData& data) { (void)data; }
    virtual void SendZombieNestCompleted(const ZombieNestCompletedData& data) { (void)data; }
    // A left expedition run, completed or not.
    virtual void SendExpeditionCompleted(const ExpeditionCompletedData& data) { (void)data; }
    virtual void SendExpeditionFailed(const ExpeditionFailedData& data) { (void)data; }
    // "skin_offer_clicked": the shop's skins offer sent the player to the skins battle pass.
    virtual void SendSkinsOfferClicked() {}
    virtual void SendCrateOpen(const CrateOpenData& data) { (void)data; }
    // "progress_speedup": a running timer shortened by these seconds, paid with these resources
    // (none for an advertisement).
    virtual void SendProgressSpeedUp(int skippedSeconds, std::string_view source,
                                     const std::vector<ResourceData>& spentResources) {
        (void)skippedSeconds;
        (void)source;
        (void)spentResources;
    }
    // "mission_completed": a challenge claimed, by its name, its set ("Daily", "Weekly") and
    // the experience it gave; the sender adds the current map.
    virtual void SendChallengeCompleted(const std::string& challengeName,
                                        std::string_view challengeType, int experience) {
        (void)challengeName;
        (void)challengeType;
        (void)experience;
    }
};

}  // namespace game
