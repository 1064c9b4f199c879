/*
 * Builds the sell tab from the configured sell list, taking a pooled cell for each listed resource
 * in stock. AvailableResources does the filtering for both Open and HaveAnyAvailableItems, so the
 * two agree on what can be sold. Open remembers its cells in cells_, and Close hides those without
 * emptying the list.
 */
#include "shop/merchant/MerchantSellPage.h"

#include "assets/pools/GameObjectPool.h"
#include "config/IConfigsService.h"
#include "config/records/MerchantConfigs.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/items/IInventory.h"
#include "persistence/records/Resource.h"
#include "shop/merchant/MerchantItemWidget.h"

namespace game {

std::vector<const ResourceBaseConfig*> MerchantSellPage::AvailableResources() {
    std::vector<const ResourceBaseConfig*> available;
    const auto config = configsService_.MerchantSellResourcesConfig();
    if (config == nullptr) {
        return available;
    }
    for (const auto& entry : config->sellList) {
        const ResourceConfig* resource = entry.Get();
        if (resource == nullptr) {
            continue;
        }
        const Resource* stock = inventory_.GetResource(resource->key);
        // The same limit as the cell's own stock check, so a cell set up from this list comes out
        // visible.
        if (stock != nullptr && stock->Amount() >= 1) {
            available.push_back(resource);
        }
    }
    return available;
}

engine::Task<std::vector<IMerchantWidget*>> MerchantSellPage::Open(engine::Transform& content) {
    (void)content;
    // From here on Close reaches only the cells taken by this Open.
    cells_.clear();
    std::vector<IMerchantWidget*> widgets;
    if (pool_ != nullptr) {
        for (const ResourceBaseConfig* resource : AvailableResources()) {
            auto* cell = pool_->Take<MerchantItemWidget>();
            // A resource the pool has no cell for is left out; the rest still open.
            if (cell == nullptr) {
                continue;
            }
            cells_.push_back(cell);
            widgets.push_back(cell);
            cell->Setup(*resource);
        }
    }
    co_return widgets;
}

void MerchantSellPage::Close() {
    for (MerchantItemWidget* cell : cells_) {
        cell->gameObject()->SetActive(false);
    }
}

bool MerchantSellPage::HaveAnyAvailableItems() {
    return !AvailableResources().empty();
}

}  // namespace game
