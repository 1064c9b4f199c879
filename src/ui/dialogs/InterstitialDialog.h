#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/utils/TweenGroup.h"
#include "ui/core/Dialog.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class ICinematicEvents;
class ICinematicState;
class IConfigsService;
class ICurrencyFlight;
class IHarvestToolUpgrade;
class IResourceGrants;
class ILevelEventsService;
class ILocalizationService;
class IPlayerGameplayFacade;
class IPremiumFacade;
class ISceneService;
class IVantrelWrapper;
class IWatchedAdsTrackService;
class ProgressBar;

// The timed interstitial of play: asked after each destroyed resource, it warns with a
// 5 s countdown bar, shows the interstitial, then flies a coin reward from the bar to the
// counter. One at a time: a request while one runs (up to the reward's first impact) is
// ignored.
class InterstitialDialog : public Dialog {
public:
    static constexpr const char* kPlacement = "AD_TIMED_INTERSTITIAL";
    static constexpr const char* kRewardSource = "interstitial";
    static constexpr const char* kCoins = "currency_coins";
    static constexpr float kCountdownSeconds = 5.0F;

    engine::Ref<engine::Text> rewardAmountText;
    engine::Ref<engine::Text> adWarningText;
    engine::Ref<ProgressBar> adWarningProgressBar;
    engine::Ref<engine::CanvasGroup> adWarningCanvasGroup;
    engine::Ref<engine::CanvasGroup> progressBarCanvasGroup;
    engine::Ref<engine::RectTransform> rectTransform;

    static void Describe(engine::Schema<InterstitialDialog>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructInterstitial(ICinematicState& cinematicState, ICinematicEvents& cinematicEvents,
                               IResourceGrants& inventory, IHarvestToolUpgrade& harvestToolUpgrade,
                               ISceneService& sceneService, ILevelEventsService& levelEvents,
                               IConfigsService& configsService,
                               IWatchedAdsTrackService& watchedAdsTrackService,
                               ILocalizationService& localizationService,
                               ICurrencyFlight& currencyFlight, IPremiumFacade& premiumFacade,
                               IPlayerGameplayFacade& playerGameplayFacade, IVantrelWrapper& sdk);

    // Starts the countdown when allowed.
    void RequestInterstitial();
    // The debug panel's switch; off also hides the warning at once.
    void ToggleInterstitials(bool value);
    // Fades the warning out and lets the next request through.
    void HideBar();

    // Every request made, allowed or not.
    int Requests() const { return requests_; }
    bool GameplayInterstitialsEnabled() const { return interstitialsEnabled_; }
    bool IsInterstitialShowing() const { return interstitialShowing_; }
    bool IsCountingDown() const { return countingDown_; }
    float RemainingSeconds() const { return remaining_; }
    void OnInit() override;
    void Process(float deltaTime) override;
    void OnDestruct() override;

private:
    bool CanBeShown();
    bool RequiredRemoteValueReached();
    bool PlayerAlive();
    bool PlayerCanWatch();
    void ShowBar();
    void ShowRemaining();
    void FadeWarning(float duration, float delay);
    void Unsubscribe();
    void CancelInterstitial();
    void OnInterstitialWatched();
    void FlyReward();
    void StartFlight();
    void RewardLanded(int amount);

    ICinematicState* cinematicState_ = nullptr;
    IResourceGrants* inventory_ = nullptr;
    IHarvestToolUpgrade* harvestToolUpgrade_ = nullptr;
    ILevelEventsService* levelEvents_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    IWatchedAdsTrackService* watchedAdsTrackService_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    ICurrencyFlight* currencyFlight_ = nullptr;
    IPremiumFacade* premiumFacade_ = nullptr;
    IPlayerGameplayFacade* playerGameplayFacade_ = nullptr;
    IVantrelWrapper* sdk_ = nullptr;
    engine::SubscriptionBag subscriptions_;
    TweenGroup tweens_;
    int requests_ = 0;
    bool interstitialsEnabled_ = false;
    bool interstitialShowing_ = false;
    bool countingDown_ = false;
    bool awaitingAd_ = false;
    float remaining_ = 0.0F;
    // Seconds of game time until the reward's flight; negative while none waits.
    float rewardDelay_ = -1.0F;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
