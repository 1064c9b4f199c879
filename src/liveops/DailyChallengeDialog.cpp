/*
 * Runs the challenge screen from opening to closing. Construct stores the injected services and
 * subscribes to buttons, challenge resets and claims; most of those events end in UpdateView,
 * which starts RefreshBars and redraws timers and notification dots. RefreshBars is a coroutine
 * that may wait a second, so the bars it builds can appear after UpdateView has returned. Opening
 * pauses the game and closing resumes it, so what moves on this screen has to run on real time. A
 * claim also starts a countdown in Process that fills the reward track through FillTrack.
 */
#include "liveops/DailyChallengeDialog.h"

#include <algorithm>

#include "assets/IAssets.h"
#include "assets/pools/GameObjectPool.h"
#include "config/records/ChallengeRewardConfig.h"
#include "config/records/FeatureUnlockConfig.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/Constants.h"
#include "foundation/utils/TimeHelper.h"
#include "liveops/battlepass/BattlepassDialog.h"
#include "liveops/challenges/IChallenges.h"
#include "liveops/challenges/ui/ChallengeBar.h"
#include "liveops/challenges/ui/ChallengesProgress.h"
#include "ui/core/Button.h"

namespace game {
namespace {

// A reference left unset in the scene is skipped, so callers can pass Get() results without a
// check.
void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

}  // namespace

void DailyChallengeDialog::Describe(engine::Schema<DailyChallengeDialog>& s) {
    using D = DailyChallengeDialog;
    // closeButton comes from a base class, so its member pointer has the base's type; the cast
    // makes it a member pointer of this class, like the other fields.
    s.Field("closeButton", static_cast<engine::Ref<Button> D::*>(&D::closeButton));
    s.Field("challengePool", &D::challengePool);
    s.Field("scrollRect", &D::scrollRect);
    s.Field("challengeProgress", &D::challengeProgress);
    s.Field("dailyButton", &D::dailyButton);
    s.Field("weeklyButton", &D::weeklyButton);
    s.Field("selectedDailyObject", &D::selectedDailyObject);
    s.Field("selectedWeeklyObject", &D::selectedWeeklyObject);
    s.Field("dailyResetText", &D::dailyResetText);
    s.Field("weeklyResetText", &D::weeklyResetText);
    s.Field("dailyNotification", &D::dailyNotification);
    s.Field("weeklyNotification", &D::weeklyNotification);
    s.Field("itemOpenAnimationCurve", &D::itemOpenAnimationCurve);
    s.Field("itemOpenDuration", &D::itemOpenDuration);
    s.Field("itemOpenStartScale", &D::itemOpenStartScale);
    s.Field("itemOpenStartDelay", &D::itemOpenStartDelay);
    s.Field("itemOpenInterval", &D::itemOpenInterval);
}

void DailyChallengeDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DailyChallengeDialog::Construct);
}

void DailyChallengeDialog::Construct(IChallenges& facade, ISceneService& scenes, ITimeService& time,
                                     ILocalizationService& localization, IFeatureUnlocks& unlocks,
                                     IAssets& assets) {
    facade_ = &facade;
    time_ = &time;
    localization_ = &localization;
    unlocks_ = &unlocks;
    // Warms the reward tables for the slot previews.
    assets
        .GetAssetsAsync<const ChallengeRewardConfig>(
            std::string(Constants::Configs::ChallengeRewardsLabel))
        .Forget();
    // Runs after the pointers are stored, because Subscribe dereferences facade_ without a check.
    Subscribe();
    subscriptions_.emplace_back(scenes.OnSceneChangeStarted(), [this] { Unsubscribe(); });
}

// Keeps every handler in subscriptions_, so that clearing the vector is all Unsubscribe has to do
// for them. Each scene reference may be null and then gets no handler.
void DailyChallengeDialog::Subscribe() {
    if (Button* button = dailyButton.Get()) {
        subscriptions_.emplace_back(button->OnClick, [this] { ClickDailyButton(); });
    }
    if (Button* button = weeklyButton.Get()) {
        subscriptions_.emplace_back(button->OnClick, [this] { ClickWeeklyButton(); });
    }
    subscriptions_.emplace_back(facade_->OnChallengeReset(), [this] { UpdateView(); });
    if (ChallengesProgress* progress = challengeProgress.Get()) {
        subscriptions_.emplace_back(progress->OnClaim, [this] { UpdateView(); });
    }
}

void DailyChallengeDialog::Unsubscribe() {
    subscriptions_.clear();
    barClaims_.clear();
}

