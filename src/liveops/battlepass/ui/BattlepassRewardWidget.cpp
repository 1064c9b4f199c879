/*
 * Draws one reward cell and reacts to taps on it. Construct stores the injected services, Setup
 * remembers the holder and chooses which reward to show, and ClickPerformed sends that holder to
 * TryClaim and lets the result pick a message, the purchase dialog, a locked tooltip or the claim
 * animation. Unlock repeats Setup before it plays its motion. The holder and the shown reward are
 * kept as plain pointers, so the data behind them has to outlive their use here.
 */
#include "liveops/battlepass/ui/BattlepassRewardWidget.h"

#include "config/records/ResourceConfigs.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "liveops/battlepass/BattlepassDialog.h"
#include "liveops/battlepass/BattlepassPurchaseManager.h"
#include "liveops/battlepass/IBattlepassService.h"
#include "liveops/battlepass/ui/BattlepassTweens.h"
#include "liveops/battlepass/ui/BattlepassViews.h"
#include "liveops/battlepass/ui/Shown.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/hud/IItemAnimation.h"
#include "ui/hud/ResourceInfoWidget.h"
#include "ui/widgets/TooltipWidget.h"

namespace game {
namespace {

using battlepass_ui::SetShown;

constexpr float kMessageSeconds = 1.0F;
// A negative punch makes the scale dip first: an axis at 1.0 heads toward 0.95 and then springs
// back.
constexpr float kUnlockPunch = -0.05F;
constexpr float kUnlockSeconds = 0.4F;
constexpr float kLockTurnDegrees = 25.0F;

}  // namespace

void BattlepassRewardWidget::Describe(engine::Schema<BattlepassRewardWidget>& s) {
    using W = BattlepassRewardWidget;
    s.Base<Button>();
    s.Field("counText", &W::counText);
    s.Field("icon", &W::icon);
    s.Field("claimedIcon", &W::claimedIcon);
    s.Field("lockedIcon", &W::lockedIcon);
    s.Field("activeVFXBot", &W::activeVFXBot);
    s.Field("activeVFXTop", &W::activeVFXTop);
}

void BattlepassRewardWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &BattlepassRewardWidget::Construct);
}

void BattlepassRewardWidget::Construct(IBattlepassService& pass, IUIManager& uiManager,
                                       ILocalizationService& localization, IConfigsService& configs,
                                       IItemAnimation& items) {
    items_ = &items;
    pass_ = &pass;
    uiManager_ = &uiManager;
    localization_ = &localization;
    configs_ = &configs;
}

void BattlepassRewardWidget::Setup(const BattlepassRewardHolder& holder, bool levelIsCompleted) {
    holder_ = &holder;
    if (pass_ == nullptr) {
        return;
    }
    BattlepassPurchaseManager& purchasing = pass_->Purchasing();
    shown_ = &purchasing.ChooseReward(holder);
    if (engine::Text* text = counText.Get()) {
        text->SetText(std::to_string(shown_->count));
    }
    ShowSprite(icon.Get(), shown_->icon);
    const bool owned = purchasing.IsBattlepassBought(holder.type);
    const bool claimed = purchasing.IsClaimed(holder.guid);
    SetShown(claimedIcon, claimed);
    // The lock goes away only when the level is completed and this tier's pass is bought; either
    // alone is not enough. The glow below needs the same two and an unclaimed reward, so it goes
    // out once the reward is claimed.
    SetShown(lockedIcon, !(levelIsCompleted && owned));
    const bool glowing = levelIsCompleted && owned && !claimed;
    SetShown(activeVFXBot, glowing);
    SetShown(activeVFXTop, glowing);
}

