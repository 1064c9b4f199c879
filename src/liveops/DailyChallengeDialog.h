/*
 * Declares the challenge screen's scene references, tuning values and run state. The public Ref
 * fields are registered by name in Describe and may be unset, so the code checks them before use.
 * The service pointers stay null until Construct, while bars and services are borrowed, not owned.
 * Callers steer the screen through the click methods and UpdateView and read its state through the
 * small getters.
 */
#pragma once

#include <vector>

#include "config/records/ChallengeConfig.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "ui/core/Dialog.h"

namespace engine {
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace game {

class Button;
class ChallengeBar;
class ChallengesProgress;
class GameObjectPool;
class IAssets;
class IChallenges;
class IFeatureUnlocks;
class ILocalizationService;
class ISceneService;
class ITimeService;

// The challenge screen: a daily and a weekly tab, one bar per current challenge of the tab
// (claimable first, then in progress, then claimed), the reset timers, the tab dots and the
// tab's reward track. Pauses the game while open.
class DailyChallengeDialog final : public Dialog {
public:
    engine::Ref<GameObjectPool> challengePool;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<ChallengesProgress> challengeProgress;
    engine::Ref<Button> dailyButton;
    engine::Ref<Button> weeklyButton;
    engine::Ref<engine::GameObject> selectedDailyObject;
    engine::Ref<engine::GameObject> selectedWeeklyObject;
    engine::Ref<engine::Text> dailyResetText;
    engine::Ref<engine::Text> weeklyResetText;
    engine::Ref<engine::GameObject> dailyNotification;
    engine::Ref<engine::GameObject> weeklyNotification;
    engine::AnimationCurve itemOpenAnimationCurve;
    // Durations and delays are in seconds; Describe registers these four, so scene data can
    // replace the defaults.
    float itemOpenDuration = 0.25F;
    float itemOpenStartScale = 0.8F;
    float itemOpenStartDelay = 0.0F;
    float itemOpenInterval = 0.05F;
    // Start value of secondsUntilTrackFills_ after a claim: how long the track waits at most for
    // the bar's flight to land.
    static constexpr float kExperienceFlightSeconds = 0.8F;

    static void Describe(engine::Schema<DailyChallengeDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    // Reached through InjectFrom; until it has run, UpdateView and UpdateTimers do nothing.
    void Construct(IChallenges& facade, ISceneService& scenes, ITimeService& time,
                   ILocalizationService& localization, IFeatureUnlocks& unlocks, IAssets& assets);

    engine::Transform* SeasonPassBarTransform() const { return targetParticleTransform_; }
    ChallengesProgress* ChallengeProgress() const { return challengeProgress.Get(); }
    // The target is handed to bars as RefreshBars sets them up, so bars already on show keep the
    // earlier one until the next refill.
    void SetTargetTransform(engine::Transform* target) { targetParticleTransform_ = target; }
    void UpdateView();
    void ClickDailyButton();
    void ClickWeeklyButton();

    ChallengeType SelectedType() const { return challengeType_; }
    const std::vector<ChallengeBar*>& Bars() const { return challengeBar_; }
    bool RefreshingChallenges() const { return refreshingChallenges_; }

    void Process(float deltaTime) override;

protected:
    void BeforeOpen() override;
    void BeforeClose() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    void SelectTab(ChallengeType type);
    void UpdateTimers();
    void PlayOpenAnimation();
    void FillTrack();
    engine::Task<void> RefreshBars(ChallengeType type, engine::CancellationToken token);

    IChallenges* facade_ = nullptr;
    ITimeService* time_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    IFeatureUnlocks* unlocks_ = nullptr;
    ChallengeType challengeType_ = ChallengeType::Daily;
    // Bars on show, in display order. They belong to challengePool and are replaced with each
    // refill.
    std::vector<ChallengeBar*> challengeBar_;
    // Set while RefreshBars waits for a reset.
    bool refreshingChallenges_ = false;
    engine::Transform* targetParticleTransform_ = nullptr;
    // Real seconds left until Process fills the track; zero when nothing is pending.
    float secondsUntilTrackFills_ = 0.0F;
    engine::CancellationTokenSource refreshing_;
    // Handlers that last until the scene changes or the dialog is destroyed.
    std::vector<engine::ScopedSubscription> subscriptions_;
    // Claim handlers of the bars on show, kept apart so that a refill can drop them without
    // touching the others.
    std::vector<engine::ScopedSubscription> barClaims_;
};

}  // namespace game
