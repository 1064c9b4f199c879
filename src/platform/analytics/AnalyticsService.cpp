/*
 * Implements the raising side of the analytics hub, where a call from game code becomes one event.
 * Each method hands its arguments unchanged to the Raise helper, together with the event field and
 * the request's name as text. Nothing is checked, converted or stored on the way, so filtering and
 * record building are left to the subscribers. The text is used just for the error log and is not
 * tied to the field by the compiler; a new or renamed request needs both edited.
 */
#include "platform/analytics/AnalyticsService.h"

namespace game {

void AnalyticsService::SendItemUpgraded(const ItemUpgradedData& data) {
    Raise("OnItemUpgradedRequest", onItemUpgradedRequest_, data);
}

// Carries no payload: a subscriber has to read the current state itself, so raise it after the
// change has been applied.
void AnalyticsService::SendPlayerStateChanged() {
    Raise("OnPlayerStateChangedRequest", onPlayerStateChangedRequest_);
}

void AnalyticsService::SendLogin() {
    Raise("OnLoginRequest", onLoginRequest_);
}

void AnalyticsService::SendLogout() {
    Raise("OnLogoutRequest", onLogoutRequest_);
}

void AnalyticsService::SendTrinketUpgraded(const TrinketUpgradeAnalyticsData& data) {
    Raise("OnTrinketUpgradedRequest", onTrinketUpgradedRequest_, data);
}

void AnalyticsService::SendCharmUpgraded(const CharmUpgradeAnalyticsData& data) {
    Raise("OnCharmUpgradedRequest", onCharmUpgradedRequest_, data);
}

// Subscribers receive the values by position, not by name; the sender calls this last number an
// amount.
void AnalyticsService::SendChallengeCompleted(const std::string& challengeName,
                                              std::string_view challengeType, int experience) {
    Raise("OnChallengeCompletedRequest", onChallengeCompletedRequest_, challengeName, challengeType,
          experience);
}

void AnalyticsService::SendBuildNumber() {
    Raise("OnBuildNumberRequest", onBuildNumberRequest_);
}

// The argument order must match the event's type: seconds, then source, then the spent resources.
void AnalyticsService::SendProgressSpeedUp(int skippedSeconds, std::string_view source,
                                           const std::vector<ResourceData>& spentResources) {
    Raise("OnProgressSpeedUpRequest", onProgressSpeedUpRequest_, skippedSeconds, source,
          spentResources);
}

void AnalyticsService::SendObjectiveCompleted(const std::string& objectiveName,
                                              const AnalyticsResources& required) {
    Raise("OnObjectiveCompletedRequest", onObjectiveCompletedRequest_, objectiveName, required);
}

void AnalyticsService::SendEquipmentLevelDown(const EquipmentLevelDownData& data) {
    Raise("OnEquipmentLevelDownRequest", onEquipmentLevelDownRequest_, data);
}

void AnalyticsService::SendEquipmentDowngrade(const EquipmentDowngradeData& data) {
    Raise("OnEquipmentDowngradeRequest", onEquipmentDowngradeRequest_, data);
}

void AnalyticsService::SendEquipmentUpgrade(const EquipmentUpgradeData& data) {
    Raise("OnEquipmentUpgradeRequest", onEquipmentUpgradeRequest_, data);
}

// The vector holds plain pointers and the hub takes no ownership, so the merged items must still
// exist while this call runs.
void AnalyticsService::SendEquipmentMerged(const Equipment& result,
                                           const std::vector<const Equipment*>& used) {
    Raise("OnEquipmentMergedRequest", onEquipmentMergedRequest_, result, used);
}

void AnalyticsService::SendTradeClaimed(const TradeClaimedData& data) {
    Raise("OnTradeClaimedRequest", onTradeClaimedRequest_, data);
}

// Repeated calls raise the event again. Limiting the report to one is up to the subscriber, which
// keeps its own flag.
void AnalyticsService::SendGameLoadTime() {
    Raise("OnGameLoadTimeRequest", onGameLoadTimeRequest_);
}

// The request text has no "Changed" in it, unlike the equipment counterpart, and matches the
// accessor's name.
void AnalyticsService::SendResourceStateChanged() {
    Raise("OnResourceStateRequest", onResourceStateRequest_);
}

void AnalyticsService::SendEquipmentStateChanged() {
    Raise("OnEquipmentStateChangedRequest", onEquipmentStateChangedRequest_);
}

void AnalyticsService::SendTradeStarted(const TradeStartedData& data) {
    Raise("OnTradeStartedRequest", onTradeStartedRequest_, data);
}

// The view is passed on without a copy, so its text must outlive the call, which a literal does.
void AnalyticsService::SendTimerStarted(std::string_view source, int durationSeconds) {
    Raise("OnTimerStartedRequest", onTimerStartedRequest_, source, durationSeconds);
}

// Three integers in a row can be swapped without a compile error. A call with 4, 50 and 900
// reports level 4, 50 gained and 900 in total.
void AnalyticsService::SendTruckUpgraded(int truckLevel, int gainedXp, int totalXp,
                                         const AnalyticsResources& resources) {
    Raise("OnTruckUpgradedRequest", onTruckUpgradedRequest_, truckLevel, gainedXp, totalXp,
          resources);
}

// The weapon is not tested here; a null pointer reaches the subscribers as null.
void AnalyticsService::SendExpeditionStart(const ExpeditionLevelSaveData& level,
                                           const Equipment* weapon) {
    Raise("OnExpeditionStartRequest", onExpeditionStartRequest_, level, weapon);
}

void AnalyticsService::SendExpeditionCompleted(const ExpeditionCompletedData& data) {
    Raise("OnExpeditionCompletedRequest", onExpeditionCompletedRequest_, data);
}

void AnalyticsService::SendExpeditionFailed(const ExpeditionFailedData& data) {
    Raise("OnExpeditionFailedRequest", onExpeditionFailedRequest_, data);
}

void AnalyticsService::SendIntroductionStep(int stepId) {
    Raise("OnIntroductionStepRequest", onIntroductionStepRequest_, stepId);
}

void AnalyticsService::SendChunkUnlocked(MapType mapType,
                                         const std::vector<BuildingBehaviour*>& buildings,
                                         int toolLevel) {
    Raise("OnChunkUnlockRequest", onChunkUnlockRequest_, mapType, buildings, toolLevel);
}

void AnalyticsService::SendToolDamageIncreased(ResourceType source) {
    Raise("OnToolDamageIncreasedRequest", onToolDamageIncreasedRequest_, source);
}

void AnalyticsService::SendResourceMovement(const ResourceMovementData& data) {
    Raise("OnResourceMovementRequest", onResourceMovementRequest_, data);
}

// Same method name as the overload above but a different event: the argument's type alone decides
// which subscribers hear of the movement.
void AnalyticsService::SendResourceMovement(const EquipmentResourceMovementData& data) {
    Raise("OnEquipmentMovementRequest", onEquipmentMovementRequest_, data);
}

void AnalyticsService::SendCrateOpen(const CrateOpenData& data) {
    Raise("OnCrateOpenRequest", onCrateOpenRequest_, data);
}

void AnalyticsService::SendRaceEventJoined(const RaceEventJoinedData& data) {
    Raise("OnRaceEventJoinedRequest", onRaceEventJoinedRequest_, data);
}

// The claim request carries the finished-event data; there is no separate claim type.
void AnalyticsService::SendRaceEventRewardsClaim(const RaceEventFinishedData& data) {
    Raise("OnRaceEventRewardsClaimRequest", onRaceEventRewardsClaimRequest_, data);
}

void AnalyticsService::SendRaceEventOfferShown(const RaceEventOfferShownData& data) {
    Raise("OnRaceEventOfferShownRequest", onRaceEventOfferShownRequest_, data);
}

void AnalyticsService::SendBossFightStarted(const BossFightStartedData& data) {
    Raise("OnBossFightStartedRequest", onBossFightStartedRequest_, data);
}

// A boss fight has a single end request, while a zombie nest raises a failed or a completed one,
// so the outcome here has to travel in the data.
void AnalyticsService::SendBossFightFinished(const BossFightFinishedData& data) {
    Raise("OnBossFightFinishedRequest", onBossFightFinishedRequest_, data);
}

void AnalyticsService::SendZombieNestStarted(const ZombieNestStartedData& data) {
    Raise("OnZombieNestStartedRequest", onZombieNestStartedRequest_, data);
}

void AnalyticsService::SendZombieNestFailed(const ZombieNestFailedData& data) {
    Raise("OnZombieNestFailedRequest", onZombieNestFailedRequest_, data);
}

void AnalyticsService::SendZombieNestCompleted(const ZombieNestCompletedData& data) {
    Raise("OnZombieNestCompletedRequest", onZombieNestCompletedRequest_, data);
}

void AnalyticsService::SendSkinClaimed(const std::string& skinName) {
    Raise("OnSkinClaimedRequest", onSkinClaimedRequest_, skinName);
}

void AnalyticsService::SendSkinsOfferClicked() {
    Raise("OnSkinsOfferClickedRequest", onSkinsOfferClickedRequest_);
}

}  // namespace game
