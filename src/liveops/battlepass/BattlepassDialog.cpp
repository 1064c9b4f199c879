#include "liveops/battlepass/BattlepassDialog.h"

#include <algorithm>

#include "assets/pools/GameObjectPool.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/TimeHelper.h"
#include "liveops/battlepass/BattlepassPurchaseManager.h"
#include "liveops/battlepass/IBattlepassService.h"
#include "liveops/battlepass/ui/BattlepassButtons.h"
#include "liveops/battlepass/ui/BattlepassLevelWidget.h"
#include "liveops/battlepass/ui/BattlepassPanels.h"
#include "liveops/battlepass/ui/BattlepassPurchaseWidget.h"
#include "liveops/battlepass/ui/Shown.h"
#include "ui/core/Button.h"

namespace game {

using battlepass_ui::SetShown;
void BattlepassDialog::Describe(engine::Schema<BattlepassDialog>& s) {
    using D = BattlepassDialog;
    s.Field("closeButton", static_cast<engine::Ref<Button> D::*>(&D::closeButton));
    s.Field("seasonTime", &D::seasonTime);
    s.Field("seasonTimeHolder", &D::seasonTimeHolder);
    s.Field("lineEnabled", &D::lineEnabled);
    s.Field("lineDisabled", &D::lineDisabled);
    s.Field("seasonEndedWidget", &D::seasonEndedWidget);
    s.Field("scrollRect", &D::scrollRect);
    s.Field("levelPool", &D::levelPool);
    s.Field("elitePurchaseButton", &D::elitePurchaseButton);
    s.Field("premiumPurchaseButton", &D::premiumPurchaseButton);
    s.Field("wendrikPass", &D::wendrikPass);
    s.Field("eliteWendrikPass", &D::eliteWendrikPass);
    s.Field("battlepassProgressWidget", &D::battlepassProgressWidget);
    s.Field("battlepassOverflowWidget", &D::battlepassOverflowWidget);
    s.Field("scrollTime", &D::scrollTime);
}

void BattlepassDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &BattlepassDialog::Construct);
}

void BattlepassDialog::Construct(IBattlepassService& pass, ITimeService& time,
                                 ILocalizationService& localization, ISceneService& scenes,
                                 ISounds& sounds) {
    pass_ = &pass;
    time_ = &time;
    localization_ = &localization;
    sounds_ = &sounds;
    subscriptions_.emplace_back(pass.OnSeasonEnded(), [this] { SetupSeason(); });
    subscriptions_.emplace_back(scenes.OnSceneChangeStarted(), [this] {
        subscriptions_.clear();
        whileEnabled_.clear();
    });
}

void BattlepassDialog::OnInit() {
    Dialog::OnInit();
    SetupSeason();
    if (BattlepassPurchaseButton* elite = elitePurchaseButton.Get()) {
        elite->Setup(BattlepassType::Elite);
    }
    if (BattlepassPurchaseButton* premium = premiumPurchaseButton.Get()) {
        premium->Setup(BattlepassType::Premium);
    }
}

void BattlepassDialog::OnEnable() {
    Dialog::OnEnable();
    if (pass_ == nullptr || pass_->Season() == nullptr) {
        return;
    }
    whileEnabled_.emplace_back(pass_->OnLevelSkipped(), [this] { OnSkipped(); });
    whileEnabled_.emplace_back(pass_->Purchasing().OnPremiumpassPurchased(),
                               [this] { OnPassPurchased(); });
}

void BattlepassDialog::OnDisable() {
    whileEnabled_.clear();
    Dialog::OnDisable();
}

void BattlepassDialog::OnDestroy() {
    subscriptions_.clear();
    whileEnabled_.clear();
    Dialog::OnDestroy();
}

void BattlepassDialog::SetupSeason() {
    if (GameObjectPool* pool = levelPool.Get()) {
        pool->DisableAll(true);
    }
    levelWidgets_.clear();
    const BattlepassSeasonConfig* season = pass_ != nullptr ? pass_->Season() : nullptr;
    if (season == nullptr || levelPool.Get() == nullptr) {
        return;
    }
    engine::Transform* container = levelPool->transform();
    for (std::size_t i = 0; i < season->levels.size(); ++i) {
        BattlepassLevelWidget* row = levelPool->Take<BattlepassLevelWidget>();
        if (row == nullptr) {
            break;
        }
        row->Setup(static_cast<int>(i));
        // One trailing element stays last.
        row->transform()->SetSiblingIndex(container->ChildCount() - 2);
        levelWidgets_.push_back(row);
    }
    isSeasonsSetupHappened_ = true;
    UpdateTimer();
    UpdateView();
}

void BattlepassDialog::UpdateView() {
    if (pass_ == nullptr || pass_->Season() == nullptr) {
        return;
    }
    if (!isSeasonsSetupHappened_) {
        SetupSeason();
        return;
    }
    UpdateProgress();
    if (BattlepassOverflowWidget* overflow = battlepassOverflowWidget.Get()) {
        overflow->Setup();
    }
    const bool firstDone = pass_->IsLevelCompleted(0);
    SetShown(lineEnabled.Get(), firstDone);
    SetShown(lineDisabled.Get(), !firstDone);
    for (BattlepassLevelWidget* row : levelWidgets_) {
        row->Setup(row->Level());
    }
    const bool ended = pass_->SeasonEnded();
    SetShown(seasonEndedWidget.Get(), ended);
    if (engine::GameObject* timer = seasonTimeHolder.Get()) {
        timer->SetActive(!ended);
    }
    UpdateTimer();
}

void BattlepassDialog::UpdateProgress() {
    if (BattlepassProgressWidget* progress = battlepassProgressWidget.Get()) {
        progress->Setup();
    }
}

