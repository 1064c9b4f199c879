/*
 * Builds the reward track and animates its fill when experience has grown. UpdateView takes a full
 * snapshot: it reads the track's size and the saved experience, sets the bar directly and takes
 * its slots from the pool again. Pop compares the saved experience with the last target and, if
 * they differ, starts Fill, which moves the cached fraction frame by frame and makes locked slots
 * claimable on the way. UpdateView has to run first, since the track size is zero until then and
 * every fraction would come out as zero.
 */
#include "liveops/challenges/ui/ChallengesProgress.h"

#include <algorithm>

#include "assets/pools/GameObjectPool.h"
#include "config/IConfigsService.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "liveops/DailyChallengeDialog.h"
#include "liveops/challenges/IChallengeRewardService.h"
#include "liveops/challenges/IChallenges.h"
#include "liveops/challenges/ui/ChallengeRewardWidget.h"
#include "persistence/records/ChallengesSaveDataV2.h"
#include "ui/controls/ProgressBar.h"
#include "ui/hud/AnimatedValueText.h"

namespace game {

void ChallengesProgress::Describe(engine::Schema<ChallengesProgress>& s) {
    using W = ChallengesProgress;
    s.Field("seasonPassProgressBar", &W::seasonPassProgressBar);
    s.Field("progressBarIconTransform", &W::progressBarIconTransform);
    s.Field("seasonPassProgressText", &W::seasonPassProgressText);
    s.Field("rewardPool", &W::rewardPool);
}

void ChallengesProgress::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ChallengesProgress::Construct);
}

void ChallengesProgress::Construct(IChallenges& facade, IConfigsService& configs) {
    facade_ = &facade;
    configs_ = &configs;
}

void ChallengesProgress::OnInit() {
    // The cast gives null when the owner is another kind of dialog, and then no target is
    // registered.
    if (auto* dialog = dynamic_cast<DailyChallengeDialog*>(OwnerDialog())) {
        dialog->SetTargetTransform(progressBarIconTransform.Get());
    }
}

void ChallengesProgress::OnDestroy() {
    // Fill touches members after each frame wait, so it is cancelled before the widget is torn
    // down.
    filling_.Cancel();
    Widget::OnDestroy();
}

// Every type other than Weekly gets the daily numbers.
ChallengesProgress::Track ChallengesProgress::TrackOf(ChallengeType type) const {
    const auto& balance = configs_->RemoteGameConfig().challengesBalance;
    if (type == ChallengeType::Weekly) {
        return {balance.weeklyRewardExperienceRequirement, balance.weeklyRewardCount};
    }
    return {balance.dailyRewardExperienceRequirement, balance.dailyRewardCount};
}

// A set with no saved package counts as zero experience.
int ChallengesProgress::CollectedExperience() const {
    const ChallengesPackageV2* package = facade_->GetSaveData()->GetPackageByType(challengeType_);
    return package != nullptr ? package->collectedExperience : 0;
}

// With 100 experience per slot and 5 slots the total is 500, so 250 gives 0.5 and 700 is clamped
// to 1. A total of zero returns early and avoids dividing by it.
float ChallengesProgress::Normalized(int experience) const {
    const int total = requiredXpPerReward_ * availableRewards_;
    if (total <= 0) {
        return 0.0F;
    }
    return static_cast<float>(std::clamp(experience, 0, total)) / static_cast<float>(total);
}

