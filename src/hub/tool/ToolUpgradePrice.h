#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/records/WeaponConfig.h"

namespace game {

// The tool upgrade dialog's rules over the next level's price, apart from the dialog's looks.
namespace tool_upgrade_price {

constexpr float kHeightPerEntry = 85.0F;
constexpr float kMaxPanelHeight = 1000.0F;

// The price panel grows by 85 per entry past the second, within its designed height and 1000.
float PanelHeight(float designedHeight, std::size_t priceEntries);

// The price entry the dialog offers help for: the first one not covered whose resource cannot
// be traded for, else the first one not covered; none when the stock covers the whole price.
std::optional<UpgradeResources> ResourceToOffer(
    const std::vector<UpgradeResources>& price,
    const std::function<int(const std::string& key)>& heldAmount);

// The rewarded-ad placement of topping up `key` for the upgrade to `nextLevel`.
std::string RewardAdIdentifier(int nextLevel, const std::string& key);

bool IsTradeable(const UpgradeResources& entry);

}  // namespace tool_upgrade_price
}  // namespace game
