/*
 * Accepts each analytics call and drops it, so code that reports events can run in a test without
 * a backend. Nothing is stored or returned, and the arguments are never read, so a caller can pass
 * records that are only partly filled. A test that checks reporting derives from this class and
 * overrides the calls it wants to see, while the rest stay silent. Because the calls return
 * nothing, the code under test cannot tell this service from one that sends.
 */
#pragma once

#include "foundation/contracts/platform/IAnalyticsService.h"

namespace test_support {

// Sends nothing; doubles override only the calls they record.
class QuietAnalytics : public game::IAnalyticsService {
public:
    void SendItemUpgraded(const game::ItemUpgradedData&) override {}
    void SendPlayerStateChanged() override {}
    void SendLogin() override {}
    void SendLogout() override {}
    void SendTrinketUpgraded(const game::TrinketUpgradeAnalyticsData&) override {}
    void SendCharmUpgraded(const game::CharmUpgradeAnalyticsData&) override {}
    void SendChallengeCompleted(const std::string&, std::string_view, int) override {}
    void SendBuildNumber() override {}
    void SendObjectiveCompleted(const std::string&, const game::AnalyticsResources&) override {}
    void SendEquipmentLevelDown(const game::EquipmentLevelDownData&) override {}
    void SendEquipmentDowngrade(const game::EquipmentDowngradeData&) override {}
    void SendEquipmentUpgrade(const game::EquipmentUpgradeData&) override {}
    // The equipment pointers are not followed here; an override that keeps them must mind how long
    // the caller's items live.
    void SendEquipmentMerged(const game::Equipment&,
                             const std::vector<const game::Equipment*>&) override {}
    void SendTradeClaimed(const game::TradeClaimedData&) override {}
    void SendGameLoadTime() override {}
    void SendResourceStateChanged() override {}
    void SendEquipmentStateChanged() override {}
    void SendTradeStarted(const game::TradeStartedData&) override {}
    void SendTimerStarted(std::string_view, int) override {}
    void SendTruckUpgraded(int, int, int, const game::AnalyticsResources&) override {}
    // The equipment comes as a pointer and may be null as far as this body cares; an override that
    // reads it has to check first.
    void SendExpeditionStart(const game::ExpeditionLevelSaveData&,
                             const game::Equipment*) override {}
    void SendExpeditionCompleted(const game::ExpeditionCompletedData&) override {}
    void SendExpeditionFailed(const game::ExpeditionFailedData&) override {}
    void SendIntroductionStep(int) override {}
    void SendChunkUnlocked(game::MapType, const std::vector<game::BuildingBehaviour*>&,
                           int) override {}
    void SendToolDamageIncreased(game::ResourceType) override {}
    // Two overloads share this name. A double that overrides one hides the other for calls made on
    // the double's own type, though calls through the interface still reach both; a using
    // declaration brings the hidden one back.
    void SendResourceMovement(const game::ResourceMovementData&) override {}
    void SendResourceMovement(const game::EquipmentResourceMovementData&) override {}
    void SendCrateOpen(const game::CrateOpenData&) override {}
    void SendProgressSpeedUp(int, std::string_view,
                             const std::vector<game::ResourceData>&) override {}
    void SendRaceEventJoined(const game::RaceEventJoinedData&) override {}
    void SendRaceEventRewardsClaim(const game::RaceEventFinishedData&) override {}
    void SendRaceEventOfferShown(const game::RaceEventOfferShownData&) override {}
    void SendBossFightStarted(const game::BossFightStartedData&) override {}
    void SendBossFightFinished(const game::BossFightFinishedData&) override {}
    void SendZombieNestStarted(const game::ZombieNestStartedData&) override {}
    void SendZombieNestFailed(const game::ZombieNestFailedData&) override {}
    void SendZombieNestCompleted(const game::ZombieNestCompletedData&) override {}
    void SendSkinClaimed(const std::string&) override {}
    void SendSkinsOfferClicked() override {}
};

}  // namespace test_support
