/*
 * Shows what a run has collected and holds the game while it is open. Setup is the entry point: it
 * opens the dialog, fills the widgets and then waits before revealing the buttons. BeforeOpen
 * pauses the game, closes the gameplay dialog and hides the objective's leave button. BeforeClose
 * cancels a pending reveal, resumes the game and reopens the gameplay dialog, and brings the leave
 * button back if the level's mutagen is all collected.
 */
#include "nests/ui/ZombieNestsResultDialog.h"

#include "engine/di/Instantiator.h"
#include "engine/tasks/Waits.h"
#include "expeditions/ui/CollectedItemsList.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/run/IZombieNestsGameplayServices.h"
#include "nests/run/IZombieNestsSaveService.h"
#include "nests/ui/ZombieNestsObjectiveDialog.h"
#include "nests/ui/ZombieNestsResultDialogAnimations.h"
#include "nests/ui/ZombieNestsResultHeaderWidget.h"
#include "nests/ui/ZombieNestsResultMutagenWidget.h"
#include "ui/core/Button.h"
#include "ui/hud/GameplayDialog.h"

namespace game {

void ZombieNestsResultDialog::Describe(engine::Schema<ZombieNestsResultDialog>& s) {
    using D = ZombieNestsResultDialog;
    s.Field("headerWidget", &D::headerWidget);
    s.Field("collectedResourcesWidget", &D::collectedResourcesWidget);
    s.Field("mutagenWidget", &D::mutagenWidget);
    s.Field("stayButton", &D::stayButton);
    s.Field("animations", &D::animations);
    s.Field("showButtonsDelay", &D::showButtonsDelay);
}

void ZombieNestsResultDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ZombieNestsResultDialog::Construct);
}

void ZombieNestsResultDialog::Construct(ITimeService& timeService, IZombieNestsCoreFacade& core,
                                        IZombieNestsGameplayServices& gameplay) {
    timeService_ = &timeService;
    core_ = &core;
    gameplay_ = &gameplay;
}

void ZombieNestsResultDialog::OnEnable() {
    Dialog::OnEnable();
    if (Button* stay = stayButton.Get()) {
        // Closing is all the stay button has to do, because BeforeClose resumes the run.
        staySubscription_ = engine::ScopedSubscription(stay->OnClick, [this] { Close(); });
    }
}

bool ZombieNestsResultDialog::AllCollected() {
    // Without the gameplay services the level counts as not finished, so the leave button is not
    // offered on close.
    return gameplay_ != nullptr &&
           gameplay_->GameplayProgressService().IsAllCurrentLevelMutagenCollected();
}

void ZombieNestsResultDialog::SetObjectiveLeaveButton(bool shown) {
    IUIManager* ui = GetUIManager();
    auto* objective = ui != nullptr ? ui->GetDialog<ZombieNestsObjectiveDialog>() : nullptr;
    // The scene may have no objective dialog, in which case there is no button to switch.
    if (objective == nullptr) {
        return;
    }
    if (shown) {
        objective->ShowLeaveButton();
    } else {
        objective->HideLeaveButton();
    }
}

engine::Task<void> ZombieNestsResultDialog::Setup() {
    Open();
    if (ZombieNestsResultHeaderWidget* header = headerWidget.Get()) {
        header->Setup();
    }
    if (CollectedResourcesWidget* resources = collectedResourcesWidget.Get()) {
        resources->Setup(false);
    }
    if (ZombieNestsResultMutagenWidget* mutagen = mutagenWidget.Get()) {
        mutagen->Setup();
    }
    // BeforeClose cancels this source, so a later Setup needs a new one; with the old token its
    // wait would be cancelled from the start.
    buttons_.Recreate();
    try {
        co_await ShowResultButtons(buttons_.Token());
    } catch (const engine::OperationCanceledError&) {
        // closed before its buttons showed
    }
}

void ZombieNestsResultDialog::BeforeOpen() {
    Dialog::BeforeOpen();
    if (timeService_ != nullptr) {
        timeService_->PauseGame(0.0F);
    }
    if (ZombieNestsResultDialogAnimations* opening = animations.Get()) {
        opening->Open(isAnimatingHeader_, AllCollected());
    }
    // The flag applies to one opening: a caller that turned it off affects this showing, and the
    // next one animates the header again.
    isAnimatingHeader_ = true;
    if (IUIManager* ui = GetUIManager()) {
        ui->CloseDialog<GameplayDialog>();
    }
    SetObjectiveLeaveButton(false);
}

void ZombieNestsResultDialog::BeforeClose() {
    Dialog::BeforeClose();
    // Stops a reveal that is still waiting, so the buttons are not shown on a dialog that has
    // already closed; Setup catches the resulting exception.
    buttons_.Cancel();
    if (timeService_ != nullptr) {
        timeService_->ResumeGame(0.0F);
    }
    if (IUIManager* ui = GetUIManager()) {
        ui->OpenDialog<GameplayDialog>();
    }
    // Asked again at closing. With mutagen still missing, the button hidden in BeforeOpen stays
    // hidden and the run goes on.
    if (AllCollected()) {
        SetObjectiveLeaveButton(true);
    }
}

engine::Task<void> ZombieNestsResultDialog::ShowResultButtons(engine::CancellationToken token) {
    // A dialog destroyed without closing never cancels the wait.
    const engine::LifetimeWatch alive = Watch();
    // Counts real time because BeforeOpen has paused the game; a wait in game time would not
    // advance while the dialog is open.
    co_await engine::DelayRealtime(showButtonsDelay, token);
    if (alive.Expired()) {
        co_return;
    }
    if (ZombieNestsResultDialogAnimations* opening = animations.Get()) {
        opening->PlayButtonsOpen();
    }
    if (Button* stay = stayButton.Get(); stay != nullptr && core_ != nullptr) {
        // A dead player has no run to return to, so the stay button is hidden; for a living one it
        // is shown again, undoing an earlier hide.
        stay->gameObject()->SetActive(!core_->Saves().IsPlayerDead());
    }
}

}  // namespace game
