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
#include "foundation/contracts/platform/RaceEventAnalyticsData.h"
#include "foundation/contracts/platform/ResourceMovementData.h"
#include "foundation/contracts/platform/TradeAnalyticsData.h"
#include "foundation/contracts/platform/TrinketAnalyticsData.h"
#include "foundation/contracts/world/MapType.h"

namespace game {

class BuildingBehaviour;
struct BossFightFinishedData;
struct BossFightStartedData;
struct ExpeditionLevelSaveData;
struct ResourceData;
struct ZombieNestCompletedData;
struct ZombieNestFailedData;
struct ZombieNestStartedData;

// Resources by key with their amounts, in the caller's order.
using AnalyticsResources = std::vector<std::pair<std::string, int>>;

// The one door through which game code reports analytics; the platform subsystem's hub
// implements it. Every call is answered: a report nobody listens to is silent.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void SendItemUpgraded(const ItemUpgradedData& data) = 0;
    // The "player_state" event: combat power, health, attack and what is worn.
    virtual void SendPlayerStateChanged() = 0;
    virtual void SendLogin() = 0;
    virtual void SendLogout() = 0;
    virtual void SendTrinketUpgraded(const TrinketUpgradeAnalyticsData& data) = 0;
    virtual void SendCharmUpgraded(const CharmUpgradeAnalyticsData& data) = 0;
    // "mission_completed": a challenge claimed, by its name, its set ("Daily", "Weekly") and
    // the experience it gave; the sender adds the current map.
    virtual void SendChallengeCompleted(const std::string& challengeName,
                                        std::string_view challengeType, int experience) = 0;
    virtual void SendBuildNumber() = 0;
    // An objective done: its object's name and the resources it asked for.
    virtual void SendObjectiveCompleted(const std::string& objectiveName,
                                        const AnalyticsResources& required) = 0;
    virtual void SendEquipmentLevelDown(const EquipmentLevelDownData& data) = 0;
    virtual void SendEquipmentDowngrade(const EquipmentDowngradeData& data) = 0;
    virtual void SendEquipmentUpgrade(const EquipmentUpgradeData& data) = 0;
    // The result piece and the pieces the merge used, the target first.
    virtual void SendEquipmentMerged(const Equipment& result,
                                     const std::vector<const Equipment*>& used) = 0;
    virtual void SendTradeClaimed(const TradeClaimedData& data) = 0;
    virtual void SendGameLoadTime() = 0;
    virtual void SendResourceStateChanged() = 0;
    virtual void SendEquipmentStateChanged() = 0;
    virtual void SendTradeStarted(const TradeStartedData& data) = 0;
    // A timer the player waits on began: what runs it and for how many seconds.
    virtual void SendTimerStarted(std::string_view source, int durationSeconds) = 0;
    // A garage objective claimed: the truck level counted from 1, the gears it gave, the
    // level's gears before it and the resources it took.
    virtual void SendTruckUpgraded(int truckLevel, int gainedXp, int totalXp,
                                   const AnalyticsResources& resources) = 0;
    // A level's run began: its record and the worn weapon (null when none is worn).
    virtual void SendExpeditionStart(const ExpeditionLevelSaveData& level,
                                     const Equipment* weapon) = 0;
    // A left expedition run, completed or not.
    virtual void SendExpeditionCompleted(const ExpeditionCompletedData& data) = 0;
    virtual void SendExpeditionFailed(const ExpeditionFailedData& data) = 0;
    // A step of the introduction by its fixed id (2 after the login, 21-23 the camp's and
    // the gates' steps).
    virtual void SendIntroductionStep(int stepId) = 0;
    // "chunk_unlocked": the map, the unlocked chunk's buildings and the harvest tool's level.
    virtual void SendChunkUnlocked(MapType mapType,
                                   const std::vector<BuildingBehaviour*>& buildings,
                                   int toolLevel) = 0;
    virtual void SendToolDamageIncreased(ResourceType source) = 0;
    virtual void SendResourceMovement(const ResourceMovementData& data) = 0;
    virtual void SendResourceMovement(const EquipmentResourceMovementData& data) = 0;
    virtual void SendCrateOpen(const CrateOpenData& data) = 0;
    // A running timer skipped: the seconds skipped, what ran it and what the skip cost.
    virtual void SendProgressSpeedUp(int skippedSeconds, std::string_view source,
                                     const std::vector<ResourceData>& spentResources) = 0;
    virtual void SendRaceEventJoined(const RaceEventJoinedData& data) = 0;
    virtual void SendRaceEventRewardsClaim(const RaceEventFinishedData& data) = 0;
    virtual void SendRaceEventOfferShown(const RaceEventOfferShownData& data) = 0;
    virtual void SendBossFightStarted(const BossFightStartedData& data) = 0;
    virtual void SendBossFightFinished(const BossFightFinishedData& data) = 0;
    virtual void SendZombieNestStarted(const ZombieNestStartedData& data) = 0;
    virtual void SendZombieNestFailed(const ZombieNestFailedData& data) = 0;
    virtual void SendZombieNestCompleted(const ZombieNestCompletedData& data) = 0;
    // "skin_unlocked": a skin of the skins battle pass claimed, by its name.
    virtual void SendSkinClaimed(const std::string& skinName) = 0;
    // "skin_offer_clicked": the shop's skins offer sent the player to the skins battle pass.
    virtual void SendSkinsOfferClicked() = 0;
};

}  // namespace game
