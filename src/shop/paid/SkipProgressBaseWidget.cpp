/*
 * Carries the part of a skip that the different buttons share. Setup stores the timer, writes the
 * amount label and renews the subscriptions; once a derived button has been paid, ReceiveReward
 * moves the stored start back and tells the listeners. The time left is worked out from the stored
 * text at each call, so a moved start counts at once. Services are null until ConstructSkip has
 * run, which is why so many steps test for them.
 */
#include "shop/paid/SkipProgressBaseWidget.h"

#include <utility>

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/DecorationConfig.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/TimeHelper.h"
#include "shop/paid/PaidFlights.h"
#include "shop/paid/PaidShortcutTexts.h"
#include "shop/paid/PaidWidgetLooks.h"
#include "shop/paid/SkipTimer.h"

namespace game {

// The base class is injected first and derived buttons extend the same chain, so their own
// construct methods run when these services are already set.
void SkipProgressBaseWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SkipProgressBaseWidget::ConstructSkip);
}

void SkipProgressBaseWidget::ConstructSkip(IWatchedAdsTrackService& watchedAdsTrackService,
                                           IConfigsService& configsService, IInventory& inventory,
                                           IShopManager& shopManager,
                                           ILocalizationService& localizationService,
                                           IRewardedService& rewardService,
                                           ISceneService& sceneService, IUIManager& uiManager,
                                           IPremiumFacade& premiumFacade) {
    watchedAds_ = &watchedAdsTrackService;
    configsService_ = &configsService;
    inventory_ = &inventory;
    shopManager_ = &shopManager;
    localizationService_ = &localizationService;
    rewardService_ = &rewardService;
    sceneService_ = &sceneService;
    uiManager_ = &uiManager;
    premiumFacade_ = &premiumFacade;
}

// Before injection the value comes from a default-built RemoteGameConfig, so callers get the
// built-in default instead of a failure.
int SkipProgressBaseWidget::SkipSecondsAmount() const {
    return configsService_ != nullptr
               ? configsService_->RemoteGameConfig().skipProgressWithAdSeconds
               : RemoteGameConfig{}.skipProgressWithAdSeconds;
}

void SkipProgressBaseWidget::StoreTimer(std::string startTime, int duration,
                                        const engine::Vector3& flyingResourcesTarget,
                                        std::string analyticsKey, std::string source,
                                        RewardAdData adData) {
    startTime_ = std::move(startTime);
    duration_ = duration;
    flyingResourcesTarget_ = flyingResourcesTarget;
    analyticsKey_ = std::move(analyticsKey);
    source_ = std::move(source);
    adData_ = std::move(adData);
}

void SkipProgressBaseWidget::Setup(std::string startTime, int duration,
                                   const engine::Vector3& flyingResourcesTarget,
                                   std::string analyticsKey, std::string source,
                                   RewardAdData adData) {
    StoreTimer(std::move(startTime), duration, flyingResourcesTarget, std::move(analyticsKey),
               std::move(source), std::move(adData));
    // ConstructSkip sets the premium facade and the localization service together, so a non-null
    // facade means the localization pointer can be used here too.
    if (premiumFacade_ != nullptr && premiumFacade_->IsVipActive()) {
        SetAmountText(localizationService_->GetLocalizedString(paid_texts::kNow));
    } else {
        SetAmountText(FormatSeconds(SkipSecondsAmount(), false));
    }
    // Unsubscribing first keeps a repeated Setup from adding to older subscriptions. Both calls
    // are virtual, so whatever a derived button adds is renewed as well.
    Unsubscribe();
    Subscribe();
}

void SkipProgressBaseWidget::Subscribe() {
    if (sceneService_ != nullptr) {
        // The callback captures a bare this, so the subscription must not outlive the widget: it
        // is a member and OnDestroy resets it.
        sceneChange_ = engine::ScopedSubscription(sceneService_->OnSceneChangeStarted(),
                                                  [this] { Unsubscribe(); });
    }
}

void SkipProgressBaseWidget::Unsubscribe() {
    sceneChange_.Reset();
}

void SkipProgressBaseWidget::OnDestroy() {
    // Done here and not in a destructor, where a virtual call would no longer reach a derived
    // override.
    Unsubscribe();
    Button::OnDestroy();
}

int SkipProgressBaseWidget::SecondsLeft() const {
    return skip_timer::SecondsLeft(startTime_, duration_);
}

void SkipProgressBaseWidget::SetTintVisibility(bool visible) {
    paid_looks::ShowTint(tintObjects, visible);
}

void SkipProgressBaseWidget::SetAmountText(const std::string& text) {
    if (engine::Text* amount = getAmountText.Get()) {
        amount->SetText(text);
    }
}

std::string SkipProgressBaseWidget::FormatSeconds(int seconds, bool excludeSecondsInMinutes) const {
    // Without localization the label falls back to the bare number, so 90 seconds reads "90".
    if (localizationService_ == nullptr) {
        return std::to_string(seconds);
    }
    return Helper::Time().SecondsToFormattedTime(seconds, *localizationService_,
                                                 excludeSecondsInMinutes, true);
}

void SkipProgressBaseWidget::Warn(const std::string& key) const {
    if (localizationService_ != nullptr) {
        paid_texts::ShowWarning(uiManager_, *localizationService_, *this, key, warningTextLifetime);
    }
}

void SkipProgressBaseWidget::ReceiveReward(int secondsToSkip) {
    // Moving the start back by 120 seconds makes the timer look 120 seconds older, so 300 seconds
    // left become 180. The duration stays as it is.
    const std::optional<std::string> moved = skip_timer::MovedBack(startTime_, secondsToSkip);
    if (!moved) {
        return;  // an unreadable start is done already and is never charged for
    }
    // Stored before the flight and the event, so a listener that asks StartTime() or SecondsLeft()
    // already gets the shortened timer.
    startTime_ = *moved;
    std::string timerIcon;
    if (configsService_ != nullptr) {
        const auto database = configsService_->Database();
        if (const DecorationConfig* decoration =
                database != nullptr ? database->decorationConfig.Get() : nullptr) {
            timerIcon = decoration->timerIcon;
        }
    }
    ISounds* sounds = GetSounds();
    const engine::Ref<SkipProgressBaseWidget> self(this);
    // Integer division gives one clock per full minute: 150 seconds make 2 clocks, and anything
    // under 60 makes 0. The callback goes through a Ref because the widget may be gone when the
    // flight ends.
    paid_flights::Fly(timerIcon, secondsToSkip / kSecondsPerClock, transform()->Position(),
                      flyingResourcesTarget_,
                      sounds != nullptr ? sounds->Events().uiSpawnClockSprite : std::string(),
                      sounds != nullptr ? sounds->Events().UICountClockSprite : std::string(),
                      [self] {
                          if (SkipProgressBaseWidget* widget = self.Get()) {
                              widget->OnResourcesFlightOver.Raise();
                          }
                      });
    // Raised straight after the flight call and not from its callback, so the new start does not
    // depend on the animation finishing.
    OnTimeUpdated.Raise(startTime_);
}

}  // namespace game
