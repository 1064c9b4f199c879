/*
 * Fills two panels for players who already own premium: a countdown of the VIP time left and a
 * line describing the benefit. Injection stores the services, OnEnable fills what stays fixed
 * while the panel is shown, and Process rewrites the countdown. Both panels share one helper for
 * the countdown, so they format and clamp the time alike.
 */
#include "shop/ui/PremiumPurchasedWidgets.h"

#include <algorithm>

#include "config/IConfigsService.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/liveops/IPremiumTimeService.h"
#include "foundation/utils/TimeHelper.h"
#include "shop/offers/dialogs/PremiumTexts.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {
namespace {

// Shared by both panels' Process. A missing text ends the call before the time is even asked for,
// so a template may leave the countdown out.
void ShowVipTimeLeft(engine::Text* text, IPremiumFacade& premium,
                     ILocalizationService& localization) {
    if (text == nullptr) {
        return;
    }
    const engine::TimeSpan left = premium.Time().GetVipTimeLeft();
    // Clamps at zero: 90 seconds left is shown as 90 seconds, while -5 seconds, once VIP has run
    // out, is formatted as 0 rather than as a negative time.
    const engine::TimeSpan shown =
        left.TotalSeconds() > 0.0 ? left : engine::TimeSpan::FromSeconds(0.0);
    text->SetText(Helper::Time().ConvertTimeSpanToFancyString(shown, localization));
}

}  // namespace

void PremiumAdsPurchasedWidget::Describe(engine::Schema<PremiumAdsPurchasedWidget>& s) {
    using W = PremiumAdsPurchasedWidget;
    s.Field("remainderTimeText", &W::remainderTimeText);
    s.Field("uniqueInfoText", &W::uniqueInfoText);
    s.Field("backgroundImage", &W::backgroundImage);
    s.Field("upperVisualImage", &W::upperVisualImage);
    s.Field("lowerVisualImage", &W::lowerVisualImage);
    s.Field("timerBackgroundVisual", &W::timerBackgroundVisual);
    s.Field("premiumBackground", &W::premiumBackground);
    s.Field("premiumUpperVisualSprite", &W::premiumUpperVisualSprite);
    s.Field("premiumLowerVisualSprite", &W::premiumLowerVisualSprite);
    s.Field("premiumTimerBackgroundSprite", &W::premiumTimerBackgroundSprite);
}

void PremiumAdsPurchasedWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PremiumAdsPurchasedWidget::ConstructPanel);
}

void PremiumAdsPurchasedWidget::ConstructPanel(IConfigsService& configsService,
                                               ILocalizationService& localizationService,
                                               IPremiumFacade& premiumFacade) {
    localization_ = &localizationService;
    premium_ = &premiumFacade;
    // This line is written once, at injection, and not on enabling as in VipV2PurchasedWidget, so
    // the configuration service need not be kept as a field.
    if (engine::Text* text = uniqueInfoText.Get()) {
        const int seconds = premium_texts::ShownPremiumAdSeconds(
            configsService.RemoteGameConfig().advertismentBalance);
        // Two localization steps: the seconds first become a readable duration, and that text is
        // then passed as the single value of the localized sentence.
        text->SetText(localizationService.GetLocalizedString(
            "N_DAY_EXCLUSIVE_REWARDED_ADS",
            {Helper::Time().ConvertTimeSpanToFancyString(engine::TimeSpan::FromSeconds(seconds),
                                                         localizationService)}));
    }
}

void PremiumAdsPurchasedWidget::OnEnable() {
    Widget::OnEnable();
    // The sprites come from the template's addresses and are applied again on each enabling; this
    // needs no injected service, so there is no null check on one.
    ShowSprite(backgroundImage.Get(), premiumBackground);
    ShowSprite(upperVisualImage.Get(), premiumUpperVisualSprite);
    ShowSprite(lowerVisualImage.Get(), premiumLowerVisualSprite);
    ShowSprite(timerBackgroundVisual.Get(), premiumTimerBackgroundSprite);
}

void PremiumAdsPurchasedWidget::Process() {
    // ConstructPanel sets the localization and the facade together, so this one check covers both
    // dereferences. Before injection the countdown is left untouched.
    if (premium_ != nullptr) {
        ShowVipTimeLeft(remainderTimeText.Get(), *premium_, *localization_);
    }
}

void VipV2PurchasedWidget::Describe(engine::Schema<VipV2PurchasedWidget>& s) {
    s.Field("timeLeftText", &VipV2PurchasedWidget::timeLeftText);
    s.Field("descriptionText", &VipV2PurchasedWidget::descriptionText);
}

void VipV2PurchasedWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &VipV2PurchasedWidget::ConstructPanel);
}

void VipV2PurchasedWidget::ConstructPanel(IConfigsService& configsService,
                                          ILocalizationService& localizationService,
                                          IPremiumFacade& premiumFacade) {
    configs_ = &configsService;
    localization_ = &localizationService;
    premium_ = &premiumFacade;
}

void VipV2PurchasedWidget::OnEnable() {
    Widget::OnEnable();
    engine::Text* text = descriptionText.Get();
    // The configuration pointer stands for all three services, which ConstructPanel assigns
    // together; checking it also guards the localization used below.
    if (text != nullptr && configs_ != nullptr) {
        // Rebuilt on each enabling, so the number of days follows the configuration as it is when
        // the panel appears.
        text->SetText(localization_->GetLocalizedString("N_DAY_VIP_V2_LEFT",
                                                        {premium_texts::VipV2DaysText(*configs_)}));
    }
}

void VipV2PurchasedWidget::Process() {
    // Frames that run before injection are skipped; afterwards the text is rewritten on each call.
    if (premium_ != nullptr) {
        ShowVipTimeLeft(timeLeftText.Get(), *premium_, *localization_);
    }
}

}  // namespace game
