/*
 * Draws one level of the pass and sells the skip past it. Setup is the common redraw: it reads the
 * level's state from the pass service and sets cells, number, lines and skip offer from it, and
 * ShowSkip and Unlock both come back to it with the stored level. A tap on the skip button runs
 * SkipLevel, which leads either to the gem shortage dialog or to a confirmation whose yes answer
 * asks the service to skip. Construct has to run first, since Setup and SkipLevel return early
 * while the service pointer is null.
 */
#include "liveops/battlepass/ui/BattlepassLevelWidget.h"

#include "economy/ui/ShortageDialog.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "liveops/battlepass/BattlepassDialog.h"
#include "liveops/battlepass/BattlepassService.h"
#include "liveops/battlepass/ui/BattlepassRewardWidget.h"
#include "liveops/battlepass/ui/BattlepassTweens.h"
#include "liveops/battlepass/ui/Shown.h"
#include "persistence/records/Resource.h"
#include "ui/core/Button.h"
#include "ui/dialogs/ConfirmationDialog.h"

namespace game {

using battlepass_ui::SetShown;
void BattlepassLevelWidget::Describe(engine::Schema<BattlepassLevelWidget>& s) {
    using W = BattlepassLevelWidget;
    s.Field("showRange", &W::showRange);
    s.Field("visualObject", &W::visualObject);
    s.Field("rewardWidgets", &W::rewardWidgets);
    s.Field("levelText", &W::levelText);
    s.Field("enabledLine", &W::enabledLine);
    s.Field("disabledLine", &W::disabledLine);
    s.Field("skipHolder", &W::skipHolder);
    s.Field("skipShowClip", &W::skipShowClip);
    s.Field("skipAnimation", &W::skipAnimation);
    s.Field("skipButton", &W::skipButton);
    s.Field("skipButtonText", &W::skipButtonText);
    s.Field("completedIcon", &W::completedIcon);
}

void BattlepassLevelWidget::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &BattlepassLevelWidget::Construct);
}

// skipButton has to be assigned by now: the click is subscribed here, and Setup does not add it
// later.
void BattlepassLevelWidget::Construct(IBattlepassService& pass, IInventory& inventory,
                                      IUIManager& uiManager, ILocalizationService& localization) {
    pass_ = &pass;
    inventory_ = &inventory;
    uiManager_ = &uiManager;
    localization_ = &localization;
    if (Button* button = skipButton.Get()) {
        skipClick_ = engine::ScopedSubscription(button->OnClick, [this] { SkipLevel(); });
    }
}

// The click handler holds a raw this, so the subscription has to end with the widget.
void BattlepassLevelWidget::OnDestroy() {
    skipClick_.Reset();
}

// The level counts from zero. It is stored before the checks, so a call that returns early for a
// missing season or an index out of range still changes what Level, ShowSkip and Unlock use, while
// the visuals keep their former state.
void BattlepassLevelWidget::Setup(int level) {
    level_ = level;
    const BattlepassSeasonConfig* season = pass_ != nullptr ? pass_->Season() : nullptr;
    if (season == nullptr || level < 0 || level >= static_cast<int>(season->levels.size())) {
        return;
    }
    const bool completed = pass_->IsLevelCompleted(level);
    const auto& holders = season->levels[static_cast<std::size_t>(level)].rewards;
    // The loop runs over the cells, not the rewards: with four cells and three rewards the fourth
    // cell is hidden, and a reward beyond the last cell is not shown. Activity is set both ways
    // because an earlier Setup may have hidden a cell that is needed now.
    for (std::size_t k = 0; k < rewardWidgets.size(); ++k) {
        BattlepassRewardWidget* cell = rewardWidgets[k].Get();
        if (cell == nullptr) {
            continue;
        }
        cell->gameObject()->SetActive(k < holders.size());
        if (k < holders.size()) {
            cell->Setup(holders[k], completed);
        }
    }
    if (engine::GameObject* done = completedIcon.Get()) {
        done->SetActive(completed);
    }
    // The number gives way to the completed mark. Index 0 reads as level 1.
    if (engine::Text* text = levelText.Get()) {
        text->gameObject()->SetActive(!completed);
        text->SetText(std::to_string(level + 1));
    }
    // The last level gets no line, as nothing follows it. On the others the disabled line stays
    // on, and the enabled one joins it once the next level is completed.
    const bool last = pass_->IsLastLevel(level);
    SetShown(enabledLine.Get(), pass_->IsNextLevelCompleted(level) && !last);
    SetShown(disabledLine.Get(), !last);
    if (engine::GameObject* skip = skipHolder.Get()) {
        skip->SetActive(pass_->GetCurrentLockedLevel() == level);
    }
    if (engine::Text* price = skipButtonText.Get()) {
        price->SetText(std::to_string(pass_->SkipPrice()));
    }
}

