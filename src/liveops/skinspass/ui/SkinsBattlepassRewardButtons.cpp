/*
 * Runs a level's reward button and its requirement button, plus a helper for the claimable
 * animation. The reward button's Setup stores the reward and fills in its icon, amount and
 * tooltip, then UpdateView asks the pass for the state and switches the visuals to match. A tap
 * goes to TryClaim, whose result leads to a refresh, the offer or a message. The requirement
 * button compares the held mutagen with the calculator's amounts for one level. Both rely on
 * Construct having supplied their services before Setup.
 */
#include "liveops/skinspass/ui/SkinsBattlepassRewardButtons.h"

#include <memory>
#include <string>

#include "config/remote/OfferTypeId.h"
#include "economy/resources/IRewardService.h"
#include "economy/ui/RewardPackTooltip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "liveops/skinspass/ISkinsBattlepassServices.h"
#include "liveops/skinspass/SkinsBattlepassCalculatorService.h"
#include "persistence/records/Resource.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {
namespace {

constexpr float kSkinsPassMessageSeconds = 1.0F;

void SetShownObject(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

}  // namespace

void PlayWhileClaimable(engine::AnimationPlayer* player, const engine::ClipTransition& clip,
                        bool claimable) {
    if (player == nullptr) {
        return;
    }
    // Stopping comes before the check, so an animation started while the reward was claimable ends
    // once it is claimed. An unset clip just leaves the player stopped.
    player->StopAll();
    if (claimable && clip.clip.Get() != nullptr) {
        player->Play(clip);
    }
}

void SkinsBattlepassRewardButton::Describe(engine::Schema<SkinsBattlepassRewardButton>& s) {
    using B = SkinsBattlepassRewardButton;
    s.Base<Button>();
    s.Field("icon", &B::icon);
    s.Field("amountText", &B::amountText);
    s.Field("claimable", &B::claimable);
    s.Field("claimed", &B::claimed);
    s.Field("locked", &B::locked);
    s.Field("tooltip", &B::tooltip);
    s.Field("animationPlayer", &B::animationPlayer);
    s.Field("claimableAnimation", &B::claimableAnimation);
}

void SkinsBattlepassRewardButton::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SkinsBattlepassRewardButton::Construct);
}

void SkinsBattlepassRewardButton::Construct(IRewardService& rewardService,
                                            ISkinsBattlepass& skinsBattlepass,
                                            IUIManager& uiManager, IOfferFacade& offerFacade) {
    rewardService_ = &rewardService;
    pass_ = &skinsBattlepass;
    uiManager_ = &uiManager;
    offerFacade_ = &offerFacade;
}

void SkinsBattlepassRewardButton::Setup(const SkinsBattlepassLevelRewardInfo& info) {
    info_ = info;
    // Must be set before UpdateView below, which does nothing without it; taps before the first
    // Setup are ignored by the same flag.
    set_ = true;
    if (rewardService_ != nullptr) {
        // A reward that yields no pack leaves the icon, amount and tooltip content as they were,
        // but its state is still refreshed.
        if (const std::unique_ptr<ItemPack> pack = info.reward.ToItemPack()) {
            const CustomItemData shown = rewardService_->ParseReward(*pack);
            ShowSprite(icon.Get(), shown.icon);
            if (engine::Text* text = amountText.Get()) {
                text->SetText(std::to_string(shown.count));
            }
            if (RewardPackTooltip* explained = tooltip.Get()) {
                explained->Setup(pack.get());
            }
        }
    }
    UpdateView();
}

