/*
 * Passes a product on to the reward grid or sticker, and puts a harvest tool's sprite on two
 * images. The widget helpers do nothing when their reference is unset, so dialogs can call them
 * without checking their template.
 */
#include "shop/offers/dialogs/ProductOfferWidgets.h"

#include "config/records/StoreProductConfig.h"
#include "config/records/WeaponConfig.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "shop/offers/ui/OfferRewardsGridWidget.h"
#include "shop/offers/ui/OfferStickerWidget.h"
#include "ui/hud/ResourceInfoWidget.h"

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

void ShowToolPicture(IHarvestToolUpgrade& tool, engine::Image* image, engine::Image* glow) {
    const auto tools = tool.GetToolsConfig();
    const WeaponUpgradeConfig* upgrade =
        tools ? tools->GetUpgradeConfig(tool.GetToolLevel()) : nullptr;
    // With no tools config, or no upgrade for the level, both images still go through ShowSprite,
    // with a default-constructed address.
    const SpriteAddress sprite = upgrade != nullptr ? upgrade->weaponSprite : SpriteAddress();
    ShowSprite(image, sprite);
    ShowSprite(glow, sprite);
}

}  // namespace game