void BattlepassLevelWidget::SkipLevel() {
    if (pass_ == nullptr || uiManager_ == nullptr) {
        return;
    }
    const int price = pass_->SkipPrice();
    Resource* gems = inventory_->GetResource(BattlepassService::kGemsResource);
    const int held = gems != nullptr ? gems->Amount() : 0;
    // A missing gems resource counts as zero held. With a price of 50 and 30 held, the shortage
    // dialog opens for 20; exactly 50 held goes on to the confirmation.
    if (held < price) {
        if (auto* shortage = uiManager_->GetDialog<NotEnoughGemsDialog>()) {
            shortage->Open(price - held, uiManager_->GetDialog<BattlepassDialog>());
        }
        return;
    }
    auto* confirmation = uiManager_->GetDialog<ConfirmationDialog>();
    if (confirmation == nullptr) {
        return;
    }
    // The answer can come after the widget is destroyed, so the handler tests this watch before it
    // touches any member.
    const engine::LifetimeWatch alive = Watch();
    confirmation->Show(localization_->GetLocalizedString("CONFIRMATION_HEADER_BATTLEPASS"),
                       localization_->GetLocalizedString("CONFIRMATION_DESCRIPTION_BATTLEPASS",
                                                         {std::to_string(price)}),
                       localization_->GetLocalizedString("YES"),
                       localization_->GetLocalizedString("NO"),
                       [this, alive] {
                           // The quoted price is not handed over: TrySkipLevel decides at the
                           // moment of the answer, and if it refuses, the offer stays visible.
                           if (!alive.Expired() && pass_->TrySkipLevel()) {
                               if (engine::GameObject* skip = skipHolder.Get()) {
                                   skip->SetActive(false);
                               }
                           }
                       },
                       {});
}

// Shows the offer and starts its clip before the redraw. The closing Setup has the last word, so
// the holder stays on only if this is the current locked level.
void BattlepassLevelWidget::ShowSkip() {
    if (engine::GameObject* skip = skipHolder.Get()) {
        skip->SetActive(true);
    }
    if (engine::Text* price = skipButtonText.Get(); price != nullptr && pass_ != nullptr) {
        price->SetText(std::to_string(pass_->SkipPrice()));
    }
    if (engine::AnimationPlayer* player = skipAnimation.Get();
        player != nullptr && skipShowClip.clip.Get() != nullptr) {
        player->Play(skipShowClip);
    }
    Setup(level_);
}

// Setup comes first so that the effects play on the unlocked state. It switches the number's own
// object off for a completed level, which is why the punch goes to the parent.
void BattlepassLevelWidget::Unlock() {
    Setup(level_);
    if (engine::Text* text = levelText.Get()) {
        if (engine::Transform* container = text->transform()->Parent()) {
            battlepass_ui::PunchScale(*container, kLevelPunch, kLevelPunchSeconds, 10);
        }
    }
    for (auto& cell : rewardWidgets) {
        if (BattlepassRewardWidget* widget = cell.Get()) {
            widget->Unlock();
        }
    }
}

// FillLine receives a lifetime watch along with the image, as the widget may be destroyed while
// the line fills.
void BattlepassLevelWidget::AnimateLevelUp() {
    if (engine::Image* line = enabledLine.Get()) {
        battlepass_ui::FillLine(*line, Watch());
    }
}

// Both bounds are exclusive: with a range of -500 to 500, a height of exactly 500 hides the
// visuals. The height is read from the widget's own transform, not from the object being switched.
void BattlepassLevelWidget::ProcessUpdate() {
    if (engine::GameObject* visuals = visualObject.Get()) {
        const float height = transform()->Position().y;
        visuals->SetActive(height > showRange.x && height < showRange.y);
    }
}

}  // namespace game
