#pragma once

#include <string>

namespace game {

// A piece of equipment as analytics events carry it.
struct EquipmentAnalyticsData {
    std::string Name;
    std::string Quality;
    std::string Grade;
    int UpgradeLevel = 0;
    bool IsEquipped = false;

    friend bool operator==(const EquipmentAnalyticsData&, const EquipmentAnalyticsData&) = default;
};

}  // namespace game
