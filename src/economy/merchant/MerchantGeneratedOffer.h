#pragma once

#include <optional>
#include <string>

#include "config/records/MerchantConfigs.h"
#include "persistence/records/ItemRecords.h"

namespace game {

class ResourceBaseConfig;

// One concrete offer of the day: a copy of its candidate with what it sells. At most one of
// `resourceConfig` and `equipment` is set; an offer with neither sells nothing and is never
// listed. Offers are plain values: every listing builds new ones.
struct MerchantGeneratedOffer : MerchantOffer {
    const ResourceBaseConfig* resourceConfig = nullptr;  // the configuration service's
    std::optional<Equipment> equipment;
    ItemQuality widgetQuality = ItemQuality::Fine;
    bool isPurchased = false;
    // The slot the offer fills; guids are unique per slot only.
    int slot = -1;

    bool SellsSomething() const { return resourceConfig != nullptr || equipment.has_value(); }
    // The saved key: the resource's key, or the equipment configuration's id.
    std::string SavedKey() const;
};

}  // namespace game
