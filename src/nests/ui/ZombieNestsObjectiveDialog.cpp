/*
 * Shows the run's mutagen progress and reacts to pickups and to its two buttons. Each pickup event
 * re-reads the count from the progress service and redraws the bar and text, with a clip, an
 * effect and a sound on top. The panel button starts a camera pan to the closest barrel, and the
 * leave button opens the result dialog. The subscriptions need the services from Construct, so
 * they are made by whichever of Construct and OnEnable comes last.
 */
#include "nests/ui/ZombieNestsObjectiveDialog.h"

#include <algorithm>
#include <exception>

#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/tasks/Waits.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/audiofx/IObjectiveFlash.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/objectives/ICameraPans.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/run/IZombieNestBarrel.h"
#include "nests/run/IZombieNestsGameplayServices.h"
#include "nests/ui/ZombieNestsResultDialog.h"
#include "ui/controls/ProgressBar.h"
#include "ui/core/Button.h"

namespace game {

void ZombieNestsObjectiveDialog::Describe(engine::Schema<ZombieNestsObjectiveDialog>& s) {
    using D = ZombieNestsObjectiveDialog;
    s.Field("mutagenFlightTarget", &D::mutagenFlightTarget);
    s.Field("progressBar", &D::progressBar);
    s.Field("progressText", &D::progressText);
    s.Field("button", &D::button);
    s.Field("mutagenVFX", &D::mutagenVFX);
    s.Field("leaveButton", &D::leaveButton);
    s.Field("animationPlayer", &D::animationPlayer);
    s.Field("mutagenCollectedAnimation", &D::mutagenCollectedAnimation);
    s.Field("objectiveCompleteAnimation", &D::objectiveCompleteAnimation);
    s.Field("objectiveCompleteIdleAnimation", &D::objectiveCompleteIdleAnimation);
    s.Field("objectiveCompleteSound", &D::objectiveCompleteSound);
    s.Field("mutagenCollectSound", &D::mutagenCollectSound);
}

void ZombieNestsObjectiveDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ZombieNestsObjectiveDialog::Construct);
}

void ZombieNestsObjectiveDialog::Construct(IZombieNestsCoreFacade& core,
                                           IZombieNestsGameplayServices& gameplay,
                                           IPlayerGameplayFacade& playerGameplay,
                                           ICameraPans& cameraPans, IConfigsService& configs) {
    core_ = &core;
    gameplay_ = &gameplay;
    playerGameplay_ = &playerGameplay;
    cameraPans_ = &cameraPans;
    configs_ = &configs;
    // If the dialog was enabled before its services arrived, OnEnable returned early without
    // subscribing. It is run again here, or pickups and clicks would go unheard until the next
    // enable.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void ZombieNestsObjectiveDialog::Start() {
    // The starting value is set directly, so the bar does not animate up from whatever the scene
    // holds.
    ShowProgress(false);
}

void ZombieNestsObjectiveDialog::OnEnable() {
    if (gameplay_ == nullptr) {
        return;
    }
    // OnEnable can run a second time through Construct; clearing first keeps a pickup or a click
    // from being handled twice.
    subscriptions_.Clear();
    subscriptions_.Add(gameplay_->GameplayProgressService().OnMutagenCollected(),
                       [this](int) { HandleMutagenCollected(); });
    if (Button* panel = button.Get()) {
        subscriptions_.Add(panel->OnClick, [this] { PanToClosestBarrel().Forget(); });
    }
    if (Button* leave = leaveButton.Get()) {
        subscriptions_.Add(leave->OnClick, [this] { OpenResult().Forget(); });
    }
}

bool ZombieNestsObjectiveDialog::Progress(int& collected, int& total) {
    // Construct sets all the service pointers together, so a non-null core_ means gameplay_ can be
    // used below as well.
    if (core_ == nullptr) {
        return false;
    }
    total = core_->Calculator().CalculateTotalMutagensToCollect(
        core_->GlobalProgress().GetCurrentLevel());
    // Capped so that surplus pickups never show more than the goal: 35 collected of 30 gives 30.
    collected = std::min(gameplay_->GameplayProgressService().GetCollectedMutagen(), total);
    return true;
}

void ZombieNestsObjectiveDialog::ShowProgress(bool animated) {
    int collected = 0;
    int total = 0;
    if (!Progress(collected, total)) {
        return;
    }
    // 12 of 30 gives 0.4 and the text "12/30". A level with nothing to collect counts as done: the
    // bar is full, and the division by zero is avoided.
    const float fraction =
        total > 0 ? static_cast<float>(collected) / static_cast<float>(total) : 1.0F;
    if (ProgressBar* bar = progressBar.Get()) {
        if (animated) {
            bar->SetValue(fraction);
        } else {
            bar->DirectValue(fraction);
        }
    }
    if (engine::Text* text = progressText.Get()) {
        text->SetText(std::to_string(collected) + "/" + std::to_string(total));
    }
}

