/*
 * Connects game code that reports something with the senders that turn reports into records, so
 * neither side needs to know the other. Game code calls a Send method, the private Raise helper
 * fires the matching event field, and the senders have attached themselves to that field
 * beforehand through its On accessor. The fields are the object's whole state: no report is queued
 * or replayed, so one raised before a sender subscribes does not reach it. Adding a request takes
 * a Send method, an accessor and a field here, the two interface entries, and the body in the
 * source file.
 */
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/Declarations.h"
#include "platform/analytics/IAnalyticsRequests.h"

namespace game {

// The analytics hub: each Send raises its request event for the senders, synchronously and in
// subscription order; without a subscriber it is silent. A subscriber's failure is logged and
// kept from the caller, so a report never aborts the change that raised it.
class AnalyticsService final : public IAnalyticsService, public IAnalyticsRequests {
public:
    using Deps = engine::Deps<>;
    using Contracts = engine::Contracts<IAnalyticsService, IAnalyticsRequests>;

    // Payloads are taken by const reference and reach the subscribers the same way, so the
    // caller's object has to stay alive and unchanged just until the call returns. A subscriber
    // that defers its work must make its own copy.
    void SendItemUpgraded(const ItemUpgradedData& data) override;
    void SendPlayerStateChanged() override;
    void SendLogin() override;
    void SendLogout() override;
    void SendTrinketUpgraded(const TrinketUpgradeAnalyticsData& data) override;
    void SendCharmUpgraded(const CharmUpgradeAnalyticsData& data) override;
    // The name is a string and the type a view, the same types as in the event, so neither is
    // copied on the way through.
    void SendChallengeCompleted(const std::string& challengeName, std::string_view challengeType,
                                int experience) override;
    void SendBuildNumber() override;
    // An empty list of spent resources is passed on like any other; the hub does not read it.
    void SendProgressSpeedUp(int skippedSeconds, std::string_view source,
                             const std::vector<ResourceData>& spentResources) override;
    void SendObjectiveCompleted(const std::string& objectiveName,
                                const AnalyticsResources& required) override;
    void SendEquipmentLevelDown(const EquipmentLevelDownData& data) override;
    void SendEquipmentDowngrade(const EquipmentDowngradeData& data) override;
    void SendEquipmentUpgrade(const EquipmentUpgradeData& data) override;
    // The result is a reference and must exist, while the used items are plain pointers in a
    // vector that stays the caller's.
    void SendEquipmentMerged(const Equipment& result,
                             const std::vector<const Equipment*>& used) override;
    void SendTradeClaimed(const TradeClaimedData& data) override;
    void SendGameLoadTime() override;
    // Together with the equipment state below, this is a request that AnalyticsSenderService has
    // no handler for; it is meant for other subscribers.
    void SendResourceStateChanged() override;
    void SendEquipmentStateChanged() override;
    void SendTradeStarted(const TradeStartedData& data) override;
    void SendTimerStarted(std::string_view source, int durationSeconds) override;
    void SendTruckUpgraded(int truckLevel, int gainedXp, int totalXp,
                           const AnalyticsResources& resources) override;
    // The level is required, being a reference; the weapon is a pointer, so the type leaves room
    // for a run without one.
    void SendExpeditionStart(const ExpeditionLevelSaveData& level,
                             const Equipment* weapon) override;
    void SendExpeditionCompleted(const ExpeditionCompletedData& data) override;
    void SendExpeditionFailed(const ExpeditionFailedData& data) override;
    void SendIntroductionStep(int stepId) override;
    // The map type and tool level are passed by value, the buildings as plain pointers whose
    // lifetime the hub does not manage.
    void SendChunkUnlocked(MapType mapType, const std::vector<BuildingBehaviour*>& buildings,
                           int toolLevel) override;
    void SendToolDamageIncreased(ResourceType source) override;
    // The two overloads feed separate events. Merging them would force subscribers to tell
    // resource and equipment movements apart themselves.
    void SendResourceMovement(const ResourceMovementData& data) override;
    void SendResourceMovement(const EquipmentResourceMovementData& data) override;
    void SendCrateOpen(const CrateOpenData& data) override;
    void SendRaceEventJoined(const RaceEventJoinedData& data) override;
    void SendRaceEventRewardsClaim(const RaceEventFinishedData& data) override;
    void SendRaceEventOfferShown(const RaceEventOfferShownData& data) override;
    void SendBossFightStarted(const BossFightStartedData& data) override;
    void SendBossFightFinished(const BossFightFinishedData& data) override;
    void SendZombieNestStarted(const ZombieNestStartedData& data) override;
    void SendZombieNestFailed(const ZombieNestFailedData& data) override;
    void SendZombieNestCompleted(const ZombieNestCompletedData& data) override;
    void SendSkinClaimed(const std::string& skinName) override;
    void SendSkinsOfferClicked() override;