void SkinsBattlepassRewardButton::UpdateView() {
    // Makes a refresh harmless before injection or before a reward has been given.
    if (pass_ == nullptr || !set_) {
        return;
    }
    ISkinsBattlepassLevelRewardService& rewards = pass_->LevelReward();
    const bool canClaim = rewards.IsRewardCanBeClaimed(info_);
    const bool wasClaimed = rewards.IsRewardClaimed(info_);
    // Claimed takes precedence over claimable, so exactly one of the three objects below is shown.
    state_ = wasClaimed ? 2 : (canClaim ? 1 : 0);
    SetShownObject(locked, state_ == 0);
    SetShownObject(claimable, state_ == 1);
    SetShownObject(claimed, state_ == 2);
    if (RewardPackTooltip* explained = tooltip.Get()) {
        // Enabled only for a locked reward that the service says premium would make claimable;
        // claimable and claimed rewards switch it off.
        explained->Enable(state_ == 0 && rewards.IsRewardCanBeClaimedWithPremium(info_));
    }
    // Every refresh restarts the animation from a stopped player, even if the state has not
    // changed.
    PlayWhileClaimable(animationPlayer.Get(), claimableAnimation, state_ == 1);
}

void SkinsBattlepassRewardButton::ClickPerformed() {
    // The base handling runs even when the claim below is skipped.
    Button::ClickPerformed();
    if (pass_ == nullptr || !set_) {
        return;
    }
    // The decision rests on the service's answer at the moment of the tap, not on state_, which
    // only records what was last drawn.
    switch (pass_->LevelReward().TryClaim(info_)) {
        case SkinsBattlepassClaimResultTypeId::Success:
            // The claim has changed the service's answers, so the state is read again to move this
            // button from claimable to claimed.
            UpdateView();
            return;
        case SkinsBattlepassClaimResultTypeId::PremiumPassNotPurchased:
            if (offerFacade_ != nullptr) {
                offerFacade_->ShowOffer(OfferTypeId::SkinsBattlepass);
            }
            return;
        case SkinsBattlepassClaimResultTypeId::AlreadyClaimed:
            // Without a UI manager or the dialog, the tap ends with no message.
            if (auto* info = uiManager_ != nullptr ? uiManager_->GetDialog<InformationalDialog>()
                                                   : nullptr) {
                info->ShowLocalized(transform()->Position(), "REWARD_ALREADY_CLAIMED",
                                    kSkinsPassMessageSeconds);
            }
            return;
        // Other results leave the button as it is, with no message from here.
        default:
            return;
    }
}

void SkinsBattlepassRequirementButton::Describe(
    engine::Schema<SkinsBattlepassRequirementButton>& s) {
    using B = SkinsBattlepassRequirementButton;
    s.Base<Button>();
    s.Field("amountText", &B::amountText);
    s.Field("icon", &B::icon);
}

void SkinsBattlepassRequirementButton::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SkinsBattlepassRequirementButton::Construct);
}

void SkinsBattlepassRequirementButton::Construct(IInventory& inventory,
                                                 ISkinsBattlepass& skinsBattlepass) {
    inventory_ = &inventory;
    pass_ = &skinsBattlepass;
}

void SkinsBattlepassRequirementButton::Setup(int levelIndex) {
    // Until both services are injected, the text and icon keep their earlier content.
    if (pass_ == nullptr || inventory_ == nullptr) {
        return;
    }
    ISkinsBattlepassCalculatorService& calculator = pass_->Calculator();
    // Held as long long so that the sum below is worked out in the wider type and cannot overflow
    // int.
    const long long own = calculator.CalculateRequiredMutagenForLevel(levelIndex);
    // Takes away what the earlier levels needed: with 170 held, 200 accumulative and 50 own, the
    // result is 20 and the text reads "20/50". The progress line uses the same sum but clamps its
    // fraction; here the number is shown unclamped, so 210 held gives "60/50".
    const long long gathered = static_cast<long long>(HeldMutagen(*inventory_)) -
                               calculator.CalculateRequiredAccumulativeMutagenForLevel(levelIndex) +
                               own;
    if (engine::Text* text = amountText.Get()) {
        text->SetText(std::to_string(gathered) + "/" + std::to_string(own));
    }
    // The icon comes from the resource's configuration; if the resource or its configuration is
    // absent, the current sprite stays.
    if (const Resource* mutagen = inventory_->GetResource("Mutagen");
        mutagen != nullptr && mutagen->Config() != nullptr) {
        ShowSprite(icon.Get(), mutagen->Config()->sprite);
    }
}

}  // namespace game
