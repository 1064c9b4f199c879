#pragma once

#include <memory>
#include <utility>

#include "config/remote/OfferTypeId.h"
#include "engine/scene/Ref.h"
#include "shop/offers/ui/OfferDialog.h"
#include "shop/offers/ui/OfferPurchaseButton.h"

namespace engine {
class Image;
}

namespace game {

class IHarvestToolUpgrade;
class OfferRewardsGridWidget;
class OfferStickerWidget;
class StoreProductConfig;

// The pieces the one-product offer dialogs share: the reward grid filled in the offer's look
// (not awaited), the sticker and the buy button, which hands its results to the dialog.
void FillRewardGrid(const engine::Ref<OfferRewardsGridWidget>& grid, OfferTypeId offer,
                    const std::shared_ptr<const StoreProductConfig>& config);
void SetupSticker(const engine::Ref<OfferStickerWidget>& sticker,
                  const std::shared_ptr<const StoreProductConfig>& config);

// The harvest tool's picture at its current level on both images (either may be null).
void ShowToolPicture(IHarvestToolUpgrade& tool, engine::Image* image, engine::Image* glow);

template <typename B>
void SetupBuyButton(OfferDialog& dialog, const engine::Ref<B>& button,
                    std::shared_ptr<const StoreProductConfig> config) {
    if (OfferPurchaseButton* target = button.Get()) {
        target->Setup(std::move(config),
                      [&dialog](PurchaseResult result) { dialog.OnPurchase(result); }, {});
    }
}

}  // namespace game