    // The accessors hand out the field itself, not a copy, because a subscription made on a copy
    // would never be raised. The reference is valid as long as the hub exists.
    engine::Event<const ItemUpgradedData&>& OnItemUpgradedRequest() override {
        return onItemUpgradedRequest_;
    }
    engine::Event<>& OnPlayerStateChangedRequest() override { return onPlayerStateChangedRequest_; }
    engine::Event<>& OnLoginRequest() override { return onLoginRequest_; }
    engine::Event<>& OnLogoutRequest() override { return onLogoutRequest_; }
    engine::Event<const TrinketUpgradeAnalyticsData&>& OnTrinketUpgradedRequest() override {
        return onTrinketUpgradedRequest_;
    }
    engine::Event<const CharmUpgradeAnalyticsData&>& OnCharmUpgradedRequest() override {
        return onCharmUpgradedRequest_;
    }
    // A handler must accept the values in this order: name, type, number.
    engine::Event<const std::string&, std::string_view, int>& OnChallengeCompletedRequest()
        override {
        return onChallengeCompletedRequest_;
    }
    engine::Event<>& OnBuildNumberRequest() override { return onBuildNumberRequest_; }
    // The number comes first here and the text second, the reverse of the timer request, so a
    // handler cannot be reused between the two.
    engine::Event<int, std::string_view, const std::vector<ResourceData>&>&
    OnProgressSpeedUpRequest() override {
        return onProgressSpeedUpRequest_;
    }
    engine::Event<const std::string&, const AnalyticsResources&>& OnObjectiveCompletedRequest()
        override {
        return onObjectiveCompletedRequest_;
    }
    engine::Event<const EquipmentLevelDownData&>& OnEquipmentLevelDownRequest() override {
        return onEquipmentLevelDownRequest_;
    }
    engine::Event<const EquipmentDowngradeData&>& OnEquipmentDowngradeRequest() override {
        return onEquipmentDowngradeRequest_;
    }
    engine::Event<const EquipmentUpgradeData&>& OnEquipmentUpgradeRequest() override {
        return onEquipmentUpgradeRequest_;
    }
    // The pointers a handler receives are meant for use during the call; take what is needed from
    // the items before returning.
    engine::Event<const Equipment&, const std::vector<const Equipment*>&>&
    OnEquipmentMergedRequest() override {
        return onEquipmentMergedRequest_;
    }
    engine::Event<const TradeClaimedData&>& OnTradeClaimedRequest() override {
        return onTradeClaimedRequest_;
    }
    engine::Event<>& OnGameLoadTimeRequest() override { return onGameLoadTimeRequest_; }
    engine::Event<>& OnResourceStateRequest() override { return onResourceStateRequest_; }
    engine::Event<>& OnEquipmentStateChangedRequest() override {
        return onEquipmentStateChangedRequest_;
    }
    engine::Event<const TradeStartedData&>& OnTradeStartedRequest() override {
        return onTradeStartedRequest_;
    }
    // Text first, then seconds: a timer of 90 seconds arrives as its source followed by 90.
    engine::Event<std::string_view, int>& OnTimerStartedRequest() override {
        return onTimerStartedRequest_;
    }
    // The three integers are level, gained experience and total experience; the type alone does
    // not tell them apart, so a handler has to keep this order.
    engine::Event<int, int, int, const AnalyticsResources&>& OnTruckUpgradedRequest() override {
        return onTruckUpgradedRequest_;
    }
    // A handler has to allow for a null weapon, since the hub forwards the pointer without a test.
    engine::Event<const ExpeditionLevelSaveData&, const Equipment*>& OnExpeditionStartRequest()
        override {
        return onExpeditionStartRequest_;
    }
    engine::Event<const ExpeditionCompletedData&>& OnExpeditionCompletedRequest() override {
        return onExpeditionCompletedRequest_;
    }
    engine::Event<const ExpeditionFailedData&>& OnExpeditionFailedRequest() override {
        return onExpeditionFailedRequest_;
    }
    engine::Event<int>& OnIntroductionStepRequest() override { return onIntroductionStepRequest_; }
    engine::Event<MapType, const std::vector<BuildingBehaviour*>&, int>& OnChunkUnlockRequest()
        override {
        return onChunkUnlockRequest_;
    }
    engine::Event<ResourceType>& OnToolDamageIncreasedRequest() override {
        return onToolDamageIncreasedRequest_;
    }
    engine::Event<const ResourceMovementData&>& OnResourceMovementRequest() override {
        return onResourceMovementRequest_;
    }
    // The accessor is named after equipment although the method that raises it is an overload of
    // SendResourceMovement.
    engine::Event<const EquipmentResourceMovementData&>& OnEquipmentMovementRequest() override {
        return onEquipmentMovementRequest_;
    }
    engine::Event<const CrateOpenData&>& OnCrateOpenRequest() override {
        return onCrateOpenRequest_;
    }
    engine::Event<const RaceEventJoinedData&>& OnRaceEventJoinedRequest() override {
        return onRaceEventJoinedRequest_;
    }
    engine::Event<const RaceEventFinishedData&>& OnRaceEventRewardsClaimRequest() override {
        return onRaceEventRewardsClaimRequest_;
    }
    engine::Event<const RaceEventOfferShownData&>& OnRaceEventOfferShownRequest() override {
        return onRaceEventOfferShownRequest_;
    }
    engine::Event<const BossFightStartedData&>& OnBossFightStartedRequest() override {
        return onBossFightStartedRequest_;
    }
    engine::Event<const BossFightFinishedData&>& OnBossFightFinishedRequest() override {
        return onBossFightFinishedRequest_;
    }
    engine::Event<const std::string&>& OnSkinClaimedRequest() override {
        return onSkinClaimedRequest_;
    }
    engine::Event<>& OnSkinsOfferClickedRequest() override { return onSkinsOfferClickedRequest_; }
    engine::Event<const ZombieNestStartedData&>& OnZombieNestStartedRequest() override {
        return onZombieNestStartedRequest_;
    }
    engine::Event<const ZombieNestFailedData&>& OnZombieNestFailedRequest() override {
        return onZombieNestFailedRequest_;
    }
    engine::Event<const ZombieNestCompletedData&>& OnZombieNestCompletedRequest() override {
        return onZombieNestCompletedRequest_;
    }

private:
    // Uses two parameter packs on purpose. Args comes from the event's type and Given from the
    // values passed, and they may differ: for SendIntroductionStep(3) the event gives int, while
    // the named parameter stepId gives int&. A single shared pack would get two conflicting
    // answers and fail to compile. The Send methods pass named parameters, so forwarding keeps
    // them as lvalues and nothing is moved out of the caller's data.
    template <typename... Args, typename... Given>
    static void Raise(std::string_view request, const engine::Event<Args...>& event,
                      Given&&... args) {
        // Ends the call before the try block when nobody listens; the report is dropped, not kept
        // for a later subscriber.
        if (event.Empty()) {
            return;
        }
        // The guard surrounds the raise alone, so what is caught here comes from delivering the
        // event and not from the code that made the report.
        try {
            event.Raise(std::forward<Given>(args)...);
        } catch (const std::exception& error) {
            // The text is built just on failure, so a normal report does not pay for it. The view
            // becomes a std::string first because a literal and a view cannot be joined with +.
            // For an introduction step the line reads "Analytics: the OnIntroductionStepRequest
            // subscriber failed: " followed by the exception's message.
            engine::log::Error("Analytics: the " + std::string(request) +
                               " subscriber failed: " + error.what());
        }
    }

