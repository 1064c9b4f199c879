#include "shop/offers/dialogs/ProductOfferWidgets.h"

#include "config/records/StoreProductConfig.h"
#include "shop/offers/ui/OfferRewardsGridWidget.h"
#include "shop/offers/ui/OfferStickerWidget.h"

namespace game {

void FillRewardGrid(const engine::Ref<OfferRewardsGridWidget>& grid, OfferTypeId offer,
                    const std::shared_ptr<const StoreProductConfig>& config) {
    if (OfferRewardsGridWidget* target = grid.Get()) {
        target->Setup(offer, config).Forget();
    }
}

void SetupSticker(const engine::Ref<OfferStickerWidget>& sticker,
                  const std::shared_ptr<const StoreProductConfig>& config) {
    if (OfferStickerWidget* target = sticker.Get()) {
        target->Setup(config);
    }
}

}  // namespace game
