/*
 * Pays out a resource for watching an ad, within the number of ads the placement still allows.
 * Construct supplies the services and Setup the resource, flight target, key and ad data. A click
 * checks the remaining ads, then whether an ad is ready, then requests it; the reward callback
 * grants the resource and starts its flight. The tracking service's events refresh the count and
 * the tint while the button is enabled, and Update keeps the time text current. The amount is
 * worked out from a gem price in the remote config.
 */
#include "shop/paid/GetResourcesForWatchAdLimitedWidget.h"

#include <utility>

#include "config/IConfigsService.h"
#include "config/records/ResourceConfigs.h"
#include "config/remote/RemoteGameConfig.h"
#include "economy/rewarded/IRewardedService.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/platform/IWatchedAdsTrackService.h"
#include "persistence/records/Resource.h"
#include "shop/paid/PaidFlights.h"
#include "shop/paid/PaidGetResourceDialog.h"
#include "shop/paid/PaidShortcutTexts.h"
#include "shop/paid/PaidWidgetLooks.h"
#include "shop/paid/RemainingAdsPanel.h"

namespace game {

using ResourceAdButton = GetResourcesForWatchAdLimitedWidget;

void ResourceAdButton::Describe(engine::Schema<ResourceAdButton>& s) {
    s.Base<Button>();
    s.Field("resourceIcon", &ResourceAdButton::resourceIcon);
    s.Field("remainingAdsText", &ResourceAdButton::remainingAdsText);
    s.Field("getAmountText", &ResourceAdButton::getAmountText);
    s.Field("remainingTimeText", &ResourceAdButton::remainingTimeText);
    s.Field("remainingAdsHolder", &ResourceAdButton::remainingAdsHolder);
    s.Field("tintObjects", &ResourceAdButton::tintObjects);
    s.Field("panelHorizontalLayoutGroup", &ResourceAdButton::panelHorizontalLayoutGroup);
    s.Field("defaultTopPadding", &ResourceAdButton::defaultTopPadding);
    s.Field("hiddenRemainingTopPadding", &ResourceAdButton::hiddenRemainingTopPadding);
    s.Field("panelBackground", &ResourceAdButton::panelBackground);
    s.Field("displayingRemainingBackgroundSprite",
            &ResourceAdButton::displayingRemainingBackgroundSprite);
    s.Field("hiddenRemainingBackgroundSprite", &ResourceAdButton::hiddenRemainingBackgroundSprite);
    s.Field("displayingRemainingBackgroundPremiumSprite",
            &ResourceAdButton::displayingRemainingBackgroundPremiumSprite);
    s.Field("hiddenRemainingBackgroundPremiumSprite",
            &ResourceAdButton::hiddenRemainingBackgroundPremiumSprite);
    s.Field("warningTextLifetime", &ResourceAdButton::warningTextLifetime);
}

void ResourceAdButton::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ResourceAdButton::Construct);
}

void ResourceAdButton::Construct(IRewardedService& rewardedService, IConfigsService& configsService,
                                 IInventory& inventory,
                                 IWatchedAdsTrackService& watchedAdsTrackService,
                                 ILocalizationService& localizationService, IUIManager& uiManager,
                                 IPremiumFacade& premiumFacade) {
    rewardedService_ = &rewardedService;
    configsService_ = &configsService;
    inventory_ = &inventory;
    watchedAds_ = &watchedAdsTrackService;
    localizationService_ = &localizationService;
    uiManager_ = &uiManager;
    premiumFacade_ = &premiumFacade;
    // If the button was enabled before injection, OnEnable found no tracking service and skipped
    // its subscriptions. Running it again now makes them.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void ResourceAdButton::AttachTo(PaidGetResourceDialog& dialog) {
    dialog_ = engine::Ref<PaidGetResourceDialog>(&dialog);
    // Separate from the subscriptions of OnEnable: this one lasts through a disable, so a
    // completion still reaches the tint.
    completed_ = engine::ScopedSubscription(dialog.OnProgressCompleted, [this] { RefreshTint(); });
}

void ResourceAdButton::OnEnable() {
    Button::OnEnable();
    // Null when the button is enabled ahead of injection; Construct then comes back here.
    // Assigning to the members replaces what they held, so a second run does not leave two
    // subscriptions of a kind.
    if (watchedAds_ != nullptr) {
        timeReset_ = engine::ScopedSubscription(watchedAds_->OnTimeReset(),
                                                [this] { RefreshRemainingAdsVisuals(); });
        adWatched_ = engine::ScopedSubscription(watchedAds_->OnAdWatched(),
                                                [this](const std::string&) { RefreshTint(); });
    }
}

void ResourceAdButton::OnDisable() {
    // Ends both tracking subscriptions, so a disabled button does no refreshing for them; OnEnable
    // makes them anew.
    timeReset_.Reset();
    adWatched_.Reset();
    Button::OnDisable();
}

