/*
 * Runs the nests map through its opening and closing. Opening resets the vertical scroll,
 * refreshes the top widgets, picks a sequence from the saved progress and starts it, then pauses
 * the game and checks the tutorial checkpoint. The area layout plays the sequence as a task of its
 * own; without a layout the enter panel is set up directly. Closing hands the layout's cards back
 * and resumes the game. The services arrive through Construct, and steps that need one are skipped
 * while its pointer is null.
 */
#include "nests/ui/ZombieNestsMapDialog.h"

#include "engine/ui/ScrollRect.h"
#include "expeditions/map/CombatPowerWidget.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/ui/MutagenBoosterWidget.h"
#include "nests/ui/ZombieNestsAreaLayoutWidget.h"
#include "nests/ui/ZombieNestsEnterLevelWidget.h"
#include "nests/ui/ZombieNestsGasMasksWidget.h"
#include "nests/ui/ZombieNestsTutorialDialog.h"
#include "ui/core/Button.h"

namespace game {

void ZombieNestsMapDialog::Describe(engine::Schema<ZombieNestsMapDialog>& s) {
    using M = ZombieNestsMapDialog;
    // closeButton is inherited, so &M::closeButton has the type of a base class member pointer;
    // the cast turns it into the ZombieNestsMapDialog one that matches this schema.
    s.Field("closeButton", static_cast<engine::Ref<Button> M::*>(&M::closeButton));
    s.Field("combatPowerWidget", &M::combatPowerWidget);
    s.Field("mutagenBoosterWidget", &M::mutagenBoosterWidget);
    s.Field("gasMasksWidget", &M::gasMasksWidget);
    s.Field("zombieNestsEnterLevelWidget", &M::zombieNestsEnterLevelWidget);
    s.Field("zombieNestsAreaLayoutWidget", &M::zombieNestsAreaLayoutWidget);
    s.Field("tutorialButton", &M::tutorialButton);
    s.Field("piggyBankButton", &M::piggyBankButton);
    s.Field("scrollRect", &M::scrollRect);
    s.Field("content", &M::content);
    s.Field("areaLevelText", &M::areaLevelText);
}

void ZombieNestsMapDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ZombieNestsMapDialog::Construct);
}

void ZombieNestsMapDialog::Construct(ITimeService& timeService, IZombieNestsCoreFacade& core,
                                     ICheckpointService& checkpoints) {
    // Plain pointers to services the dialog does not own; they have to outlive it.
    time_ = &timeService;
    core_ = &core;
    checkpoints_ = &checkpoints;
}

void ZombieNestsMapDialog::BeforeOpen() {
    Dialog::BeforeOpen();
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        // The setter takes both axes, so the current horizontal value is read and passed back
        // unchanged while the vertical one goes to 0, wherever the last visit left it.
        scroll->SetNormalizedPosition({scroll->HorizontalNormalizedPosition(), 0.0F});
    }
    RefreshTopWidgets();
    Setup();
    if (time_ != nullptr) {
        // Paired with the ResumeGame in BeforeClose; a pause without its resume would leave the
        // game stopped after the map is gone.
        time_->PauseGame(0.0F);
    }
    CheckForTutorial();
}

void ZombieNestsMapDialog::BeforeClose() {
    Dialog::BeforeClose();
    // Nothing of the layout outlives the close: its sequence stops and its cards go back.
    if (ZombieNestsAreaLayoutWidget* layout = zombieNestsAreaLayoutWidget.Get()) {
        layout->PoolAreaWidgets();
    }
    if (time_ != nullptr) {
        time_->ResumeGame(0.0F);
    }
}

