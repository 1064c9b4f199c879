#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/binding/Placeholders.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/platform/IWatchedAdsTrackService.h"
#include "platform/ICrashReporterService.h"

// The platform services services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

struct AnalyticsService final : Placeholder<AnalyticsService, Serves<IAnalyticsService>> {
    void SendResourceStateChanged() override {}
    void SendGameLoadTime() override {}
    void SendBuildNumber() override {}
    void SendLogin() override {}
    void SendResourceMovement(const ResourceMovementData&) override {}
    void SendResourceMovement(const EquipmentResourceMovementData&) override {}
    void SendEquipmentStateChanged() override {}
    void SendPlayerStateChanged() override {}
    void SendTrinketUpgraded(const TrinketUpgradeAnalyticsData&) override {}
    void SendCharmUpgraded(const CharmUpgradeAnalyticsData&) override {}
    void SendEquipmentMerged(const Equipment&, const std::vector<const Equipment*>&) override {}
    void SendEquipmentUpgrade(const EquipmentUpgradeData&) override {}
    void SendEquipmentDowngrade(const EquipmentDowngradeData&) override {}
    void SendEquipmentLevelDown(const EquipmentLevelDownData&) override {}
    void SendChunkUnlocked(MapType, const std::vector<BuildingBehaviour*>&, int) override {}
};
struct AnalyticsSenderService final : Placeholder<AnalyticsSenderService, WithAsyncInit> {};
struct ResourceMovementAnalyticsService final : Placeholder<ResourceMovementAnalyticsService> {};
struct EquipmentStateAnalyticsService final : Placeholder<EquipmentStateAnalyticsService> {};
struct ResourceStateAnalyticsService final : Placeholder<ResourceStateAnalyticsService> {};
using AnalyticsInstaller = FeatureInstaller<
    AnalyticsService, AndSelf<AnalyticsSenderService>, AndSelf<ResourceMovementAnalyticsService>,
    AndSelf<EquipmentStateAnalyticsService>, AndSelf<ResourceStateAnalyticsService>>;
// Shows no advertisement (none is ever watched) and counts none; an interstitial not shown
// ends at once.
struct WatchedAdsTrackService final
    : Placeholder<WatchedAdsTrackService, WithAsyncInit, Serves<IWatchedAdsTrackService>> {
    bool ShowingAd() const override { return false; }
    int GetRemainingAds(const RewardAdData&) override { return 1; }
    int GetTotalTripleDamageWatchedAds() override { return 0; }
    int GetTotalWatchedAds() override { return 0; }
    void ResetWatchedAds(const std::vector<std::string>&) override {}
    void ShowInterstitial(const std::string&) override { interstitialWatched.Raise(); }
    void ShowRewarded(const std::string&, std::function<void(bool)> done) override {
        if (done) {
            done(false);
        }
    }
    void ResetWatchedAds(const std::string&) override {}
    engine::TimeSpan GetTimeLeftToResetAd(const std::string&, const std::vector<int>&) override {
        return engine::TimeSpan::Zero();
    }
    engine::Event<>& OnTimeReset() override { return timeReset; }
    engine::Event<>& OnInterstitialWatched() override { return interstitialWatched; }
    engine::Event<const std::string&>& OnAdWatched() override { return adWatched; }
    engine::Event<> timeReset;
    engine::Event<> interstitialWatched;
    engine::Event<const std::string&> adWatched;
};
struct CrashReporterService final
    : Placeholder<CrashReporterService, Serves<ICrashReporterService>> {
    engine::Task<void> Initialize() override { return engine::CompletedTask(); }
};

// Scene services.
// The in-game notification toasts.
struct NotificationService final : engine::Component {};

}  // namespace game::pending
