/*
 * Runs an interstitial as a chain of steps driven by Process and by events. RequestInterstitial
 * starts the countdown; at its end the ad service is asked to show the ad, and its watched event
 * starts a short delay, then the coin flight, whose landing pays the reward. interstitialShowing_
 * spans the chain and blocks further requests, while countingDown_, awaitingAd_ and a non-negative
 * rewardDelay_ mark the step it is in. ConstructInterstitial must run before a request can pass.
 */
#include "ui/dialogs/InterstitialDialog.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "config/IConfigsService.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/di/Instantiator.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/audiofx/ICurrencyFlight.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/items/IResourceGrants.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/objectives/ICinematicEvents.h"
#include "foundation/contracts/objectives/ICinematicState.h"
#include "foundation/contracts/platform/ILevelEventsService.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "foundation/contracts/platform/IWatchedAdsTrackService.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/scenes/ISceneService.h"
#include "ui/controls/ProgressBar.h"

namespace game {

void InterstitialDialog::Describe(engine::Schema<InterstitialDialog>& s) {
    using D = InterstitialDialog;
    s.Field("rewardAmountText", &D::rewardAmountText);
    s.Field("adWarningText", &D::adWarningText);
    s.Field("adWarningProgressBar", &D::adWarningProgressBar);
    s.Field("adWarningCanvasGroup", &D::adWarningCanvasGroup);
    s.Field("progressBarCanvasGroup", &D::progressBarCanvasGroup);
    s.Field("rectTransform", &D::rectTransform);
}

void InterstitialDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &InterstitialDialog::ConstructInterstitial);
}

void InterstitialDialog::ConstructInterstitial(
    ICinematicState& cinematicState, ICinematicEvents& cinematicEvents, IResourceGrants& inventory,
    IHarvestToolUpgrade& harvestToolUpgrade, ISceneService& sceneService,
    ILevelEventsService& levelEvents, IConfigsService& configsService,
    IWatchedAdsTrackService& watchedAdsTrackService, ILocalizationService& localizationService,
    ICurrencyFlight& currencyFlight, IPremiumFacade& premiumFacade,
    IPlayerGameplayFacade& playerGameplayFacade, IVantrelWrapper& sdk) {
    cinematicState_ = &cinematicState;
    inventory_ = &inventory;
    harvestToolUpgrade_ = &harvestToolUpgrade;
    levelEvents_ = &levelEvents;
    configsService_ = &configsService;
    watchedAdsTrackService_ = &watchedAdsTrackService;
    localizationService_ = &localizationService;
    currencyFlight_ = &currencyFlight;
    premiumFacade_ = &premiumFacade;
    playerGameplayFacade_ = &playerGameplayFacade;
    sdk_ = &sdk;
    // Clearing first keeps a repeated injection from leaving two handlers per event, which would
    // run each reaction twice.
    subscriptions_.Clear();
    subscriptions_.Add(sceneService.OnSceneChangeStarted(), [this] { Unsubscribe(); });
    subscriptions_.Add(cinematicEvents.OnIntroCinematicStart(), [this] { CancelInterstitial(); });
    subscriptions_.Add(watchedAdsTrackService.OnInterstitialWatched(),
                       [this] { OnInterstitialWatched(); });
}

// The warning stays hidden until a countdown starts.
void InterstitialDialog::OnInit() {
    Dialog::OnInit();
    if (engine::CanvasGroup* warning = adWarningCanvasGroup.Get()) {
        warning->SetAlpha(0.0F);
    }
}

// Runs when a scene change starts and again on destruction; after it neither the intro cinematic
// nor the watched event reaches this dialog.
void InterstitialDialog::Unsubscribe() {
    subscriptions_.Clear();
}

bool InterstitialDialog::RequiredRemoteValueReached() {
    if (configsService_ == nullptr) {
        return false;
    }
    const RemoteGameConfig& remote = configsService_->RemoteGameConfig();
    if (remote.enableLevelEventInterstitials) {
        // With startShowingInterstitialsAfterEvent at 3 this asks whether event 2 is completed.
        return levelEvents_->IsLevelEventCompleted(remote.startShowingInterstitialsAfterEvent - 1);
    }
    return harvestToolUpgrade_->GetToolLevel() >= remote.startShowingInterstitialAfterWeaponLevel;
}