// Cancels first, because a RefreshBars still waiting for a reset uses this dialog's members when
// it resumes. The base class is torn down last.
void DailyChallengeDialog::OnDestroy() {
    refreshing_.Cancel();
    Unsubscribe();
    Dialog::OnDestroy();
}

void DailyChallengeDialog::BeforeOpen() {
    Dialog::BeforeOpen();
    // time_ is null until Construct has run. This pause is paired with the ResumeGame call in
    // BeforeClose.
    if (time_ != nullptr) {
        time_->PauseGame(0.0F);
    }
    // The screen opens on the daily tab whichever tab was selected before.
    ClickDailyButton();
    PlayOpenAnimation();
}

void DailyChallengeDialog::BeforeClose() {
    Dialog::BeforeClose();
    // The battle pass dialog redraws as this screen closes. Its UpdateView returns at once when it
    // has no service or season, so no check is needed here beyond the null one.
    if (IUIManager* ui = GetUIManager()) {
        if (auto* battlepass = ui->GetDialog<BattlepassDialog>()) {
            battlepass->UpdateView();
        }
    }
    if (time_ != nullptr) {
        time_->ResumeGame(0.0F);
    }
}

void DailyChallengeDialog::Process(float deltaTime) {
    Dialog::Process(deltaTime);
    UpdateTimers();
    // Zero means that no fill is pending. From 0.8, frames of 0.3 seconds leave 0.5, 0.2 and -0.1,
    // and the third one fills the track. Unscaled time is needed because the game is paused
    // meanwhile.
    if (secondsUntilTrackFills_ > 0.0F) {
        secondsUntilTrackFills_ -= engine::Time::UnscaledDeltaTime();
        if (secondsUntilTrackFills_ <= 0.0F) {
            FillTrack();
        }
    }
}

// Reached from the countdown in Process or from a bar's landed flight. Zeroing the countdown first
// means that a landing which comes before the timeout also cancels it, so Process does not pop the
// track again for that claim.
void DailyChallengeDialog::FillTrack() {
    secondsUntilTrackFills_ = 0.0F;
    if (ChallengesProgress* progress = challengeProgress.Get()) {
        progress->Pop();
    }
}

void DailyChallengeDialog::ClickDailyButton() {
    SelectTab(ChallengeType::Daily);
}

void DailyChallengeDialog::ClickWeeklyButton() {
    SelectTab(ChallengeType::Weekly);
}

void DailyChallengeDialog::SelectTab(ChallengeType type) {
    const bool daily = type == ChallengeType::Daily;
    SetShown(selectedDailyObject.Get(), daily);
    SetShown(selectedWeeklyObject.Get(), !daily);
    // Must be set before UpdateView, which passes challengeType_ to RefreshBars.
    challengeType_ = type;
    UpdateView();
    if (ChallengesProgress* progress = challengeProgress.Get()) {
        progress->UpdateView(challengeType_, true);
    }
    PlayOpenAnimation();
    engine::GameObject* highlight = daily ? selectedDailyObject.Get() : selectedWeeklyObject.Get();
    if (auto* rect =
            highlight != nullptr ? highlight->GetComponent<engine::RectTransform>() : nullptr) {
        // Stops a size tween left from an earlier tap, so that two tweens never drive the same
        // highlight. The height then restarts at 350 and grows to 368, with OutBack overshooting a
        // little before it settles.
        engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(rect), false);
        rect->SetSizeDelta({0.0F, 350.0F});
        engine::DoSizeDelta(*rect, {0.0F, 368.0F}, 0.3F)
            .SetEase(engine::Ease::OutBack)
            .SetUpdate(true)
            .SetTarget(*rect);
    }
    if (ISounds* sounds = GetSounds()) {
        sounds->Play2D(sounds->Events().tabSwitch);
    }
}

void DailyChallengeDialog::UpdateView() {
    if (facade_ == nullptr) {
        return;
    }
    // A hidden dialog refills no bars but still updates its timers and dots. While a refresh waits
    // for a reset, no second one is started; that refresh fills the bars when its wait ends.
    if (gameObject()->ActiveInHierarchy() && !refreshingChallenges_) {
        // Gives the new refresh a token of its own in place of the one the previous refresh was
        // handed.
        refreshing_.Recreate();
        RefreshBars(challengeType_, refreshing_.Token()).Forget();
    }
    UpdateTimers();
    SetShown(dailyNotification.Get(),
             facade_->GetClaimableChallengesAndRewards(ChallengeType::Daily) > 0);
    SetShown(weeklyNotification.Get(),
             facade_->GetClaimableChallengesAndRewards(ChallengeType::Weekly) > 0);
}