void BattlepassRewardWidget::ClickPerformed() {
    Button::ClickPerformed();
    if (pass_ == nullptr || holder_ == nullptr) {
        return;
    }
    // The claim is made for the holder, not for shown_, and the code after it reports the outcome.
    // Error is the one result that this switch leaves without a response to the player.
    const BattlepassClaim claim = pass_->Purchasing().TryClaim(*holder_);
    auto* info = uiManager_ != nullptr ? uiManager_->GetDialog<InformationalDialog>() : nullptr;
    switch (claim.result) {
        case BattlepassResult::AlreadyClaimed:
            if (info != nullptr) {
                info->ShowLocalized(transform()->Position(), "REWARD_ALREADY_CLAIMED",
                                    kMessageSeconds);
            }
            return;
        case BattlepassResult::PassNotBought:
            if (auto* dialog =
                    uiManager_ != nullptr ? uiManager_->GetDialog<BattlepassDialog>() : nullptr) {
                dialog->OpenPurchasePass(holder_->type);
            }
            return;
        case BattlepassResult::Locked:
            ShowLocked();
            return;
        case BattlepassResult::Error:
            return;
        case BattlepassResult::Success:
            Present(claim);
            ShowClaimed();
            return;
    }
}

void BattlepassRewardWidget::ShowLocked() {
    auto* info = uiManager_ != nullptr ? uiManager_->GetDialog<InformationalDialog>() : nullptr;
    // Setup assigns shown_ only after its pass_ check, and Construct stores all the services
    // together, so a non-null shown_ also means that localization_ and configs_ can be
    // dereferenced below.
    if (info == nullptr || info->tooltip.Get() == nullptr || shown_ == nullptr) {
        return;
    }
    const BattlepassTooltip tooltip = LockedTooltipOf(*shown_, *localization_, *configs_);
    info->tooltip->gameObject()->SetActive(true);
    info->tooltip->Show(*transform(), tooltip.title, tooltip.description);
}

// Crates were opened into the inventory by the claim itself.
void BattlepassRewardWidget::Present(const BattlepassClaim& claim) {
    const BattlepassReward* reward = claim.reward;
    if (reward == nullptr || items_ == nullptr) {
        return;
    }
    switch (reward->kind) {
        case BattlepassRewardKind::Resource:
        case BattlepassRewardKind::SpeedUpTicket:
            if (const ResourceBaseConfig* config = reward->config.Get()) {
                items_->Animate(*transform(), *config, reward->count);
            }
            return;
        case BattlepassRewardKind::Scrap:
            // Scrap is random, so the items to animate come from the materials the claim granted
            // and not from the reward's config and count.
            items_->Animate(std::vector<const IItemConfig*>(claim.grantedMaterials.begin(),
                                                            claim.grantedMaterials.end()));
            return;
        default:
            return;
    }
}

// Switches the marks straight to what Setup would draw for a claimed reward on a completed, owned
// level, so a successful claim needs no new Setup call.
void BattlepassRewardWidget::ShowClaimed() {
    SetShown(lockedIcon, false);
    SetShown(activeVFXBot, false);
    SetShown(activeVFXTop, false);
    SetShown(claimedIcon, true);
}

void BattlepassRewardWidget::Unlock() {
    if (pass_ == nullptr || holder_ == nullptr) {
        return;
    }
    // Setup runs first so that lock and glow reflect the newly completed level before anything
    // moves. If the tier is not bought the lock is still shown, and the lock moves instead of the
    // whole cell.
    Setup(*holder_, pass_->IsLevelCompleted(holder_->level));
    if (pass_->Purchasing().IsBattlepassBought(holder_->type)) {
        battlepass_ui::PunchScale(*transform(), kUnlockPunch, kUnlockSeconds, 8);
        return;
    }
    engine::GameObject* mark = lockedIcon.Get();
    if (mark == nullptr) {
        return;
    }
    engine::Transform& lock = *mark->transform();
    // PunchScale finishes tweens already targeting this transform, so the rotation is started
    // after it and is not caught by that kill.
    battlepass_ui::PunchScale(lock, kUnlockPunch, kUnlockSeconds, 8);
    // An even draw picks +25 or -25 degrees about the z axis, so repeated shakes do not all start
    // the same way.
    const float turn =
        std::bernoulli_distribution(0.5)(turns_) ? kLockTurnDegrees : -kLockTurnDegrees;
    engine::DoPunchRotation(lock, engine::Vector3(0.0F, 0.0F, turn), kUnlockSeconds, 10, 1.0F)
        .SetUpdate(true);
}

}  // namespace game