void ZombieNestsMapDialog::Setup() {
    if (core_ == nullptr) {
        return;
    }
    // The choice is stored before any layout work starts: once a finished area is marked
    // completed, asking again could name a different area.
    sequence_ =
        ZombieNestsMapSequence::For(core_->Levels(), core_->Saves().GetZombieNestsSaveData());
    ZombieNestsEnterLevelWidget* enter = zombieNestsEnterLevelWidget.Get();
    if (ZombieNestsAreaLayoutWidget* layout = zombieNestsAreaLayoutWidget.Get()) {
        // The layout places the panel and shows it when its sequence gets there.
        if (enter != nullptr) {
            enter->gameObject()->SetActive(false);
        }
        StartSequence(*layout);
        return;
    }
    if (enter == nullptr) {
        return;
    }
    // With every level done there is no level to enter.
    const bool levelLeft = !core_->Levels().IsAllLevelsCompleted();
    enter->gameObject()->SetActive(levelLeft);
    if (levelLeft) {
        enter->Setup();
    }
}

// The tasks are started with Forget and not awaited, so Setup returns to BeforeOpen at once, and
// the pause and the tutorial check follow while the layout may still be playing. A sequence of
// {AreaCompleted, 3}, for example, becomes SetupAreaCompleted(3, true).
void ZombieNestsMapDialog::StartSequence(ZombieNestsAreaLayoutWidget& layout) {
    switch (sequence_.kind) {
        case ZombieNestsMapSequence::Kind::AreaCompleted:
            layout.SetupAreaCompleted(sequence_.area, true).Forget();
            break;
        case ZombieNestsMapSequence::Kind::Regular:
            layout.SetupRegular(sequence_.area).Forget();
            break;
        case ZombieNestsMapSequence::Kind::LevelCompleted:
            layout.SetupLevelCompleted(sequence_.area, true).Forget();
            break;
    }
}

// Can be called again while the map is open: it touches neither the chosen sequence nor the pause.
// A widget the scene leaves unset is skipped.
void ZombieNestsMapDialog::RefreshTopWidgets() {
    if (CombatPowerWidget* power = combatPowerWidget.Get()) {
        power->Refresh();
    }
    if (ZombieNestsGasMasksWidget* masks = gasMasksWidget.Get()) {
        masks->Refresh();
    }
    if (MutagenBoosterWidget* boosters = mutagenBoosterWidget.Get()) {
        boosters->Refresh();
    }
}

void ZombieNestsMapDialog::SetCloseButtonInteractive(bool value) {
    if (Button* button = closeButton.Get()) {
        button->SetInteractable(value, false);
    }
}

void ZombieNestsMapDialog::SetPiggyBankButtonInteractive(bool value) {
    if (Button* button = piggyBankButton.Get()) {
        button->SetInteractable(value, false);
    }
}

void ZombieNestsMapDialog::CheckForTutorial() {
    // A null checkpoint service counts as "already seen", since without a place to record it the
    // tutorial would open on every visit.
    if (checkpoints_ == nullptr || checkpoints_->IsCheckpointCompleted(kTutorialSeen)) {
        return;
    }
    OpenTutorialDialog();
    // Recorded as soon as the dialog is requested, not when it has loaded or been closed, so the
    // next opening of the map does not ask again.
    checkpoints_->CompleteCheckpoint(kTutorialSeen);
}

// Leaves the checkpoint alone, so the tutorial button can bring the dialog up again after the
// automatic showing.
void ZombieNestsMapDialog::OpenTutorialDialog() {
    if (IUIManager* ui = GetUIManager()) {
        ui->OpenDialogAsync<ZombieNestsTutorialDialog>().Forget();
    }
}

void ZombieNestsMapDialog::OnEnable() {
    Dialog::OnEnable();
    if (Button* button = tutorialButton.Get()) {
        // The handler captures this, so its subscription is kept in a member and dropped in
        // OnDisable; a disabled dialog must not react to the button.
        tutorialClicked_ =
            engine::ScopedSubscription(button->OnClick, [this] { OpenTutorialDialog(); });
    }
}

void ZombieNestsMapDialog::OnDisable() {
    tutorialClicked_.Reset();
    Dialog::OnDisable();
}

}  // namespace game
