#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/contracts/shop/DropChance.h"

namespace game {

class IItem;
struct CratePurchaseData;
enum class CrateType : int;

// The shop's crates: opening paid requests and crate rewards, and the start-up check of their
// pity counters.
class IShopCrateManager {
public:
    using OpenedItems = std::vector<std::shared_ptr<IItem>>;

    virtual ~IShopCrateManager() = default;
    // The start-up check of the crates' pity counters.
    virtual void Initialize() = 0;
    // Opens the request's crates, their items added to the inventory, then raises
    // OnCratePurchased; nothing happens without a request.
    virtual void HandleCratePurchasing(const CratePurchaseData* data) = 0;
    // Rolls `itemCount` items of the crate kind, added to the inventory and saved when
    // `addItems`; the pity counters advance either way. A kind without rules gives nothing.
    virtual OpenedItems OpenCrate(CrateType boxType, int itemCount, bool addItems) = 0;
    // Refills the pity counters below 1 and saves the shop record.
    virtual void CheckSaveData() = 0;
    // The chances a crate's information shows, from the weights alone (the guarantees left
    // out); none for a kind of one fixed quality.
    virtual std::optional<std::vector<DropChance>> GetDropChances(CrateType crateType) = 0;
    // A request opened: its data and the items it gave.
    virtual engine::Event<const CratePurchaseData&, const OpenedItems&>& OnCratePurchased() = 0;
};

}  // namespace game
