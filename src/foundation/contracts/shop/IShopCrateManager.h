#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"

namespace game {

class IItem;
struct CratePurchaseData;

// The shop's crates: opening paid requests and the start-up check of their pity counters.
class IShopCrateManager {
public:
    using OpenedItems = std::vector<std::shared_ptr<IItem>>;

    virtual ~IShopCrateManager() = default;
    // The start-up check of the crates' pity counters.
    virtual void Initialize() = 0;
    // Opens the request's crates, their items added to the inventory, then raises
    // OnCratePurchased; nothing happens without a request.
    virtual void HandleCratePurchasing(const CratePurchaseData* data) = 0;
    // A request opened: its data and the items it gave.
    virtual engine::Event<const CratePurchaseData&, const OpenedItems&>& OnCratePurchased() = 0;
};

}  // namespace game
