/*
 * Keeps one button moving between a free claim, an ad claim and a wait. SetTargetPurchases
 * supplies both offers, UpdateView asks the time service which of them are already taken, and
 * EnterState applies the outcome to the target, the sprite, the timer and the dot. Update rewrites
 * the timer text and triggers a new UpdateView when the ad claim's time runs out, as the daily
 * reset event does. Nothing is shown until both offers and the injected services are present.
 */
#include "shop/buttons/ShopButtonRewardSoft.h"

#include <string>

#include "engine/di/Instantiator.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/NumberText.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {
namespace {

// The claims renew every day.
constexpr int kResetDays = 1;

// "RESETS_IN 3h" reads as "RESETS_IN" over "3h": each "in " breaks the line.
std::string BreakAfterIn(std::string text) {
    // Only the space of each match is replaced, so the length stays the same. In "Resets in 3h"
    // the match starts at 7, the space at 9 becomes the line break and the search goes on from 10.
    for (std::size_t at = text.find("in "); at != std::string::npos; at = text.find("in ", at)) {
        text[at + 2] = '\n';
        at += 3;
    }
    return text;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

}  // namespace

void ShopButtonRewardSoft::Describe(engine::Schema<ShopButtonRewardSoft>& s) {
    s.Base<ShopButtonReward>();
    s.Field("adObject", &ShopButtonRewardSoft::adObject);
    s.Field("text", &ShopButtonRewardSoft::text);
    s.Field("resultText", &ShopButtonRewardSoft::resultText);
    s.Field("buttonImage", &ShopButtonRewardSoft::buttonImage);
    s.Field("clickableSprite", &ShopButtonRewardSoft::clickableSprite);
    s.Field("unclickableSprite", &ShopButtonRewardSoft::unclickableSprite);
}

void ShopButtonRewardSoft::InjectFrom(engine::IInstantiator& instantiator) {
    ShopButtonReward::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ShopButtonRewardSoft::Construct);
}

void ShopButtonRewardSoft::Construct(ISceneService& sceneService, IStoreFacade& storeFacade,
                                     ILocalizationService& localizationService) {
    // Must come before the pointers change: the old subscriptions have to be removed from the
    // services that issued them. On the first call the flag is still false and nothing is touched.
    Unsubscribe();
    sceneService_ = &sceneService;
    storeFacade_ = &storeFacade;
    localizationService_ = &localizationService;
    // Held by the button's lifetime: a button gone with its scene hears nothing more.
    dailyReset_ = storeFacade.Reset().OnDailyReset().Subscribe(Watch(), [this] { UpdateView(); });
    sceneChange_ =
        sceneService.OnSceneChangeStarted().Subscribe(Watch(), [this] { Unsubscribe(); });
    subscribed_ = true;
}

void ShopButtonRewardSoft::Unsubscribe() {
    // The service pointers and both ids are valid only while this flag is set, so a second call,
    // or one before Construct, ends here.
    if (!subscribed_) {
        return;
    }
    subscribed_ = false;
    storeFacade_->Reset().OnDailyReset().Unsubscribe(dailyReset_);
    sceneService_->OnSceneChangeStarted().Unsubscribe(sceneChange_);
}

void ShopButtonRewardSoft::SetTargetPurchases(const PurchaseData& freeConfig,
                                              const PurchaseData& rewardConfig) {
    freeConfig_ = freeConfig;
    rewardConfig_ = rewardConfig;
    // UpdateView returns early without a target, so the free offer is set first and the refresh
    // then picks the right one.
    SetTargetPurchase(freeConfig);
    UpdateView();
}

void ShopButtonRewardSoft::UpdateView() {
    if (!freeConfig_ || !rewardConfig_ || !TargetPurchase() || storeFacade_ == nullptr) {
        return;
    }
    IStoreTimeService& time = storeFacade_->Time();
    // Both answers come from the time service under the offer's own guid, so the state follows the
    // recorded purchases and not a counter kept here.
    const bool freeTaken = time.PurchaseTimeIsNotReset(freeConfig_->purchaseGuid, kResetDays);
    const bool adTaken = time.PurchaseTimeIsNotReset(rewardConfig_->purchaseGuid, kResetDays);
    SetTargetPurchase(freeTaken ? *rewardConfig_ : *freeConfig_);
    // After the retarget, so the amount is what a click now gives.
    if (engine::Text* result = resultText.Get()) {
        result->SetText(Extensions::ToSeparated(TargetPurchase()->rewardAmount));
    }
    // The ad claim is tested first: with it taken the button waits, whatever the free claim says.
    // Only the free claim taken gives Reward, and neither taken gives Free.
    EnterState(adTaken ? State::Wait : freeTaken ? State::Reward : State::Free);
    ShopButtonReward::UpdateView();
}

// Shows the ad object in Reward and the timer in the other two states. Wait does not retarget, so
// the target chosen in UpdateView stays.
void ShopButtonRewardSoft::EnterState(State state) {
    currentState_ = state;
    engine::GameObject* timer = text ? text.Get()->gameObject() : nullptr;
    SetShown(adObject, state == State::Reward);
    if (timer != nullptr) {
        timer->SetActive(state != State::Reward);
    }
    if (state == State::Reward) {
        SetTargetPurchase(*rewardConfig_);
    } else if (state == State::Free) {
        SetTargetPurchase(*freeConfig_);
    }
    // In Reward the button image is left as it is.
    if (state != State::Reward) {
        ShowSprite(buttonImage.Get(), state == State::Wait ? unclickableSprite : clickableSprite);
    }
    SetShown(notificationObject, state != State::Wait);
}

void ShopButtonRewardSoft::Update() {
    if (!rewardConfig_ || storeFacade_ == nullptr) {
        return;
    }
    IStoreTimeService& time = storeFacade_->Time();
    if (engine::Text* timer = text.Get()) {
        // The countdown follows the ad claim's guid, since that claim is the one that puts the
        // button into Wait.
        timer->SetText(currentState_ == State::Free
                           ? localizationService_->GetLocalizedString("FREE")
                           : BreakAfterIn(time.GetRemainingTimeString(
                                 rewardConfig_->purchaseGuid, kResetDays, engine::Color())));
    }
    // Reads the state again once the time has run out, so leaving Wait does not hang on the daily
    // reset event alone.
    if (time.GetRemainingTimeForPurchase(rewardConfig_->purchaseGuid, kResetDays) < 1) {
        UpdateView();
    }
}

void ShopButtonRewardSoft::ClickPerformed() {
    // Returns before the base call, so a waiting button starts neither a purchase nor a click.
    if (currentState_ == State::Wait) {
        ShowMessage("TIMER_HAS_NOT_ENDED");
        return;
    }
    ShopButtonReward::ClickPerformed();
}

}  // namespace game
