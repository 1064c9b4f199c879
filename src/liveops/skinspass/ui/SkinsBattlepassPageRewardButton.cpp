/*
 * Drives the button for one of a page's skins: Setup stores which reward it shows, UpdateView
 * works out a state from the reward service and switches the parts to match, and ClickPerformed
 * tries to claim. UpdateView runs again on resource changes while the button is enabled, so the
 * count follows the inventory. A hidden button ignores taps; otherwise the service's claim result,
 * not the stored state, picks between the claim panel, the offer, a preview and a message.
 * Construct should come before Setup, which alone sets the icon and name.
 */
#include "liveops/skinspass/ui/SkinsBattlepassPageRewardButton.h"

#include <string>

#include "config/IConfigsService.h"
#include "config/records/SkinConfig.h"
#include "config/remote/OfferTypeId.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/ISkinsBattlepassPreviews.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "liveops/skinspass/ISkinsBattlepassServices.h"
#include "liveops/skinspass/ui/SkinsBattlepassClaimWidget.h"
#include "liveops/skinspass/ui/SkinsBattlepassRewardButtons.h"
#include "ui/controls/ProgressBar.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {
namespace {

constexpr float kSkinMessageSeconds = 1.0F;

// Despite the name, this shows or hides the one part's object and leaves the others alone; an
// unset part is skipped.
template <typename T>
void ShowOnly(const engine::Ref<T>& part, bool shown) {
    if (T* target = part.Get()) {
        target->gameObject()->SetActive(shown);
    }
}

void ShowObject(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

}  // namespace

void SkinsBattlepassPageRewardButton::Describe(engine::Schema<SkinsBattlepassPageRewardButton>& s) {
    using B = SkinsBattlepassPageRewardButton;
    s.Base<Button>();
    s.Field("icon", &B::icon);
    s.Field("skinNameText", &B::skinNameText);
    s.Field("progressBar", &B::progressBar);
    s.Field("progressText", &B::progressText);
    s.Field("resourceImage", &B::resourceImage);
    s.Field("claimedObject", &B::claimedObject);
    s.Field("claimableObject", &B::claimableObject);
    s.Field("claimableBackgroundObject", &B::claimableBackgroundObject);
    s.Field("animationPlayer", &B::animationPlayer);
    s.Field("claimableAnimation", &B::claimableAnimation);
    s.Field("claimWidget", &B::claimWidget);
    s.Field("purchaseButton", &B::purchaseButton);
}

void SkinsBattlepassPageRewardButton::InjectFrom(engine::IInstantiator& instantiator) {
    // The base goes first because Construct may run OnEnable, which calls into Button.
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SkinsBattlepassPageRewardButton::Construct);
}

void SkinsBattlepassPageRewardButton::Construct(IConfigsService& configsService,
                                                ISkinsBattlepass& skinsBattlepass,
                                                ILocalizationService& localizationService,
                                                IOfferFacade& offerFacade, IInventory& inventory,
                                                IUIManager& uiManager, IAnalyticsService& analytics,
                                                IStoreFacade& storeFacade,
                                                ISkinsBattlepassPreviews& previews) {
    configs_ = &configsService;
    pass_ = &skinsBattlepass;
    localization_ = &localizationService;
    offerFacade_ = &offerFacade;
    inventory_ = &inventory;
    uiManager_ = &uiManager;
    analytics_ = &analytics;
    store_ = &storeFacade;
    previews_ = &previews;
    // An enable before injection had no inventory to listen to, so it is run again; assigning the
    // subscriptions anew replaces the earlier ones.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void SkinsBattlepassPageRewardButton::OnEnable() {
    Button::OnEnable();
    if (inventory_ != nullptr) {
        resourcesChanged_ = engine::ScopedSubscription(inventory_->OnAnyResourceChanged(),
                                                       [this] { UpdateView(); });
    }
    if (Button* buy = purchaseButton.Get()) {
        purchaseClicked_ = engine::ScopedSubscription(buy->OnClick, [this] { BuyOutfit(); });
    }
    UpdateView();
}

void SkinsBattlepassPageRewardButton::Start() {
    // Asks for the preview dialogs ahead of a tap that may need them, and doesn't wait for them.
    if (previews_ != nullptr) {
        previews_->GetDialogsReady().Forget();
    }
}

void SkinsBattlepassPageRewardButton::OnDisable() {
    resourcesChanged_ = {};
    purchaseClicked_ = {};
    Button::OnDisable();
}

void SkinsBattlepassPageRewardButton::Setup(const SkinsBattlepassPageRewardInfo& info) {
    info_ = info;
    set_ = true;
    // A skin without configuration gets no icon or name here, and UpdateView then hides the
    // button. Construct sets configs_ and localization_ together, so a config found means the
    // localization is there too.
    const auto config = configs_ != nullptr ? configs_->GetSkinConfig(info.skinTypeId) : nullptr;
    if (config == nullptr) {
        engine::log::Error("[SkinsBattlepass] No configuration for skin " +
                           EnumText(info.skinTypeId) + " of page " +
                           std::to_string(info.pageIndex) + ": its button is hidden");
    } else {
        ShowSprite(icon.Get(), config->avatarIcon);
        if (engine::Text* name = skinNameText.Get()) {
            name->SetText(localization_->GetLocalizedString(config->displayName));
        }
    }
    UpdateView();
}

