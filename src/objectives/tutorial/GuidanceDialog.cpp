/*
 * Hosts the lessons among its children and turns their events into shared state: input, dim layer,
 * finger and the current lesson. OnInit hides the visuals and collects the lessons, and
 * ArmGuidances arms them once the scene is ready. A lesson's start then passes through
 * AnnounceStart and its end through AnnounceEnd, whose end event can set off the next lesson.
 * Running lessons call back in to control the fade and the finger.
 */
#include "objectives/tutorial/GuidanceDialog.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/scenes/Scene.h"
#include "objectives/tutorial/Guidance.h"
#include "objectives/tutorial/GuidanceScene.h"
#include "persistence/records/GameSaveDataV2.h"
#include "ui/input/IInputService.h"

namespace game {

void GuidanceDialog::Describe(engine::Schema<GuidanceDialog>& s) {
    s.Field("backgroundFade", &GuidanceDialog::backgroundFade);
    s.Field("fingerObject", &GuidanceDialog::fingerObject);
}

void GuidanceDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &GuidanceDialog::Construct);
}

void GuidanceDialog::Construct(ISaveDataService& saveDataService, ITimeService& timeService,
                               IInputService& inputService, GuidanceEventsProvider& provider) {
    saveDataService_ = &saveDataService;
    inputService_ = &inputService;
    provider_ = &provider;
    provider.Current = this;
    paused_ = engine::ScopedSubscription(timeService.OnGamePausedChanged(),
                                         [this](bool paused) { OnPausedChanged(paused); });
}

void GuidanceDialog::OnInit() {
    // Alpha 0 alone would leave an invisible layer that still catches touches, so raycasts and
    // interaction go off with it.
    if (engine::CanvasGroup* group = backgroundFade.Get()) {
        group->SetAlpha(0.0F);
        group->SetBlocksRaycasts(false);
        group->SetInteractable(false);
    }
    // The finger points at a control and must not take its tap.
    if (engine::GameObject* finger = fingerObject.Get()) {
        for (engine::Image* image : finger->GetComponentsInChildren<engine::Image>(true)) {
            image->raycastTarget = false;
        }
    }
    HideFinger();
    guidances_.clear();
    for (Guidance* guidance : gameObject()->GetComponentsInChildren<Guidance>()) {
        guidances_.emplace_back(guidance);
    }
    Scene::Ready([self = engine::Ref<GuidanceDialog>(this)] {
        if (GuidanceDialog* dialog = self.Get()) {
            dialog->ArmGuidances();
        }
    });
}

// A lesson is armed before the dialog listens to it, so one that starts inside its own arming
// is not announced; its end is.
void GuidanceDialog::ArmGuidances() {
    // The announcements use the input service without a null check, so without it no lesson is
    // armed.
    if (inputService_ == nullptr) {
        return;
    }
    lessonStarts_.clear();
    lessonEnds_.clear();
    for (const engine::Ref<Guidance>& ref : guidances_) {
        Guidance* guidance = ref.Get();
        if (guidance == nullptr) {
            continue;
        }
        guidance->Init(*this);
        lessonStarts_.emplace_back(guidance->OnStart, [this](Guidance& g) { AnnounceStart(g); });
        lessonEnds_.emplace_back(guidance->OnEnd, [this](Guidance& g) { AnnounceEnd(g); });
    }
}

void GuidanceDialog::AnnounceStart(Guidance& guidance) {
    for (std::size_t i = 0; i < guidances_.size(); ++i) {
        if (guidances_[i].Get() == &guidance) {
            lessonStarts_[i].Reset();
        }
    }
    currentGuidance_ = &guidance;
    // Input goes off before listeners hear of the start. A lesson that needs the player to act
    // turns it on again itself, as DestroyBushGuidance does after the tap.
    inputService_->Toggle(false);
    inputService_->ResetInput();
    guidanceInProgress_ = true;
    guidanceStart_.Raise(guidance.GetIdentifier());
}

