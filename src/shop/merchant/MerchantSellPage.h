#pragma once

#include <vector>

#include "shop/merchant/MerchantPage.h"

namespace game {

class GameObjectPool;
class IConfigsService;
class IInventory;
class MerchantItemWidget;
class ResourceBaseConfig;

// The resources of the merchant's list that the player holds, one pooled cell each, in list
// order; the cells stay under the pool's own object.
class MerchantSellPage final : public IMerchantPage {
public:
    MerchantSellPage(IConfigsService& configsService, IInventory& inventory, GameObjectPool* pool)
        : configsService_(configsService), inventory_(inventory), pool_(pool) {}

    MerchantPageType Type() const override { return MerchantPageType::Sell; }
    engine::Task<std::vector<IMerchantWidget*>> Open(engine::Transform& content) override;
    void Close() override;
    bool HaveAnyAvailableItems() override;
    void Process(float& deltaTime) override { (void)deltaTime; }
    bool IsNotificationActive() override { return false; }
    void OnDestroy() override {}

private:
    std::vector<const ResourceBaseConfig*> AvailableResources();

    IConfigsService& configsService_;
    IInventory& inventory_;
    GameObjectPool* pool_;
    std::vector<MerchantItemWidget*> cells_;
};

}  // namespace game
