/*
 * Holds the life cycle that lessons share: Init arms a lesson, StartAfter chains it to the end of
 * another, and StartGuidance and EndGuidance raise the events the dialog listens to. Construct has
 * to run before Init, which does nothing without a save service. The save's list of completed
 * tutorials decides whether a lesson is armed, so changing an identifier would make players repeat
 * its lesson.
 */
#include "objectives/tutorial/Guidance.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "objectives/tutorial/GuidanceDialog.h"
#include "persistence/records/GameSaveDataV2.h"

namespace game {

void Guidance::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &Guidance::Construct);
}

void Guidance::Construct(ISaveDataService& saveDataService, IUIManager& uiManager,
                         IAnalyticsService& analyticsService, IInputService& inputService) {
    saveDataService_ = &saveDataService;
    uiManager_ = &uiManager;
    analyticsService_ = &analyticsService;
    inputService_ = &inputService;
}

void Guidance::SendStep(int step) const {
    analyticsService_->SendIntroductionStep(step);
    engine::log::Info("[Guidance] introduction step " + std::to_string(step));
}

void Guidance::Init(GuidanceDialog& ownerDialog) {
    if (saveDataService_ == nullptr || IsCompleted() ||
        IsTutorialCompleted(GuidanceDialog::kGuidanceClosed)) {
        return;
    }
    // This runs before ownerDialog_ is set, so an override of MissingPart cannot count on Owner().
    // In return, OnInit and StartGuidance may rely on the parts it checks.
    if (const std::string missing = MissingPart(); !missing.empty()) {
        engine::log::Error("[Guidance] " + GetIdentifier() + " on " + gameObject()->Name() +
                           " has no " + missing + "; the lesson stays unarmed");
        return;
    }
    // Has to be set before OnInit, because StartAfter subscribes through Owner().
    ownerDialog_ = &ownerDialog;
    OnInit();
}

void Guidance::StartAfter(std::string predecessor, float delaySeconds,
                          std::function<void()> onPredecessorEnd) {
    predecessorEnd_ = engine::ScopedSubscription(
        Owner()->OnGuidanceEnd(),
        [this, predecessor = std::move(predecessor), delaySeconds,
         onPredecessorEnd = std::move(onPredecessorEnd)](const std::string& identifier) {
            // The dialog announces the ends of other lessons too; those are passed over and the
            // subscription stays until the named one comes.
            if (identifier != predecessor) {
                return;
            }
            // Copied out first: dropping the subscription drops this handler and its captures.
            Guidance* lesson = this;
            const float delay = delaySeconds;
            const std::function<void()> before = onPredecessorEnd;
            predecessorEnd_.Reset();
            if (before) {
                before();
            }
            if (delay <= 0.0F) {
                lesson->StartGuidance();
                return;
            }
            // The lesson is the call's target, so killing the tweens on it also cancels a pending
            // start. The final true makes the delay run in real time, as for the 0.8 s of
            // DestroyBushGuidance.
            engine::TweenManager::Current()
                .DelayedCall(
                    delay, [lesson] { lesson->StartGuidance(); }, true)
                .SetTarget(*lesson);
        });
}

bool Guidance::IsCompleted() const {
    return IsTutorialCompleted(GetIdentifier());
}

bool Guidance::IsTutorialCompleted(const std::string& identifier) const {
    const std::vector<std::string>& done =
        saveDataService_->LoadData<GameSaveDataV2>()->completedTutorials;
    return std::find(done.begin(), done.end(), identifier) != done.end();
}

void Guidance::StartGuidance() {
    OnStart.Raise(*this);
}

void Guidance::EndGuidance() {
    // Recorded before OnEnd is raised, so a listener that asks IsCompleted already sees the lesson
    // as done.
    saveDataService_->LoadData<GameSaveDataV2>()->completedTutorials.push_back(GetIdentifier());
    OnEnd.Raise(*this);
}

// Overrides have to call this, as DestroyBushGuidance does, so that the wait for a predecessor
// ends with the lesson.
void Guidance::OnDestroy() {
    predecessorEnd_.Reset();
    OnStart.Clear();
    OnEnd.Clear();
}

}  // namespace game