bool InterstitialDialog::PlayerAlive() {
    const IDamageable* player = playerGameplayFacade_->GetPlayer();
    return player != nullptr && player->Alive();
}

bool InterstitialDialog::PlayerCanWatch() {
    // PlayerAlive comes first, so combat is not asked about a missing or dead player.
    return PlayerAlive() && !playerGameplayFacade_->Combat().AnyEnemyIsTargetingPlayer();
}

bool InterstitialDialog::CanBeShown() {
    // The service pointers are set together in ConstructInterstitial, so this one null check,
    // evaluated first, covers the other services used in the condition.
    return configsService_ != nullptr && !premiumFacade_->IsNoAdsActive() &&
           interstitialsEnabled_ && RequiredRemoteValueReached() && PlayerCanWatch() &&
           !cinematicState_->IsShowingCinematic() && sdk_->InterstitialAvailable(kPlacement);
}

void InterstitialDialog::RequestInterstitial() {
    ++requests_;
    if (interstitialShowing_ || !CanBeShown()) {
        return;
    }
    interstitialShowing_ = true;
    ShowBar();
    countingDown_ = true;
    remaining_ = kCountdownSeconds;
    ShowRemaining();
}

void InterstitialDialog::ShowBar() {
    // A fade-out left from a cancelled countdown would otherwise pull the warning's alpha down
    // against the new fade-in.
    tweens_.Kill();
    if (engine::RectTransform* box = rectTransform.Get()) {
        box->SetLocalScale(engine::Vector3(0.8F, 0.8F, 0.8F));
        tweens_.Add(engine::DoScale(*box, engine::Vector3(1.0F, 1.0F, 1.0F), 0.15F)
                        .SetEase(engine::Ease::InSine));
    }
    if (engine::CanvasGroup* bar = progressBarCanvasGroup.Get()) {
        bar->SetAlpha(1.0F);
    }
    if (engine::CanvasGroup* warning = adWarningCanvasGroup.Get()) {
        tweens_.Add(engine::DoFade(*warning, 1.0F, 0.4F));
    }
    if (engine::Text* reward = rewardAmountText.Get()) {
        const int amount = configsService_->RemoteGameConfig().interstitialSoftCurrencyReward;
        // A reward of 25 reads "+25"; zero or less leaves the label blank.
        reward->SetText(amount < 1 ? std::string() : "+" + std::to_string(amount));
    }
}

void InterstitialDialog::ShowRemaining() {
    if (ProgressBar* bar = adWarningProgressBar.Get()) {
        bar->DirectValue(remaining_ / kCountdownSeconds);
    }
    if (engine::Text* text = adWarningText.Get()) {
        TextValues values;
        // Rounds to the nearest second: 5.0 and 4.5 read 5, 4.4 reads 4, and less than half a
        // second reads 0.
        values[0] = std::to_string(static_cast<int>(std::lround(std::max(remaining_, 0.0F))));
        text->SetText(localizationService_->GetLocalizedString("AD_IN", values));
    }
}

void InterstitialDialog::FadeWarning(float duration, float delay) {
    if (engine::CanvasGroup* warning = adWarningCanvasGroup.Get()) {
        tweens_.Add(engine::DoFade(*warning, 0.0F, duration).SetDelay(delay));
    }
}

// Real time at every step: a countdown started while the game stands still still ends.
void InterstitialDialog::Process(float deltaTime) {
    Dialog::Process(deltaTime);
    // Looked at while the flag is off: interstitials switch on once the SDK is initialised and the
    // remote threshold is reached. The null test on sdk_ covers frames processed before injection.
    if (!interstitialsEnabled_ && sdk_ != nullptr && sdk_->Initialized() &&
        RequiredRemoteValueReached()) {
        interstitialsEnabled_ = true;
    }
    if (countingDown_) {
        // A cinematic or the player's death holds the countdown where it is.
        if (!cinematicState_->IsShowingCinematic() && PlayerAlive()) {
            ShowRemaining();
            remaining_ -= engine::Time::UnscaledDeltaTime();
        }
        if (remaining_ <= 0.0F) {
            countingDown_ = false;
            // Set before the call, so a report that arrives from inside ShowInterstitial is still
            // accepted by OnInterstitialWatched.
            awaitingAd_ = true;
            watchedAdsTrackService_->ShowInterstitial(kPlacement);
        }
    }
    // OnInterstitialWatched sets the delay to 0.1; the frame that takes it below zero launches the
    // reward, and the negative value then keeps this block from running again.
    if (rewardDelay_ >= 0.0F) {
        rewardDelay_ -= engine::Time::DeltaTime();
        if (rewardDelay_ < 0.0F) {
            FlyReward();
        }
    }
}