void ZombieNestsObjectiveDialog::HandleMutagenCollected() {
    ShowProgress(true);
    PlayClip(mutagenCollectedAnimation);
    if (engine::GameObject* effect = mutagenVFX.Get()) {
        // Switched off and on again so that the effect is activated anew for this pickup, even if
        // it is still active from the last one.
        effect->SetActive(false);
        effect->SetActive(true);
    }
    PlaySound(mutagenCollectSound);
}

engine::Task<void> ZombieNestsObjectiveDialog::PanToClosestBarrel() {
    if (configs_ == nullptr) {
        co_return;
    }
    // Taken before the await, because the dialog may be destroyed while the configuration loads;
    // no member may be read after resuming until the watch has been checked.
    const engine::LifetimeWatch alive = Watch();
    const auto config = co_await configs_->GetObjectiveCameraFollowTargetConfig();
    if (alive.Expired()) {
        co_return;
    }
    if (config == nullptr) {
        engine::log::Error(
            "[ZombieNestsObjectiveDialog] No objective camera configuration: the tap pans "
            "nothing");
        co_return;
    }
    // Looked up after the await, so the distance is measured from where the player stands when the
    // pan starts, not from where the tap happened.
    IZombieNestBarrel* barrel =
        gameplay_->BarrelsRegistry().GetClosestBarrel(playerGameplay_->GetPlayerPosition());
    if (barrel == nullptr) {
        co_return;
    }
    engine::Transform& target = barrel->BarrelTransform();
    // The pan's callback can run after the barrel is gone. It holds a reference to the transform,
    // which does not keep it alive, so this watch goes along and is checked before the reference
    // is used. The callback does not capture the dialog.
    const engine::LifetimeWatch targetAlive = target.Watch();
    cameraPans_->PlayCameraPan(
        ICameraBehaviour::Instance(), target.Position(), *config,
        [&target, targetAlive] {
            if (targetAlive.Expired()) {
                return;
            }
            if (auto* flash = target.gameObject()->GetComponentInChildren<IObjectiveFlash>(true)) {
                flash->ObjectiveFlash();
            }
        },
        true);
}

engine::Task<void> ZombieNestsObjectiveDialog::OpenResult() {
    IUIManager* ui = GetUIManager();
    if (ui == nullptr) {
        co_return;
    }
    ZombieNestsResultDialog* result = co_await ui->GetDialogAsync<ZombieNestsResultDialog>();
    if (result == nullptr) {
        engine::log::Error("[ZombieNestsObjectiveDialog] The scene has no ZombieNestsResultDialog");
        co_return;
    }
    // Has to come before Setup: Setup opens the dialog straight away, and its BeforeOpen passes
    // the header flag to the animations and then turns it back on. Set afterwards, it would miss
    // this opening.
    result->SetAnimatingHeader(false);
    result->Setup().Forget();
}

void ZombieNestsObjectiveDialog::SetLeaveButtonShown(bool shown) {
    if (Button* leave = leaveButton.Get()) {
        leave->gameObject()->SetActive(shown);
    }
}

void ZombieNestsObjectiveDialog::PlayClip(const engine::ClipTransition& clip) {
    // Both the player and the clip are optional in the scene; if either is unset, nothing plays.
    if (animationPlayer && clip.clip.Get() != nullptr) {
        animationPlayer->Play(clip);
    }
}

void ZombieNestsObjectiveDialog::PlaySound(const std::string& event) {
    if (ISounds* sounds = GetSounds(); sounds != nullptr && !event.empty()) {
        sounds->Play2D(event);
    }
}

engine::Task<void> ZombieNestsObjectiveDialog::PlayObjectiveCompleteAnimation(
    engine::CancellationToken token) {
    PlayClip(objectiveCompleteAnimation);
    PlaySound(objectiveCompleteSound);
    // The wait depends on the clip alone, not on the player: with a clip but no animationPlayer
    // nothing is seen, yet the caller still waits the clip's length. Without a clip its duration
    // is not asked for and the idle clip is tried at once.
    if (objectiveCompleteAnimation.clip.Get() != nullptr) {
        co_await engine::Delay(objectiveCompleteAnimation.MaximumDuration(), token);
    }
    PlayClip(objectiveCompleteIdleAnimation);
}

}  // namespace game
