#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/Declarations.h"
#include "foundation/contracts/shop/IStorePurchaseHandler.h"
#include "shop/offers/dialogs/resources/OfferedResourcePack.h"

namespace game {

class IRewardService;
class IUIManager;
class UIManagerProvider;

// Grants the resource packs the player picked in an offer's dialog. The picks go with the
// purchase request (their places among the product's packs), so closing or reopening the
// dialog, or a purchase granted at a later start, grants what was bought. A request without
// the full set of picks throws: no purchase starts.
class DailyResourcesPurchaseHandler : public IStorePurchaseHandler {
public:
    DailyResourcesPurchaseHandler(UIManagerProvider& uiManagerProvider, IRewardService& rewards,
                                  std::size_t picks, std::string name)
        : ui_(uiManagerProvider), rewards_(rewards), picks_(picks), name_(std::move(name)) {}

    std::string RequestPayload() override;
    void HandlePurchase(const StoreProductConfig& config) override;
    // Without a payload (a free grant) the picks of the dialog open now.
    void HandlePurchase(const StoreProductConfig& config, const std::string& payload) override;

protected:
    // The picks of the dialog open now, in the order made; none without one.
    virtual std::vector<OfferedResourcePack> CurrentPicks(IUIManager& uiManager) = 0;

private:
    std::vector<OfferedResourcePack> CompletePicks();

    UIManagerProvider& ui_;
    IRewardService& rewards_;
    std::size_t picks_;
    std::string name_;
};

class DailyResources1xPurchaseHandler final : public DailyResourcesPurchaseHandler {
public:
    using Deps = engine::Deps<UIManagerProvider, IRewardService>;
    DailyResources1xPurchaseHandler(UIManagerProvider& uiManagerProvider, IRewardService& rewards)
        : DailyResourcesPurchaseHandler(uiManagerProvider, rewards, 1,
                                        "DailyResources1xPurchaseHandler") {}

protected:
    std::vector<OfferedResourcePack> CurrentPicks(IUIManager& uiManager) override;
};

class DailyResources3xPurchaseHandler final : public DailyResourcesPurchaseHandler {
public:
    using Deps = engine::Deps<UIManagerProvider, IRewardService>;
    DailyResources3xPurchaseHandler(UIManagerProvider& uiManagerProvider, IRewardService& rewards)
        : DailyResourcesPurchaseHandler(uiManagerProvider, rewards, 3,
                                        "DailyResources3xPurchaseHandler") {}

protected:
    std::vector<OfferedResourcePack> CurrentPicks(IUIManager& uiManager) override;
};

}  // namespace game
