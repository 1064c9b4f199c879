/*
 * Defines the events through which analytics requests reach the senders that turn them into
 * outgoing records. Each accessor returns a reference to an event, so a sender subscribes to the
 * implementer's own event object, usually in its constructor as the resource and equipment state
 * senders do. Some events carry their data, while others only signal that a sender should read the
 * state itself.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/balance/ResourceData.h"
#include "engine/core/Event.h"
#include "foundation/contracts/platform/IAnalyticsService.h"

namespace game {

// The hub's request events, one per Send of IAnalyticsService with the Send's arguments; only
// the analytics senders subscribe to them.
class IAnalyticsRequests {
public:
    virtual ~IAnalyticsRequests() = default;

    virtual engine::Event<const ItemUpgradedData&>& OnItemUpgradedRequest() = 0;
    // An event with no arguments carries no snapshot: whoever handles it has to fetch what it
    // reports.
    virtual engine::Event<>& OnPlayerStateChangedRequest() = 0;
    virtual engine::Event<>& OnLoginRequest() = 0;
    virtual engine::Event<>& OnLogoutRequest() = 0;
    virtual engine::Event<const TrinketUpgradeAnalyticsData&>& OnTrinketUpgradedRequest() = 0;
    virtual engine::Event<const CharmUpgradeAnalyticsData&>& OnCharmUpgradedRequest() = 0;
    // The string_view borrows its text, so a handler that needs it after the call must copy it.
    virtual engine::Event<const std::string&, std::string_view, int>&
    OnChallengeCompletedRequest() = 0;
    virtual engine::Event<>& OnBuildNumberRequest() = 0;
    virtual engine::Event<int, std::string_view, const std::vector<ResourceData>&>&
    OnProgressSpeedUpRequest() = 0;
    virtual engine::Event<const std::string&, const AnalyticsResources&>&
    OnObjectiveCompletedRequest() = 0;
    virtual engine::Event<const EquipmentLevelDownData&>& OnEquipmentLevelDownRequest() = 0;
    virtual engine::Event<const EquipmentDowngradeData&>& OnEquipmentDowngradeRequest() = 0;
    virtual engine::Event<const EquipmentUpgradeData&>& OnEquipmentUpgradeRequest() = 0;
    // The first piece is a reference and must exist; the entries of the list are pointers, and a
    // conversion such as analytics::ToRecords skips null ones.
    virtual engine::Event<const Equipment&, const std::vector<const Equipment*>&>&
    OnEquipmentMergedRequest() = 0;
    virtual engine::Event<const TradeClaimedData&>& OnTradeClaimedRequest() = 0;
    virtual engine::Event<>& OnGameLoadTimeRequest() = 0;
    // ResourceStateAnalyticsService answers this one with a delayed send, reading the inventory
    // only when the delay is over.
    virtual engine::Event<>& OnResourceStateRequest() = 0;
    // EquipmentStateAnalyticsService subscribes here and works the same way for the inventory's
    // items.
    virtual engine::Event<>& OnEquipmentStateChangedRequest() = 0;
    virtual engine::Event<const TradeStartedData&>& OnTradeStartedRequest() = 0;
    virtual engine::Event<std::string_view, int>& OnTimerStartedRequest() = 0;
    // The three ints are told apart by position only, so the compiler will not catch two of them
    // being swapped.
    virtual engine::Event<int, int, int, const AnalyticsResources&>& OnTruckUpgradedRequest() = 0;
    // The equipment is a pointer, so a handler has to allow for null; the pointer overload of
    // analytics::ToRecord turns that into none.
    virtual engine::Event<const ExpeditionLevelSaveData&, const Equipment*>&
    OnExpeditionStartRequest() = 0;
    virtual engine::Event<const ExpeditionCompletedData&>& OnExpeditionCompletedRequest() = 0;
    virtual engine::Event<const ExpeditionFailedData&>& OnExpeditionFailedRequest() = 0;
    // The int is a step id, such as 23 for IntroductionSteps::GATES_DESTROYED.
    virtual engine::Event<int>& OnIntroductionStepRequest() = 0;
    virtual engine::Event<MapType, const std::vector<BuildingBehaviour*>&, int>&
    OnChunkUnlockRequest() = 0;
    virtual engine::Event<ResourceType>& OnToolDamageIncreasedRequest() = 0;
    virtual engine::Event<const ResourceMovementData&>& OnResourceMovementRequest() = 0;
    virtual engine::Event<const EquipmentResourceMovementData&>& OnEquipmentMovementRequest() = 0;
    virtual engine::Event<const CrateOpenData&>& OnCrateOpenRequest() = 0;
    virtual engine::Event<const RaceEventJoinedData&>& OnRaceEventJoinedRequest() = 0;
    virtual engine::Event<const RaceEventFinishedData&>& OnRaceEventRewardsClaimRequest() = 0;
    virtual engine::Event<const RaceEventOfferShownData&>& OnRaceEventOfferShownRequest() = 0;
    virtual engine::Event<const BossFightStartedData&>& OnBossFightStartedRequest() = 0;
    virtual engine::Event<const BossFightFinishedData&>& OnBossFightFinishedRequest() = 0;
    virtual engine::Event<const std::string&>& OnSkinClaimedRequest() = 0;
    virtual engine::Event<>& OnSkinsOfferClickedRequest() = 0;
    virtual engine::Event<const ZombieNestStartedData&>& OnZombieNestStartedRequest() = 0;
    virtual engine::Event<const ZombieNestFailedData&>& OnZombieNestFailedRequest() = 0;
    virtual engine::Event<const ZombieNestCompletedData&>& OnZombieNestCompletedRequest() = 0;
};

}  // namespace game
