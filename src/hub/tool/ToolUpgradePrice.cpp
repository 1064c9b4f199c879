/*
 * Holds the pure rules on an upgrade price: panel size, which shortage to help with and how its ad
 * is named. Stock comes in through a callback, so nothing here depends on the inventory or the
 * dialog.
 */
#include "hub/tool/ToolUpgradePrice.h"

#include <algorithm>

#include "config/records/ResourceConfigs.h"
#include "config/records/SourceType.h"

namespace game::tool_upgrade_price {
namespace {

const std::string& KeyOf(const UpgradeResources& entry) {
    static const std::string none;
    const ResourceBaseConfig* resource = entry.resource.Get();
    return resource != nullptr ? resource->key : none;
}

}  // namespace

// With a designed height of 300, four entries give 300 + 340 - 170 = 470, one entry gives 215 and
// is raised to 300, and twelve give 1150 and are cut to 1000. The inner max keeps the upper bound
// from falling below the lower one, which std::clamp requires.
float PanelHeight(float designedHeight, std::size_t priceEntries) {
    const float grown =
        designedHeight + kHeightPerEntry * static_cast<float>(priceEntries) - 2 * kHeightPerEntry;
    return std::clamp(grown, designedHeight, std::max(designedHeight, kMaxPanelHeight));
}

// An entry without a resource counts as not tradeable.
bool IsTradeable(const UpgradeResources& entry) {
    const ResourceBaseConfig* resource = entry.resource.Get();
    return resource != nullptr && HasSource(resource->sourceType, SourceType::Tradeable);
}

std::optional<UpgradeResources> ResourceToOffer(
    const std::vector<UpgradeResources>& price,
    const std::function<int(const std::string& key)>& heldAmount) {
    std::vector<UpgradeResources> missing;
    for (const UpgradeResources& entry : price) {
        if (heldAmount(KeyOf(entry)) < entry.amount) {
            missing.push_back(entry);
        }
    }
    if (missing.empty()) {
        return std::nullopt;
    }
    // Price order decides between equals. If A (tradeable) and then B (not tradeable) are both
    // short, B is returned; if only A is short, A is.
    const auto untradeable = std::find_if(missing.begin(), missing.end(),
                                          [](const auto& entry) { return !IsTradeable(entry); });
    return untradeable != missing.end() ? *untradeable : missing.front();
}

std::string RewardAdIdentifier(int nextLevel, const std::string& key) {
    return "bt_" + std::to_string(nextLevel) + "_" + key;
}

}  // namespace game::tool_upgrade_price