// Called every frame from Process as well as from UpdateView, so it has to cope with running
// before Construct, when both services are null.
void DailyChallengeDialog::UpdateTimers() {
    if (facade_ == nullptr || localization_ == nullptr) {
        return;
    }
    const auto write = [this](engine::Text* text, ChallengeType type) {
        if (text != nullptr) {
            text->SetText(localization_->GetLocalizedString(
                "RESETS_IN",
                {Extensions::ToFormattedString(facade_->GetTimeUntilReset(type), *localization_)}));
        }
    };
    write(dailyResetText.Get(), ChallengeType::Daily);
    write(weeklyResetText.Get(), ChallengeType::Weekly);
}

// Staggers the bars from top to bottom. With the default values, three active bars start at 0,
// 0.05 and 0.1 seconds; an inactive bar takes no slot, so it leaves no gap.
void DailyChallengeDialog::PlayOpenAnimation() {
    float delay = itemOpenStartDelay;
    for (ChallengeBar* bar : challengeBar_) {
        if (bar->gameObject()->ActiveInHierarchy()) {
            bar->PlayOpenAnimation(delay, itemOpenStartScale, itemOpenDuration,
                                   itemOpenAnimationCurve);
            delay += itemOpenInterval;
        }
    }
}

engine::Task<void> DailyChallengeDialog::RefreshBars(ChallengeType type,
                                                     engine::CancellationToken token) {
    // The lists are emptied before the pool takes its objects back, so neither bar pointers nor
    // claim handlers remain for bars that are about to be reused.
    challengeBar_.clear();
    barClaims_.clear();
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        // 1 is the top of the list, 0 the bottom.
        scroll->SetVerticalNormalizedPosition(1.0F);
    }
    if (GameObjectPool* pool = challengePool.Get()) {
        pool->DisableAll();
    }
    // The set is about to be replaced: show it once the new one exists.
    if (facade_->GetTimeUntilReset(type).TotalSeconds() <= 1.0) {
        refreshingChallenges_ = true;
        co_await engine::DelayRealtime(1.0, token);
        refreshingChallenges_ = false;
    }
    // Holds pointers into the facade's challenges. They are gathered after the wait and used
    // without another co_await, so a reset between frames cannot replace the challenges while the
    // loops below run.
    std::vector<const Challenge*> shown;
    for (const Challenge& challenge : facade_->CurrentChallenges()) {
        if (challenge.Type() == type) {
            shown.push_back(&challenge);
        }
    }
    const auto rank = [](const Challenge* c) {
        // Claimed is tested first, since a claimed challenge may also count as complete and would
        // otherwise rank 0.
        const bool claimed = c->IsClaimed();
        return claimed ? 2 : (c->IsComplete() ? 0 : 1);
    };
    // Challenges of equal rank keep the facade's order. In progress A, claimed B, complete C and
    // in progress D rank 1, 2, 0, 1 and come out as C, A, D, B.
    std::stable_sort(shown.begin(), shown.end(),
                     [&rank](const Challenge* a, const Challenge* b) { return rank(a) < rank(b); });
    const bool expeditions = unlocks_->IsUnlocked(FeatureTypeId::Expeditions);
    for (const Challenge* challenge : shown) {
        const ChallengeConfig* config = challenge->GetConfig();
        // Challenges that need expeditions are left out until that feature is unlocked; one
        // without a config cannot be shown at all.
        if (config == nullptr || (config->requiresExpeditions && !expeditions)) {
            continue;
        }
        ChallengeBar* bar =
            challengePool.Get() != nullptr ? challengePool->Take<ChallengeBar>() : nullptr;
        // Without a pool, or once it hands out nothing more, the remaining challenges get no bar.
        if (bar == nullptr) {
            break;
        }
        bar->flightTarget = targetParticleTransform_;
        bar->onFlightLanded = [this] { FillTrack(); };
        bar->Setup(*challenge);
        barClaims_.emplace_back(bar->OnClaim, [this] {
            // The flight's sprites move with the game's time, which this screen pauses: the
            // track fills on real time after the flight's length if they have not landed.
            secondsUntilTrackFills_ = kExperienceFlightSeconds;
            UpdateView();
        });
        challengeBar_.push_back(bar);
    }
}

}  // namespace game
