/*
 * Places a small popup at a given point and runs a stored reward once an ad or a gem purchase goes
 * through. Setup must come first, since it stores the reward and the price that the buttons use
 * later. Both buttons end in the same callback, which runs the reward and then closes the popup. A
 * press elsewhere sets a flag in LateUpdate, and the following Update acts on it.
 */
#include "economy/ui/SkipTradePopup.h"

#include "config/IConfigsService.h"
#include "economy/rewarded/IRewardedService.h"
#include "economy/ui/ResourceOfferButtons.h"
#include "engine/di/Instantiator.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/shop/RewardAdData.h"

namespace game {

void SkipTradePopup::Describe(engine::Schema<SkipTradePopup>& s) {
    s.Field("rectTransform", &SkipTradePopup::rectTransform);
    s.Field("trianglePointer", &SkipTradePopup::trianglePointer);
    s.Field("skipWithGemsButton", &SkipTradePopup::skipWithGemsButton);
    s.Field("skipWithAdButton", &SkipTradePopup::skipWithAdButton);
}

void SkipTradePopup::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &SkipTradePopup::Construct);
}

void SkipTradePopup::Construct(IRewardedService& rewardedService, IConfigsService& configsService) {
    rewardedService_ = &rewardedService;
    configsService_ = &configsService;
}

void SkipTradePopup::Setup(engine::Vector2 origin, std::function<void()> reward, int gemsCost) {
    gameObject()->SetActive(true);
    // Drops a close still pending from an earlier showing, which would otherwise hide the popup on
    // its next Update.
    closeNextFrame_ = false;
    // Kept so that the purchase asks for the same price the button shows.
    gemsCost_ = gemsCost;
    if (SkipWithGemsButton* gems = skipWithGemsButton.Get()) {
        gems->Setup(gemsCost);
    }
    engine::Vector2 popupPosition = origin;
    engine::Vector2 pointerPosition{0.0F, 0.0F};
    reward_ = std::move(reward);
    const bool adReady =
        rewardedService_ != nullptr && rewardedService_->RewardedAdAvailable(AD_KEY);
    if (Button* ad = skipWithAdButton.Get()) {
        ad->gameObject()->SetActive(adReady);
    }
    if (adReady) {
        // Popup and pointer shift by equal and opposite amounts in x. With an origin of (100, 200)
        // the popup goes to (40, 250) and the pointer's x to 60, and 40 + 60 is the original 100.
        // Without an ad the popup stays at the origin and the pointer's x is 0.
        popupPosition = popupPosition + engine::Vector2{-AD_SHIFT_X, AD_SHIFT_Y};
        pointerPosition.x += AD_SHIFT_X;
    }
    if (engine::RectTransform* rect = rectTransform.Get()) {
        rect->SetAnchoredPosition(popupPosition);
    }
    if (engine::RectTransform* pointer = trianglePointer.Get()) {
        // Only x is set; y keeps the value the pointer already has.
        pointer->SetAnchoredPosition({pointerPosition.x, pointer->AnchoredPosition().y});
    }
}

void SkipTradePopup::Close() {
    closeNextFrame_ = false;
    gameObject()->SetActive(false);
}

void SkipTradePopup::OnEnable() {
    if (Button* ad = skipWithAdButton.Get()) {
        adClick_ = engine::ScopedSubscription(ad->OnClick, [this] { SkipWithAd(); });
    }
    if (SkipWithGemsButton* gems = skipWithGemsButton.Get()) {
        gemsClick_ = engine::ScopedSubscription(gems->OnClick, [this] { SkipWithGems(); });
    }
}

void SkipTradePopup::OnDisable() {
    adClick_ = {};
    gemsClick_ = {};
}

void SkipTradePopup::Update() {
    if (closeNextFrame_) {
        Close();
    }
}

void SkipTradePopup::LateUpdate() {
    // Closing here at once would disable the popup in the same frame as the press; the flag leaves
    // the rest of that frame to run first.
    if (engine::Input::PointerDown() && !PressedOnAButton()) {
        closeNextFrame_ = true;
    }
}

// Counts a button as pressed when it is held down or is the event system's selected object.
// Without an event system only the first test can succeed, because a button's object is never
// null.
bool SkipTradePopup::PressedOnAButton() const {
    const engine::EventSystem* events = engine::EventSystem::Current();
    const engine::GameObject* selected =
        events != nullptr ? events->CurrentSelectedGameObject() : nullptr;
    const Button* buttons[] = {skipWithGemsButton.Get(), skipWithAdButton.Get()};
    for (const Button* button : buttons) {
        if (button != nullptr && (button->HeldDown() || button->gameObject() == selected)) {
            return true;
        }
    }
    return false;
}

void SkipTradePopup::SkipWithAd() {
    // The ad may have become unavailable since Setup, so it is asked for again; in that case only
    // the ad button goes and the gem button stays.
    if (!rewardedService_->RewardedAdAvailable(AD_KEY)) {
        skipWithAdButton->gameObject()->SetActive(false);
        return;
    }
    const AdvertismentBalance& ads = configsService_->RemoteGameConfig().advertismentBalance;
    RewardAdData adData;
    // The limit is tracked under its own key, while availability and the ad itself use AD_KEY.
    adData.identifier = AD_LIMIT_KEY;
    adData.adLimit = ads.traderTimeRewardAdLimit;
    adData.resetIntervals = ads.traderTimeRewardResetIntervals;
    rewardedService_->TrySkipForWatchingAd(AD_KEY, SkippedCallback(), adData);
}

void SkipTradePopup::SkipWithGems() {
    rewardedService_->TryGetRewardForGems(GEMS_KEY, gemsCost_, SOURCE, SkippedCallback());
}

std::function<void()> SkipTradePopup::SkippedCallback() {
    // An ad or purchase can end after the popup left with its scene.
    return [self = engine::Ref<SkipTradePopup>(this)] {
        if (SkipTradePopup* popup = self.Get()) {
            popup->OnSkipped();
        }
    };
}

void SkipTradePopup::OnSkipped() {
    // Calling an empty std::function throws, so a popup set up without a reward just closes.
    if (reward_) {
        reward_();
    }
    Close();
}

}  // namespace game
