#pragma once

#include "foundation/contracts/platform/IAnalyticsService.h"

namespace test_support {

// Sends nothing; doubles override only the calls they record.
class QuietAnalytics : public game::IAnalyticsService {
public:
    void SendResourceStateChanged() override {}
    void SendGameLoadTime() override {}
    void SendBuildNumber() override {}
    void SendLogin() override {}
    void SendResourceMovement(const game::ResourceMovementData&) override {}
    void SendResourceMovement(const game::EquipmentResourceMovementData&) override {}
    void SendEquipmentStateChanged() override {}
    void SendPlayerStateChanged() override {}
    void SendTrinketUpgraded(const game::TrinketUpgradeAnalyticsData&) override {}
    void SendCharmUpgraded(const game::CharmUpgradeAnalyticsData&) override {}
    void SendEquipmentMerged(const game::Equipment&,
                             const std::vector<const game::Equipment*>&) override {}
    void SendEquipmentUpgrade(const game::EquipmentUpgradeData&) override {}
    void SendEquipmentDowngrade(const game::EquipmentDowngradeData&) override {}
    void SendEquipmentLevelDown(const game::EquipmentLevelDownData&) override {}
    void SendChunkUnlocked(game::MapType, const std::vector<game::BuildingBehaviour*>&,
                           int) override {}
};

}  // namespace test_support