void GuidanceDialog::AnnounceEnd(Guidance& guidance) {
    for (std::size_t i = 0; i < guidances_.size(); ++i) {
        if (guidances_[i].Get() == &guidance) {
            lessonEnds_[i].Reset();
        }
    }
    // The ending lesson need not be the current one: if it started inside its own arming, its
    // start was never announced.
    if (currentGuidance_.Get() == &guidance) {
        currentGuidance_ = nullptr;
    }
    // All of this must be done before guidanceEnd_ is raised. A lesson chained through StartAfter
    // with no delay starts inside that call and sets up its own fade, finger and input, which a
    // later cleanup would undo.
    EndFade();
    HideFinger();
    inputService_->Toggle(true);
    guidanceInProgress_ = false;
    const std::string identifier = guidance.GetIdentifier();
    guidanceEnd_.Raise(identifier);
    // Ending this lesson closes the whole guidance: Guidance::Init looks for kGuidanceClosed and
    // then arms no lesson, finished or not. Lessons armed earlier are not affected.
    if (identifier == kInventoryTutorial) {
        saveDataService_->LoadData<GameSaveDataV2>()->completedTutorials.emplace_back(
            kGuidanceClosed);
    }
}

void GuidanceDialog::StartFade() {
    SetFaded(true);
}

void GuidanceDialog::EndFade() {
    SetFaded(false);
}

// The dim layer takes the touches while it is shown.
void GuidanceDialog::SetFaded(bool faded) {
    // Only the alpha is tweened; touches switch at once. On fading out, the controls beneath can
    // be used before the layer has fully disappeared.
    guidance_scene::FadeGroup(backgroundFade.Get(), faded ? 1.0F : 0.0F, kFadeSeconds);
    if (engine::CanvasGroup* group = backgroundFade.Get()) {
        group->SetBlocksRaycasts(faded);
        group->SetInteractable(faded);
    }
}

// A null target stops the tracking but leaves the finger as it is; hiding it is up to HideFinger.
void GuidanceDialog::ShowFinger(engine::Transform* target) {
    fingerTrackTransform_ = target;
    if (engine::GameObject* finger = fingerObject.Get(); finger != nullptr && target != nullptr) {
        finger->transform()->SetPosition(target->Position());
        finger->SetActive(true);
    }
}

void GuidanceDialog::HideFinger() {
    fingerTrackTransform_ = nullptr;
    if (engine::GameObject* finger = fingerObject.Get()) {
        finger->SetActive(false);
    }
}

void GuidanceDialog::Process(float deltaTime) {
    Dialog::Process(deltaTime);
    engine::Transform* target = fingerTrackTransform_.Get();
    engine::GameObject* finger = fingerObject.Get();
    // The target may move while a lesson runs, so its position is copied on each call. If the
    // target is destroyed, the finger stays at the last position.
    if (guidanceInProgress_ && target != nullptr && finger != nullptr) {
        finger->transform()->SetPosition(target->Position());
    }
}

// The finger may sit above the other dialogs, outside this one, so it goes and comes back
// with it.
void GuidanceDialog::OnPausedChanged(bool paused) {
    // This handler hangs on the time service's event, not on the object's own updates, so it can
    // switch the object back on after the pause.
    gameObject()->SetActive(!paused);
    if (engine::GameObject* finger = fingerObject.Get()) {
        // On resuming, the finger returns only if it still has a target; one that HideFinger put
        // away stays hidden.
        finger->SetActive(!paused && fingerTrackTransform_.Get() != nullptr);
    }
}

void GuidanceDialog::OnDestroy() {
    paused_.Reset();
    lessonStarts_.clear();
    lessonEnds_.clear();
    // Another dialog may have registered itself since; clearing its entry would hide a live dialog
    // from the provider's users.
    if (provider_ != nullptr && provider_->Current == this) {
        provider_->Current = nullptr;
    }
}

}  // namespace game
