#pragma once

#include "engine/scene/Component.h"
#include "foundation/binding/Placeholders.h"
#include "foundation/contracts/platform/IAnalyticsService.h"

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

// Scene services.
// The in-game notification toasts.
struct NotificationService final : engine::Component {};

}  // namespace game::pending
