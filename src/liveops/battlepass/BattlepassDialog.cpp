/*
 * Runs the battle pass screen: a pooled row per level, the season timer, the purchase sheets and
 * the scrolling between rows. SetupSeason builds the rows and UpdateView redraws them from the
 * service; each can call the other, with isSeasonsSetupHappened_ ending the cycle. On opening,
 * InitializeView jumps near the row of interest and leaves a target in pendingScroll_, from which
 * Process starts the smooth scroll. Skipping a level animates one row at once and unlocks the next
 * after a delay. Row indexes start at 0 and match the indexes of the season's levels.
 */
#include "liveops/battlepass/BattlepassDialog.h"

#include <algorithm>

#include "assets/pools/GameObjectPool.h"
#include "config/records/EnemyAbilityConfigs.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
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
#include "liveops/battlepass/ui/BattlepassTweens.h"
#include "liveops/battlepass/ui/Shown.h"
#include "ui/core/Button.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

using battlepass_ui::SetShown;
void BattlepassDialog::Describe(engine::Schema<BattlepassDialog>& s) {
    using D = BattlepassDialog;
    s.Field("closeButton", static_cast<engine::Ref<Button> D::*>(&D::closeButton));
    s.Field("seasonTime", &D::seasonTime);
    s.Field("seasonTimeHolder", &D::seasonTimeHolder);
    s.Field("seasonArt", &D::seasonArt);
    s.Field("seasonArtBackground", &D::seasonArtBackground);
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
    s.Field("scrollArgs", &D::scrollArgs);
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
    // Handlers in subscriptions_ last until a scene change or destruction, so a season that ends
    // while the dialog is disabled still rebuilds the rows. Those in whileEnabled_ last only from
    // OnEnable to OnDisable.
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

// Registers the skip and purchase handlers only when a service and a season exist. OnSkipped and
// OnPassPurchased rely on that and use pass_ without a check of their own.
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
    // The scroll tween and the delayed unlock call back into this dialog, so both must be stopped
    // before it goes away.
    scrollTween_.Kill();
    unlockCall_.Kill();
    Dialog::OnDestroy();
}

// Returns every row to the pool and takes new ones. Without a season or a pool the list stays
// empty, which the scrolling and unlocking code handles through its range checks.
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
        // The pool may run out, so there can be fewer rows than levels; later code has to check
        // against levelWidgets_.size() and not the season's level count.
        if (row == nullptr) {
            break;
        }
        row->Setup(static_cast<int>(i));
        // One trailing element stays last.
        row->transform()->SetSiblingIndex(container->ChildCount() - 2);
        levelWidgets_.push_back(row);
    }
    ShowSprite(seasonArt.Get(), season->art);
    ShowSprite(seasonArtBackground.Get(), season->artBackground);
    // Must be set before UpdateView below, which would otherwise call SetupSeason again without
    // end.
    isSeasonsSetupHappened_ = true;
    UpdateTimer();
    UpdateView();
}

void BattlepassDialog::UpdateView() {
    if (pass_ == nullptr || pass_->Season() == nullptr) {
        return;
    }
    // SetupSeason calls UpdateView itself once the rows exist, so there is nothing left to draw
    // here.
    if (!isSeasonsSetupHappened_) {
        SetupSeason();
        return;
    }
    UpdateProgress();
    if (BattlepassOverflowWidget* overflow = battlepassOverflowWidget.Get()) {
        overflow->Setup();
    }
    // The first level alone decides which of the two line objects is shown.
    const bool firstDone = pass_->IsLevelCompleted(0);
    SetShown(lineEnabled.Get(), firstDone);
    SetShown(lineDisabled.Get(), !firstDone);
    for (BattlepassLevelWidget* row : levelWidgets_) {
        // Running Setup again with the row's own level refreshes its state without going through
        // the pool.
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
    // Once the season is over the time left may be negative; the label then stays at zero.
    const engine::TimeSpan left = std::max(pass_->TimeLeft(), engine::TimeSpan::Zero());
    text->SetText(localization_->GetLocalizedString(
        "SEASON_ENDS_IN", {Extensions::ToFormattedString(left, *localization_)}));
}

void BattlepassDialog::BeforeOpen() {
    Dialog::BeforeOpen();
    if (time_ != nullptr) {
        time_->PauseGame(0.0F);
    }
    // The order matters. ScrollToTop clears pendingScroll_, so it must come before InitializeView
    // sets it, and UpdateView may first have to build the rows that InitializeView scrolls to.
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
    // -1 means no row, for both the target and the pending scroll.
    scrollTarget_ = -1;
    pendingScroll_ = -1;
    scrollTween_.Kill();
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        scroll->StopMovement();
        scroll->SetVerticalNormalizedPosition(1.0F);
    }
}