void ResourceAdButton::Setup(std::shared_ptr<const ResourceBaseConfig> resourceConfig,
                             const engine::Vector3& flyingResourcesTarget, std::string analyticsKey,
                             RewardAdData adData) {
    resourceConfig_ = std::move(resourceConfig);
    flyingResourcesTarget_ = flyingResourcesTarget;
    analyticsKey_ = std::move(analyticsKey);
    // Has to be stored before the refreshes below, which read the remaining ads and the limit from
    // it.
    adData_ = std::move(adData);
    paid_looks::ShowIcon(resourceIcon, resourceConfig_.get());
    if (engine::Text* amount = getAmountText.Get()) {
        amount->SetText(std::to_string(AmountPerAd()));
    }
    RefreshRemainingAdsVisuals();
    RefreshTint();
}

// Prices one ad in gems through the remote config and asks the service what that many gems buy,
// the same conversion the gem button uses. Gives 0 while a service or the resource is missing.
int ResourceAdButton::AmountPerAd() const {
    if (rewardedService_ == nullptr || resourceConfig_ == nullptr || configsService_ == nullptr) {
        return 0;
    }
    return rewardedService_->GetResourceAmountForSpecificGemCost(
        *resourceConfig_, configsService_->RemoteGameConfig().resourcesBalance.watchAdGemPrice);
}

int ResourceAdButton::RemainingAds() const {
    // Without the tracking service the count is 0, which the tint treats as no ads left.
    return watchedAds_ != nullptr ? watchedAds_->GetRemainingAds(adData_) : 0;
}

void ResourceAdButton::SetButtonInteractability(bool state) {
    SetInteractable(state, false);
    RefreshTint();
}

void ResourceAdButton::RefreshTint() {
    const PaidGetResourceDialog* dialog = dialog_.Get();
    // Either reason is enough. With 0 ads left the tint shows even while the dialog is incomplete;
    // with 2 left it shows once the dialog is completed.
    const bool shown = RemainingAds() < 1 || (dialog != nullptr && dialog->IsCompleted());
    paid_looks::ShowTint(tintObjects, shown);
}

void ResourceAdButton::RefreshRemainingAdsVisuals() {
    if (configsService_ == nullptr) {
        return;
    }
    const int remaining = RemainingAds();
    // Whether the count appears depends on the remote switch, the ads left and the placement's
    // limit together, so a change in the remaining ads can change the layout as well as the
    // number.
    const bool countShown = remaining_ads::CountMayShow(
        configsService_->RemoteGameConfig().advertismentBalance.displayRemainderText, remaining,
        adData_.adLimit);
    remaining_ads::Refresh(*this, countShown, remaining,
                           premiumFacade_ != nullptr && premiumFacade_->CanGetRewardForFree());
}

void ResourceAdButton::RefreshRemainingTimeText() {
    engine::Text* time = remainingTimeText.Get();
    if (time == nullptr || watchedAds_ == nullptr || localizationService_ == nullptr) {
        return;
    }
    // Writes for a placement that never resets, or one with no ads left. With 3 ads left on a
    // placement that does reset, the text stays as it was.
    if (paid_texts::NeverResets(adData_) || RemainingAds() < 1) {
        time->SetText(paid_texts::NoAdsLeftText(*watchedAds_, *localizationService_, adData_));
    }
}

void ResourceAdButton::Update() {
    // Runs on each update so that a text telling the time left keeps up with the clock.
    RefreshRemainingTimeText();
}

void ResourceAdButton::ClickPerformed() {
    Button::ClickPerformed();
    if (rewardedService_ == nullptr || resourceConfig_ == nullptr) {
        return;
    }
    // Checked before availability, so a player who has used up the ads is told that and not that
    // an ad is not ready.
    if (RemainingAds() < 1) {
        paid_texts::ShowNoAdsLeft(uiManager_, *watchedAds_, *localizationService_, *this, adData_,
                                  warningTextLifetime);
        return;
    }
    // The same key serves this check and the request below, so it does more than label analytics.
    if (!rewardedService_->RewardedAdAvailable(analyticsKey_)) {
        paid_texts::ShowWarning(uiManager_, *localizationService_, *this, paid_texts::kAdNotReady,
                                warningTextLifetime);
        return;
    }
    // An ad takes time to watch and the button may be gone when it ends, so the callback goes
    // through a Ref.
    const engine::Ref<ResourceAdButton> self(this);
    const RewardedResult result = rewardedService_->TryGetRewardForWatchingAd(
        analyticsKey_,
        [self] {
            if (ResourceAdButton* widget = self.Get()) {
                widget->ReceiveReward();
            }
        },
        adData_);
    if (result == RewardedResult::Success) {
        // The request went through, so the count is read again and shown. The resource comes
        // separately, from the callback.
        RefreshRemainingAdsVisuals();
    } else if (result == RewardedResult::AdNotAvailable) {
        // The ad can stop being available between the check above and the request, hence the same
        // warning a second time.
        paid_texts::ShowWarning(uiManager_, *localizationService_, *this, paid_texts::kAdNotReady,
                                warningTextLifetime);
    }
}

void ResourceAdButton::ReceiveReward() {
    const engine::Ref<ResourceAdButton> self(this);
    // The amount is worked out again here, not taken from the label. The resource is added first,
    // and the event follows when the sprites arrive.
    paid_flights::GrantAndFly(*inventory_, *resourceConfig_, AmountPerAd(), transform()->Position(),
                              flyingResourcesTarget_, [self] {
                                  if (ResourceAdButton* widget = self.Get()) {
                                      widget->OnResourcesFlightOver.Raise();
                                  }
                              });
}

}  // namespace game
