/*
 * Offers resource amounts, the keys collected so far and a single change event by string key, so
 * that users need not handle Resource objects.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/items/IResourceStock.h"
#include "foundation/contracts/persistence/ISaveDataService.h"

namespace game {

// The inventory by resource key, for the counters of the interface.
class ResourceStock final : public IResourceStock {
public:
    using Deps = engine::Deps<IInventory, ISaveDataService>;
    using Contracts = engine::Contracts<IResourceStock>;

    ResourceStock(IInventory& inventory, ISaveDataService& saveDataService);

    int AmountOf(const std::string& key) override;
    std::vector<std::string> CollectedKeys() override;
    engine::Event<const std::string&>& OnResourceChanged() override { return onResourceChanged_; }

private:
    // Held by reference, so both services must outlive this object.
    IInventory& inventory_;
    ISaveDataService& saveDataService_;
    engine::Event<const std::string&> onResourceChanged_;
    // Declared after the event so that the subscriptions are destroyed first and cannot raise an
    // event that is already gone.
    engine::ScopedSubscription added_;
    engine::ScopedSubscription removed_;
};

}  // namespace game