// Picks the row to show first and approaches it in two steps: an instant jump to kJumpRowsAbove
// rows above it, then a smooth scroll from Process. Up to level 1, or with no rows, the view is
// left where it is. Callers must make sure that pass_ is set.
void BattlepassDialog::InitializeView() {
    const int level = pass_->CalculateCurrentLevel();
    if (level <= 1 || levelWidgets_.empty()) {
        return;
    }
    const int count = static_cast<int>(levelWidgets_.size());
    int first = pass_->Purchasing().GetFirstNotClaimed();
    int target = 0;
    // -1 means that no unclaimed row was found, so the current level's row is used. At level 5 of
    // 10 rows that is row 4; at level 12 the clamp gives row 9.
    if (first == -1) {
        target = std::clamp(level - 1, 0, count - 1);
        first = target;
    } else {
        if (first == 0) {
            ScrollToTop();
            return;
        }
        // Stops one row early so that the row before stays in view: a first unclaimed row 4 gives
        // target 3.
        target = std::max(first - 1, 0);
    }
    GoTo(std::clamp(first - kJumpRowsAbove, 0, count - 1), 0.0F);
    pendingScroll_ = target;
}

// Turns a row's position into the content offset that brings it to the top: a row at y -600 gives
// 600. The row must be in range, which GoTo checks before calling.
float BattlepassDialog::RowOffset(int row) const {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(
        levelWidgets_[static_cast<std::size_t>(row)]->transform());
    return rect != nullptr ? std::abs(rect->AnchoredPosition().y) : 0.0F;
}

void BattlepassDialog::RebuildContent() {
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        if (engine::RectTransform* content = scroll->content.Get()) {
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
        }
    }
}

// Scrolls to a row, at once when the duration is zero or less and by tween otherwise. An index out
// of range is ignored and leaves a running scroll alone.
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
    // Rows just taken from the pool may not be laid out yet, and RowOffset would then read old
    // positions.
    RebuildContent();
    // Whatever still moves the content, be it tween or the scroll's own inertia, has to stop
    // first, or it would pull against the new movement.
    scrollTween_.Kill();
    engine::TweenManager& tweens = engine::TweenManager::Current();
    tweens.KillTarget(static_cast<const engine::Object*>(content));
    tweens.KillTarget(static_cast<const engine::Object*>(scroll));
    scroll->StopMovement();
    const float target = RowOffset(row);
    if (duration <= 0.0F) {
        content->SetAnchoredPosition({content->AnchoredPosition().x, target});
        RebuildContent();
        return;
    }
    // The callback below goes through this Ref and checks it on each update, instead of holding a
    // raw pointer to the scroll rect.
    const engine::Ref<engine::ScrollRect> view(scroll);
    scrollTween_ =
        engine::DoAnchorPosY(*content, target, duration).SetUpdate(true).SetLink(Watch());
    battlepass_ui::EaseBy(scrollTween_, scrollArgs.curve);
    scrollTween_
        .OnUpdate([view] {
            // An easing curve may overshoot the end of the list; a position of 1.04 is set back to
            // 1.
            if (engine::ScrollRect* moving = view.Get()) {
                moving->SetVerticalNormalizedPosition(
                    std::clamp(moving->VerticalNormalizedPosition(), 0.0F, 1.0F));
            }
        })
        .OnComplete([this] { RebuildContent(); });
}

void BattlepassDialog::OpenPurchasePass(BattlepassType type) {
    // Elite has a sheet of its own; any other type uses wendrikPass. Nothing opens without a
    // season, since the sheet is given its config.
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
    // The level is read after the skip. At level 5, row 3 scrolls into view and animates, and
    // after the delay row 4 unlocks and row 5 offers the next skip. At level 1 there is no earlier
    // row, so the line at the top fills instead.
    const int level = pass_->CalculateCurrentLevel();
    if (level == 1) {
        if (engine::Image* line = lineEnabled.Get()) {
            battlepass_ui::FillLine(*line, Watch());
        }
    } else if (level >= 2 && level - 2 < static_cast<int>(levelWidgets_.size())) {
        GoTo(level - 2, kSkipScrollSeconds);
        levelWidgets_[static_cast<std::size_t>(level - 2)]->AnimateLevelUp();
    }
    // A further skip before the delay is over replaces the waiting call and starts the delay anew.
    unlockCall_.Kill();
    unlockCall_ = engine::TweenManager::Current()
                      .DelayedCall(
                          kUnlockDelaySeconds, [this] { UnlockAfterSkip(); }, true)
                      .SetLink(Watch());
}

void BattlepassDialog::UnlockAfterSkip() {
    // Read again here, because the level may have changed during the delay.
    const int level = pass_->CalculateCurrentLevel();
    const int rows = static_cast<int>(levelWidgets_.size());
    if (level >= 1 && level - 1 < rows) {
        levelWidgets_[static_cast<std::size_t>(level - 1)]->Unlock();
    }
    // At the last level there is no next row: with 10 rows, level 10 unlocks row 9 and offers no
    // skip.
    if (level < rows) {
        levelWidgets_[static_cast<std::size_t>(level)]->ShowSkip();
    }
}

void BattlepassDialog::Process(float deltaTime) {
    Dialog::Process(deltaTime);
    // The opening view's scroll starts the frame after its jump.
    if (pendingScroll_ >= 0) {
        const int row = pendingScroll_;
        // Cleared before the call so that the scroll starts once and not on every frame. GoTo
        // checks the row again, in case the rows were rebuilt since it was chosen.
        pendingScroll_ = -1;
        GoTo(row, scrollArgs.time);
    }
    for (BattlepassLevelWidget* row : levelWidgets_) {
        row->ProcessUpdate();
    }
    if (pass_ != nullptr && !pass_->SeasonEnded()) {
        UpdateTimer();
    }
}

}  // namespace game