// Also when nothing was shown: the service reports every end, so the dialog always gets back
// to idle.
void InterstitialDialog::OnInterstitialWatched() {
    // Drops reports that come while this dialog waits for no ad, such as a repeat of one already
    // handled.
    if (!awaitingAd_) {
        return;
    }
    awaitingAd_ = false;
    FadeWarning(0.2F, 0.0F);
    rewardDelay_ = 0.1F;
}

void InterstitialDialog::FlyReward() {
    rewardDelay_ = -1.0F;
    engine::CanvasGroup* warning = adWarningCanvasGroup.Get();
    // With no warning to fade there is no tween to wait for, yet the flight must still start,
    // because its landing is what clears interstitialShowing_.
    if (warning == nullptr) {
        StartFlight();
        return;
    }
    // The flight leaves 0.3 s later: 0.2 of delay plus 0.1 of fade.
    tweens_.Add(
        engine::DoFade(*warning, 0.0F, 0.1F).SetDelay(0.2F).OnComplete([this] { StartFlight(); }));
}

void InterstitialDialog::StartFlight() {
    const int amount = configsService_->RemoteGameConfig().interstitialSoftCurrencyReward;
    const engine::Text* from = rewardAmountText.Get();
    const engine::Vector3 position =
        from != nullptr ? from->transform()->Position() : engine::Vector3::zero;
    // The flight may outlive this dialog; the landing then does nothing.
    const std::weak_ptr<bool> alive = alive_;
    // amount is captured at launch, so the sum paid matches the one given to the flight even if
    // the remote value changes meanwhile.
    const auto landed = [this, alive, amount] {
        if (!alive.expired()) {
            RewardLanded(amount);
        }
    };
    // landed is passed twice and may be called more than once; RewardLanded lets the first call
    // through.
    currencyFlight_->Show(position, CurrencyType::SoftCurrency, amount, landed, {}, landed);
}

// The first impact pays; a flight of nothing has none, so its end lets the next one through.
void InterstitialDialog::RewardLanded(int amount) {
    if (!interstitialShowing_) {
        return;
    }
    // Lowered before paying, so later impacts return above: a flight worth 10 coins adds 10 once,
    // at its first impact.
    interstitialShowing_ = false;
    if (amount <= 0) {
        return;
    }
    inventory_->AddResource(kCoins, amount, kRewardSource);
}

void InterstitialDialog::CancelInterstitial() {
    // Without a countdown there is nothing to cancel here: the dialog is idle, or the ad has been
    // requested and the chain goes on through OnInterstitialWatched.
    if (!countingDown_) {
        return;
    }
    countingDown_ = false;
    FadeWarning(0.2F, 0.0F);
    interstitialShowing_ = false;
}

void InterstitialDialog::ToggleInterstitials(bool value) {
    interstitialsEnabled_ = value;
    if (!value) {
        if (engine::CanvasGroup* warning = adWarningCanvasGroup.Get()) {
            warning->SetAlpha(0.0F);
        }
    }
}

void InterstitialDialog::HideBar() {
    FadeWarning(0.2F, 0.0F);
    interstitialShowing_ = false;
}

void InterstitialDialog::OnDestruct() {
    // Tween and flight callbacks capture a raw this. Killing the tweens stops the first kind, and
    // resetting alive_ makes the second return before touching the dialog.
    tweens_.Kill();
    countingDown_ = false;
    alive_.reset();
    Unsubscribe();
    Dialog::OnDestruct();
}

}  // namespace game
