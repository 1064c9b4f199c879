#pragma once

#include <string_view>
#include <vector>

#include "foundation/contracts/platform/EquipmentCraftingAnalyticsData.h"
#include "foundation/contracts/platform/ResourceMovementData.h"
#include "foundation/contracts/platform/TradeAnalyticsData.h"
#include "foundation/contracts/platform/TrinketAnalyticsData.h"
#include "foundation/contracts/world/MapType.h"

namespace game {

class BuildingBehaviour;
struct BossFightFinishedData;
struct BossFightStartedData;
struct ExpeditionLevelSaveData;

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
    virtual void SendTradeClaimed(const TradeClaimedData& data) { (void)data; }
    // A level's run began: its record and the worn weapon (null when none is worn).
    virtual void SendExpeditionStart(const ExpeditionLevelSaveData& level,
                                     const Equipment* weapon) {
        (void)level;
        (void)weapon;
    }
    virtual void SendBossFightStarted(const BossFightStartedData& data) { (void)data; }
    virtual void SendBossFightFinished(const BossFightFinishedData& data) { (void)data; }
};

}  // namespace game