void BattlepassDialog::UpdateTimer() {
    engine::Text* text = seasonTime.Get();
    if (text == nullptr || pass_ == nullptr || localization_ == nullptr) {
        return;
    }
    const engine::TimeSpan left = std::max(pass_->TimeLeft(), engine::TimeSpan::Zero());
    text->SetText(localization_->GetLocalizedString(
        "SEASON_ENDS_IN", {Extensions::ToFormattedString(left, *localization_)}));
}

void BattlepassDialog::BeforeOpen() {
    Dialog::BeforeOpen();
    if (time_ != nullptr) {
        time_->PauseGame(0.0F);
    }
    ScrollToTop();
    UpdateView();
    if (pass_ != nullptr && !pass_->SeasonEnded()) {
        InitializeView();
    }
}

void BattlepassDialog::BeforeClose() {
    Dialog::BeforeClose();
    if (time_ != nullptr) {
        time_->ResumeGame(0.0F);
    }
}

void BattlepassDialog::ScrollToTop() {
    scrollTarget_ = -1;
    pendingScroll_ = -1;
    scrollDuration_ = 0.0F;
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        scroll->StopMovement();
        scroll->SetVerticalNormalizedPosition(1.0F);
    }
}

void BattlepassDialog::InitializeView() {
    const int level = pass_->CalculateCurrentLevel();
    if (level <= 1 || levelWidgets_.empty()) {
        return;
    }
    const int count = static_cast<int>(levelWidgets_.size());
    int first = pass_->Purchasing().GetFirstNotClaimed();
    int target = 0;
    if (first == -1) {
        target = std::clamp(level - 1, 0, count - 1);
        first = target;
    } else {
        if (first == 0) {
            ScrollToTop();
            return;
        }
        target = std::max(first - 1, 0);
    }
    GoTo(std::clamp(first - kJumpRowsAbove, 0, count - 1), 0.0F);
    pendingScroll_ = target;
}

float BattlepassDialog::RowOffset(int row) const {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(
        levelWidgets_[static_cast<std::size_t>(row)]->transform());
    return rect != nullptr ? std::abs(rect->AnchoredPosition().y) : 0.0F;
}

void BattlepassDialog::GoTo(int row, float duration) {
    if (row < 0 || row >= static_cast<int>(levelWidgets_.size())) {
        return;
    }
    engine::ScrollRect* scroll = scrollRect.Get();
    engine::RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    scrollTarget_ = row;
    if (content == nullptr) {
        return;
    }
    scroll->StopMovement();
    scrollFrom_ = content->AnchoredPosition().y;
    scrollTo_ = RowOffset(row);
    scrollElapsed_ = 0.0F;
    scrollDuration_ = duration;
    if (duration <= 0.0F) {
        content->SetAnchoredPosition({content->AnchoredPosition().x, scrollTo_});
    }
}

void BattlepassDialog::OpenPurchasePass(BattlepassType type) {
    BattlepassPurchaseWidget* sheet =
        type == BattlepassType::Elite ? eliteWendrikPass.Get() : wendrikPass.Get();
    if (sheet != nullptr && pass_ != nullptr && pass_->Season() != nullptr) {
        sheet->Open(*pass_->Season(), type, {});
    }
}

void BattlepassDialog::OnPassPurchased() {
    InitializeView();
    UpdateView();
    SetupSeason();
}

void BattlepassDialog::OnSkipped() {
    UpdateProgress();
    if (sounds_ != nullptr) {
        sounds_->Play2D("skipBattlePass");
    }
    const int level = pass_->CalculateCurrentLevel();
    if (level == 1) {
        if (engine::Image* line = lineEnabled.Get()) {
            line->gameObject()->SetActive(true);
            line->SetFillAmount(1.0F);
        }
    } else if (level >= 2) {
        GoTo(level - 2, kSkipScrollSeconds);
        levelWidgets_[static_cast<std::size_t>(level - 2)]->AnimateLevelUp();
    }
    unlockDelay_ = kUnlockDelaySeconds;
}

void BattlepassDialog::Process(float deltaTime) {
    Dialog::Process(deltaTime);
    const float step = engine::Time::UnscaledDeltaTime();
    if (pendingScroll_ >= 0 && scrollDuration_ <= 0.0F) {
        const int row = pendingScroll_;
        pendingScroll_ = -1;
        GoTo(row, scrollTime);
    } else if (scrollDuration_ > 0.0F) {
        scrollElapsed_ = std::min(scrollElapsed_ + step, scrollDuration_);
        if (engine::ScrollRect* scroll = scrollRect.Get(); scroll && scroll->content.Get()) {
            const float t = scrollElapsed_ / scrollDuration_;
            engine::RectTransform* content = scroll->content.Get();
            content->SetAnchoredPosition(
                {content->AnchoredPosition().x, scrollFrom_ + (scrollTo_ - scrollFrom_) * t});
        }
        if (scrollElapsed_ >= scrollDuration_) {
            scrollDuration_ = 0.0F;
        }
    }
    if (unlockDelay_ >= 0.0F) {
        unlockDelay_ -= step;
        if (unlockDelay_ < 0.0F) {
            const int level = pass_->CalculateCurrentLevel();
            const int rows = static_cast<int>(levelWidgets_.size());
            if (level >= 1 && level - 1 < rows) {
                levelWidgets_[static_cast<std::size_t>(level - 1)]->Unlock();
            }
            if (level < rows) {
                levelWidgets_[static_cast<std::size_t>(level)]->ShowSkip();
            }
        }
    }
    for (BattlepassLevelWidget* row : levelWidgets_) {
        row->ProcessUpdate();
    }
    if (pass_ != nullptr && !pass_->SeasonEnded()) {
        UpdateTimer();
    }
}

}  // namespace game