void SkinsBattlepassPageRewardButton::UpdateView() {
    if (!set_ || pass_ == nullptr || configs_ == nullptr) {
        return;
    }
    const auto config = configs_->GetSkinConfig(info_.skinTypeId);
    // Hiding the button also ends its resource subscription through OnDisable, so it takes a later
    // Setup with a configured skin to bring it back.
    gameObject()->SetActive(config != nullptr);
    if (config == nullptr) {
        state_ = State::Hidden;
        return;
    }
    ISkinsBattlepassPageRewardService& rewards = pass_->PageReward();
    const bool enough = rewards.IsMutagenEnoughForReward(info_);
    const bool claimed = rewards.IsRewardClaimed(info_);
    const bool bought = rewards.IsPremiumPurchased(info_);
    // Having enough isn't sufficient alone: with enough true and bought false, the claimed flag
    // decides between Claimed and Progress.
    state_ = enough && bought ? State::Claimable : (claimed ? State::Claimed : State::Progress);
    Pop();
    ShowObject(claimableObject, state_ == State::Claimable);
    ShowObject(claimableBackgroundObject, state_ == State::Claimable);
    PlayWhileClaimable(animationPlayer.Get(), claimableAnimation, state_ == State::Claimable);
    ShowObject(claimedObject, state_ == State::Claimed);
    // In Progress, a reward whose purchase is made shows the bar, one still to be bought shows the
    // purchase button, and one still to be bought but with no store product shows neither.
    ShowOnly(progressBar, state_ == State::Progress && bought);
    ShowOnly(purchaseButton, state_ == State::Progress && !bought &&
                                 info_.storeProductTypeId != StoreProductTypeId::Unknown);
    if (state_ != State::Progress) {
        return;
    }
    const int required = rewards.GetRequiredShardAmount(info_.skinTypeId);
    const int held = rewards.GetAcquiredShardAmount(info_.skinTypeId);
    if (ProgressBar* bar = progressBar.Get()) {
        // Holding 15 of 60 shards gives 0.25 and the text 15/60. A requirement of zero gives an
        // empty bar and avoids a division by zero.
        bar->DirectValue(required > 0 ? static_cast<float>(held) / static_cast<float>(required)
                                      : 0.0F);
    }
    if (engine::Text* text = progressText.Get()) {
        text->SetText(std::to_string(held) + "/" + std::to_string(required));
    }
    if (const ResourceBaseConfig* pieces = config->requiredResource.Get()) {
        ShowSprite(resourceImage.Get(), pieces->sprite);
    }
}

void SkinsBattlepassPageRewardButton::Pop() {
    engine::Transform& target = *transform();
    // Refreshes can follow each other quickly, so the scale goes back to one and the running punch
    // is dropped before a new one starts; a punch begun from a half-punched size would settle at
    // the wrong scale.
    target.SetLocalScale(engine::Vector3::one);
    engine::TweenManager::Current().KillTarget(&target);
    engine::DoPunchScale(target, engine::Vector3::one * kPopPunch, kPopSeconds, 8, 1.0F)
        .SetUpdate(true);
}

void SkinsBattlepassPageRewardButton::ShowMessage(const char* key) {
    if (auto* info =
            uiManager_ != nullptr ? uiManager_->GetDialog<InformationalDialog>() : nullptr) {
        info->ShowLocalized(transform()->Position(), key, kSkinMessageSeconds);
    }
}

void SkinsBattlepassPageRewardButton::BuyOutfit() {
    if (store_ != nullptr && info_.storeProductTypeId != StoreProductTypeId::Unknown) {
        // Nothing is redrawn here. The dialog calls Setup again when a skins-pass product is
        // bought, and a resource change also leads to UpdateView.
        store_->Purchase(info_.storeProductTypeId, {});
    }
}

void SkinsBattlepassPageRewardButton::Preview() {
    if (previews_ == nullptr) {
        return;
    }
    switch (info_.rewardTypeId) {
        case SkinsBattlepassRewardTypeId::Free:
            previews_->OpenPreview(SkinPreviewKind::Free, info_.skinTypeId).Forget();
            return;
        case SkinsBattlepassRewardTypeId::Premium:
            previews_->OpenPreview(SkinPreviewKind::Premium, info_.skinTypeId).Forget();
            return;
        // A reward that is neither free nor premium has no preview kind to open, so the player
        // gets a message instead.
        default:
            ShowMessage("PROGRESS_FURTHER");
            return;
    }
}

void SkinsBattlepassPageRewardButton::ClickPerformed() {
    Button::ClickPerformed();
    if (!set_ || pass_ == nullptr || state_ == State::Hidden) {
        return;
    }
    // The claim is tried even in Progress, since the result says why it failed and so what to
    // show.
    switch (pass_->PageReward().TryClaimPageReward(info_)) {
        case SkinsBattlepassClaimResultTypeId::Success:
            // The button is redrawn from the service first, so it shows the state after the claim
            // by the time the panel opens. The panel and the analytics are each optional.
            UpdateView();
            if (SkinsBattlepassClaimWidget* panel = claimWidget.Get()) {
                panel->Open(info_.skinTypeId);
            }
            if (analytics_ != nullptr) {
                analytics_->SendSkinClaimed(EnumText(info_.skinTypeId));
            }
            return;
        case SkinsBattlepassClaimResultTypeId::PremiumPassNotPurchased:
            if (offerFacade_ != nullptr) {
                offerFacade_->ShowOffer(OfferTypeId::SkinsBattlepass);
            }
            return;
        case SkinsBattlepassClaimResultTypeId::NotEnoughMutagen:
            // Falling short isn't treated as an error: the tap shows the skin instead.
            Preview();
            return;
        case SkinsBattlepassClaimResultTypeId::AlreadyClaimed:
            ShowMessage("REWARD_ALREADY_CLAIMED");
            return;
        // Any other result is ignored without a message, and the button stays as it was.
        default:
            return;
    }
}

}  // namespace game
