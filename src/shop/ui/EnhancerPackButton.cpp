/*
 * Fills an enhancer pack button from an offer and its product, and switches it between an idle and
 * an appear animation. Injection supplies the localization service, Setup then binds the data and
 * the purchase callback, and enabling the widget starts the idle clip. Missing widgets or clips
 * are mostly tolerated, so a template may leave some out.
 */
#include "shop/ui/EnhancerPackButton.h"

#include <utility>

#include "config/records/OfferConfig.h"
#include "config/records/StoreProductConfig.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimationState.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "shop/offers/dialogs/ProductOfferWidgets.h"
#include "shop/offers/ui/OfferPurchaseButton.h"
#include "shop/offers/ui/OfferRewardsGridWidget.h"
#include "shop/offers/ui/OfferStickerWidget.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

// Registers the template's references and clips under their member names, so a new template field
// has to be added here too.
void EnhancerPackButton::Describe(engine::Schema<EnhancerPackButton>& s) {
    s.Field("rewardGridWidget", &EnhancerPackButton::rewardGridWidget);
    s.Field("stickerWidget", &EnhancerPackButton::stickerWidget);
    s.Field("offerPurchaseButton", &EnhancerPackButton::offerPurchaseButton);
    s.Field("headerText", &EnhancerPackButton::headerText);
    s.Field("icon", &EnhancerPackButton::icon);
    s.Field("background", &EnhancerPackButton::background);
    s.Field("animationPlayer", &EnhancerPackButton::animationPlayer);
    s.Field("packButtonIdle", &EnhancerPackButton::packButtonIdle);
    s.Field("packButtonPurchased", &EnhancerPackButton::packButtonPurchased);
}

// The base widget is injected first, then ConstructButton receives this class's own dependency.
void EnhancerPackButton::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &EnhancerPackButton::ConstructButton);
}

void EnhancerPackButton::ConstructButton(ILocalizationService& localizationService) {
    localizationService_ = &localizationService;
}

// Both configs must be non-null, as they are dereferenced without a check. They are kept as shared
// pointers, so they stay alive while the button shows them; calling Setup again replaces them and
// the callback.
void EnhancerPackButton::Setup(std::shared_ptr<const OfferConfig> offerConfig,
                               std::shared_ptr<const StoreProductConfig> productConfig,
                               std::function<void()> onPurchase) {
    offerConfig_ = std::move(offerConfig);
    productConfig_ = std::move(productConfig);
    onPurchase_ = std::move(onPurchase);
    // Without an injected localization service the header keeps the text it had.
    if (engine::Text* text = headerText.Get(); text != nullptr && localizationService_ != nullptr) {
        text->SetText(localizationService_->GetLocalizedString(productConfig_->name));
    }
    ShowSprite(icon.Get(), offerConfig_->enhancerSetup.icon);
    ShowSprite(background.Get(), offerConfig_->enhancerSetup.background);
    FillRewardGrid(rewardGridWidget, offerConfig_->offerType, productConfig_);
    if (OfferPurchaseButton* button = offerPurchaseButton.Get()) {
        button->Setup(productConfig_,
                      [this](PurchaseResult result) {
                          // Only a successful purchase is reported; other results leave the pack
                          // as it is. The callback is read from the member when the result
                          // arrives, so the one from the latest Setup is called.
                          if (result == PurchaseResult::Success && onPurchase_) {
                              onPurchase_();
                          }
                      },
                      {});
    }
    SetupSticker(stickerWidget, productConfig_);
}

void EnhancerPackButton::OnEnable() {
    Widget::OnEnable();
    // Runs on every enable, so a button that is hidden and shown again goes back to idling.
    PlayIdle();
}

void EnhancerPackButton::PlayIdle() {
    engine::AnimationPlayer* player = animationPlayer.Get();
    if (player != nullptr && packButtonIdle.clip.Get() != nullptr) {
        player->Play(packButtonIdle);
    }
}

void EnhancerPackButton::PlayAppearAnimation() {
    engine::AnimationPlayer* player = animationPlayer.Get();
    // Counted before the checks below, so a request that falls back to the idle clip counts as
    // well.
    ++appearances_;
    if (player == nullptr || packButtonPurchased.clip.Get() == nullptr) {
        PlayIdle();
        return;
    }
    engine::AnimationState* state = player->Play(packButtonPurchased);
    if (state == nullptr) {
        PlayIdle();
        return;
    }
    // Rewinds the state so that a repeated appearance plays from the first frame.
    state->SetTime(0.0F);
    // The end event may fire after the widget is gone. The watch is copied into the lambda and
    // tested before `this` is used, which keeps PlayIdle from running on a destroyed button.
    const engine::LifetimeWatch alive = Watch();
    state->SetEndEvent([this, alive] {
        if (!alive.Expired()) {
            PlayIdle();
        }
    });
}

}  // namespace game