    // One event per request, private so that subscribers go through the accessors. The template
    // arguments must agree with the accessor's return type, or the reference cannot bind.
    engine::Event<const ItemUpgradedData&> onItemUpgradedRequest_;
    engine::Event<> onPlayerStateChangedRequest_;
    engine::Event<> onLoginRequest_;
    engine::Event<> onLogoutRequest_;
    engine::Event<const TrinketUpgradeAnalyticsData&> onTrinketUpgradedRequest_;
    engine::Event<const CharmUpgradeAnalyticsData&> onCharmUpgradedRequest_;
    engine::Event<const std::string&, std::string_view, int> onChallengeCompletedRequest_;
    engine::Event<> onBuildNumberRequest_;
    engine::Event<int, std::string_view, const std::vector<ResourceData>&>
        onProgressSpeedUpRequest_;
    // Reference arguments keep the payload uncopied on its way to the handlers, which is sound
    // because the raise finishes before the Send method returns.
    engine::Event<const std::string&, const AnalyticsResources&> onObjectiveCompletedRequest_;
    engine::Event<const EquipmentLevelDownData&> onEquipmentLevelDownRequest_;
    engine::Event<const EquipmentDowngradeData&> onEquipmentDowngradeRequest_;
    engine::Event<const EquipmentUpgradeData&> onEquipmentUpgradeRequest_;
    engine::Event<const Equipment&, const std::vector<const Equipment*>&> onEquipmentMergedRequest_;
    engine::Event<const TradeClaimedData&> onTradeClaimedRequest_;
    engine::Event<> onGameLoadTimeRequest_;
    engine::Event<> onResourceStateRequest_;
    engine::Event<> onEquipmentStateChangedRequest_;
    engine::Event<const TradeStartedData&> onTradeStartedRequest_;
    engine::Event<std::string_view, int> onTimerStartedRequest_;
    engine::Event<int, int, int, const AnalyticsResources&> onTruckUpgradedRequest_;
    engine::Event<const ExpeditionLevelSaveData&, const Equipment*> onExpeditionStartRequest_;
    engine::Event<const ExpeditionCompletedData&> onExpeditionCompletedRequest_;
    engine::Event<const ExpeditionFailedData&> onExpeditionFailedRequest_;
    engine::Event<int> onIntroductionStepRequest_;
    engine::Event<MapType, const std::vector<BuildingBehaviour*>&, int> onChunkUnlockRequest_;
    engine::Event<ResourceType> onToolDamageIncreasedRequest_;
    // Kept apart from the equipment event below, so a subscriber to one kind of movement is not
    // called for the other.
    engine::Event<const ResourceMovementData&> onResourceMovementRequest_;
    engine::Event<const EquipmentResourceMovementData&> onEquipmentMovementRequest_;
    engine::Event<const CrateOpenData&> onCrateOpenRequest_;
    engine::Event<const RaceEventJoinedData&> onRaceEventJoinedRequest_;
    engine::Event<const RaceEventFinishedData&> onRaceEventRewardsClaimRequest_;
    engine::Event<const RaceEventOfferShownData&> onRaceEventOfferShownRequest_;
    engine::Event<const BossFightStartedData&> onBossFightStartedRequest_;
    engine::Event<const BossFightFinishedData&> onBossFightFinishedRequest_;
    engine::Event<const std::string&> onSkinClaimedRequest_;
    engine::Event<> onSkinsOfferClickedRequest_;
    engine::Event<const ZombieNestStartedData&> onZombieNestStartedRequest_;
    engine::Event<const ZombieNestFailedData&> onZombieNestFailedRequest_;
    engine::Event<const ZombieNestCompletedData&> onZombieNestCompletedRequest_;
};

}  // namespace game