void ChallengesProgress::UpdateView(ChallengeType type, bool /*forced*/) {
    if (facade_ == nullptr || configs_ == nullptr) {
        return;
    }
    challengeType_ = type;
    const Track track = TrackOf(type);
    requiredXpPerReward_ = track.perSlot;
    availableRewards_ = track.slots;
    targetXpValue_ = CollectedExperience();
    targetNormalizedValue_ = Normalized(targetXpValue_);
    if (AnimatedValueText* text = seasonPassProgressText.Get()) {
        text->SetValue(targetXpValue_, {}, true);
    }
    if (ProgressBar* bar = seasonPassProgressBar.Get()) {
        bar->DirectValue(targetNormalizedValue_);
    }
    // Keeps the start of the next fill equal to what the bar shows now.
    cachedNormalizedValue_ = targetNormalizedValue_;

    if (GameObjectPool* pool = rewardPool.Get()) {
        pool->DisableAll();
    }
    // The list holds plain pointers to pooled widgets that were just disabled and may be handed
    // out again below, so it is emptied together with the pool.
    challengeRewards_.clear();
    const ChallengesPackageV2* package = facade_->GetSaveData()->GetPackageByType(type);
    IChallengeRewardService& rewards = facade_->Rewards();
    for (int i = 0; i < availableRewards_ && rewardPool.Get() != nullptr; ++i) {
        auto* slot = rewardPool->Take<ChallengeRewardWidget>();
        // A pool that has no slot to give ends the track early, leaving the slots already taken in
        // place.
        if (slot == nullptr) {
            break;
        }
        // Thresholds are cumulative: at 100 per slot the third slot (i = 2) needs 300, so 250
        // experience leaves it locked.
        const int required = requiredXpPerReward_ * (i + 1);
        // A slot whose grant has started counts as claimed on screen at once.
        const bool claimed =
            (package != nullptr && package->IsRewardClaimed(i)) || rewards.IsGranting(type, i);
        slot->Setup(
            required, targetXpValue_ >= required, claimed, [this, i] { ClaimReward(i); }, type, i);
        challengeRewards_.push_back(slot);
    }
}

void ChallengesProgress::ClaimReward(int index) {
    // The grant is started before the view is rebuilt, so that IsGranting can already report this
    // slot and UpdateView draws it as claimed.
    facade_->Rewards().GrantReward(challengeType_, index).Forget();
    UpdateView(challengeType_, true);
    OnClaim.Raise();
}

void ChallengesProgress::Pop() {
    if (facade_ == nullptr) {
        return;
    }
    const int experience = CollectedExperience();
    if (experience == targetXpValue_) {
        return;
    }
    targetXpValue_ = experience;
    targetNormalizedValue_ = Normalized(experience);
    // Replaces the token so that an earlier fill stops; two running at once would both advance the
    // cached fraction.
    filling_.Recreate();
    Fill(filling_.Token()).Forget();
}

engine::Task<void> ChallengesProgress::Fill(engine::CancellationToken token) {
    const int total = requiredXpPerReward_ * availableRewards_;
    if (ProgressBar* bar = seasonPassProgressBar.Get()) {
        bar->SetValue(cachedNormalizedValue_);
    }
    if (AnimatedValueText* text = seasonPassProgressText.Get()) {
        text->SetValue(targetXpValue_);
    }
    while (cachedNormalizedValue_ < targetNormalizedValue_) {
        co_await engine::NextFrame(token);
        // Going from 0.2 to 0.5 takes about 0.3 seconds, paused game or not. The minimum keeps a
        // long frame from overshooting the target.
        cachedNormalizedValue_ = std::min(
            targetNormalizedValue_, cachedNormalizedValue_ + engine::Time::UnscaledDeltaTime());
        if (ProgressBar* bar = seasonPassProgressBar.Get()) {
            bar->DirectValue(cachedNormalizedValue_);
        }
        // Read again after each wait, because the saved package can change between frames.
        const ChallengesPackageV2* package =
            facade_->GetSaveData()->GetPackageByType(challengeType_);
        for (ChallengeRewardWidget* slot : challengeRewards_) {
            const int i = slot->Index();
            const bool claimed = package != nullptr && package->IsRewardClaimed(i);
            // Only locked slots are switched, so a pulse already running is not restarted every
            // frame. The small tolerance covers float rounding: 0.6 of 500 may come out just under
            // 300, and the slot at 300 would stay locked once the loop ends.
            if (!claimed && slot->CurrentState() == ChallengeRewardState::Locked &&
                cachedNormalizedValue_ * static_cast<float>(total) + 1e-4F >=
                    static_cast<float>(requiredXpPerReward_ * (i + 1))) {
                slot->SetState(ChallengeRewardState::Claimable);
            }
        }
    }
}

}  // namespace game
