#include "liveops/battlepass/ui/BattlepassRewardWidget.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "liveops/battlepass/BattlepassDialog.h"
#include "liveops/battlepass/BattlepassPurchaseManager.h"
#include "liveops/battlepass/IBattlepassService.h"
#include "liveops/battlepass/ui/BattlepassViews.h"
#include "liveops/battlepass/ui/Shown.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/widgets/TooltipWidget.h"

namespace game {
namespace {

using battlepass_ui::SetShown;

constexpr float kMessageSeconds = 1.0F;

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
                                       ILocalizationService& localization,
                                       IConfigsService& configs) {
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
    const bool owned = purchasing.IsBattlepassBought(holder.type);
    const bool claimed = purchasing.IsClaimed(holder.guid);
    SetShown(claimedIcon, claimed);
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
            ShowClaimed();
            return;
    }
}

void BattlepassRewardWidget::ShowLocked() {
    auto* info = uiManager_ != nullptr ? uiManager_->GetDialog<InformationalDialog>() : nullptr;
    if (info == nullptr || info->tooltip.Get() == nullptr || shown_ == nullptr) {
        return;
    }
    const BattlepassTooltip tooltip = LockedTooltipOf(*shown_, *localization_, *configs_);
    info->tooltip->gameObject()->SetActive(true);
    info->tooltip->Show(*transform(), tooltip.title, tooltip.description);
}

void BattlepassRewardWidget::ShowClaimed() {
    SetShown(lockedIcon, false);
    SetShown(activeVFXBot, false);
    SetShown(activeVFXTop, false);
    SetShown(claimedIcon, true);
}

void BattlepassRewardWidget::Unlock() {
    if (pass_ != nullptr && holder_ != nullptr) {
        Setup(*holder_, pass_->IsLevelCompleted(holder_->level));
    }
}

}  // namespace game
