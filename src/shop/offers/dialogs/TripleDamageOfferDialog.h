#pragma once

#include <memory>

#include "config/remote/OfferTypeId.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"
#include "shop/offers/ui/OfferDialog.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

class IHarvestToolUpgrade;
class OfferPurchaseButton;
class StoreProductConfig;

// Triple damage for the player's harvest tool, shown at its current level; the buy button
// fades in only after a second, so the opening tap cannot buy.
class TripleDamageOfferDialog final : public OfferDialog {
public:
    static constexpr OfferTypeId kOffer{7};
    static constexpr float kButtonDelaySeconds = 1.0F;
    static constexpr float kButtonFadeSeconds = 0.2F;

    engine::Ref<OfferPurchaseButton> purchaseButton;  // set in the template
    engine::Ref<engine::CanvasGroup> purchaseCanvasGroup;
    engine::Ref<engine::Text> costText;  // the asset's own text
    engine::Ref<engine::Image> toolImage;
    engine::Ref<engine::Image> toolGlowImage;

    static void Describe(engine::Schema<TripleDamageOfferDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructTripleDamage(IHarvestToolUpgrade& harvestToolUpgrade);

    OfferTypeId OfferType() const override { return kOffer; }

    using Dialog::Open;
    void Open(std::shared_ptr<const StoreProductConfig> config);
    void SetupButton();
    void RefreshToolImage();

protected:
    void OnDestroy() override;

private:
    void SetButtonUsable(bool usable);

    IHarvestToolUpgrade* harvestToolUpgrade_ = nullptr;
    engine::Tween fade_;
};

}  // namespace game
