#pragma once

#include <functional>
#include <memory>

#include "assets/pools/IPoolable.h"
#include "engine/animation/ClipTransition.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/shop/PurchaseResult.h"
#include "ui/core/Widget.h"

namespace engine {
class AnimationPlayer;
class Image;
class Text;
}  // namespace engine

namespace game {

class ILocalizationService;
class OfferConfig;
class OfferPurchaseButton;
class OfferRewardsGridWidget;
class OfferStickerWidget;
class StoreProductConfig;

// One enhancer pack of a column: the product's name, the offer's art, rewards, sticker and
// price. It idles while shown and plays its appear clip when it replaces a bought pack.
class EnhancerPackButton final : public Widget, public IPoolable {
public:
    engine::Ref<OfferRewardsGridWidget> rewardGridWidget;  // set in the template
    engine::Ref<OfferStickerWidget> stickerWidget;
    engine::Ref<OfferPurchaseButton> offerPurchaseButton;
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    engine::ClipTransition packButtonIdle;
    engine::ClipTransition packButtonPurchased;

    static void Describe(engine::Schema<EnhancerPackButton>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructButton(ILocalizationService& localizationService);

    void Setup(std::shared_ptr<const OfferConfig> offerConfig,
               std::shared_ptr<const StoreProductConfig> productConfig,
               std::function<void()> onPurchase);
    void PlayAppearAnimation();

    const StoreProductConfig* Product() const { return productConfig_.get(); }
    // How often the appear clip was asked for since the button was made.
    int Appearances() const { return appearances_; }

protected:
    void OnEnable() override;

private:
    void PlayIdle();

    ILocalizationService* localizationService_ = nullptr;
    std::shared_ptr<const OfferConfig> offerConfig_;
    std::shared_ptr<const StoreProductConfig> productConfig_;
    std::function<void()> onPurchase_;
    int appearances_ = 0;
};

}  // namespace game
