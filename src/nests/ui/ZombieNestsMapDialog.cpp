#include "nests/ui/ZombieNestsMapDialog.h"

#include "engine/ui/ScrollRect.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/ui/ZombieNestsEnterLevelWidget.h"
#include "nests/ui/ZombieNestsGasMasksWidget.h"
#include "nests/ui/ZombieNestsTutorialDialog.h"
#include "ui/core/Button.h"

namespace game {

void ZombieNestsMapDialog::Describe(engine::Schema<ZombieNestsMapDialog>& s) {
    s.Field("closeButton", static_cast<engine::Ref<Button> ZombieNestsMapDialog::*>(
                               &ZombieNestsMapDialog::closeButton));
    s.Field("gasMasksWidget", &ZombieNestsMapDialog::gasMasksWidget);
    s.Field("zombieNestsEnterLevelWidget", &ZombieNestsMapDialog::zombieNestsEnterLevelWidget);
    s.Field("tutorialButton", &ZombieNestsMapDialog::tutorialButton);
    s.Field("scrollRect", &ZombieNestsMapDialog::scrollRect);
}

void ZombieNestsMapDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ZombieNestsMapDialog::Construct);
}

void ZombieNestsMapDialog::Construct(ITimeService& timeService, IZombieNestsCoreFacade& core,
                                     ICheckpointService& checkpoints) {
    time_ = &timeService;
    core_ = &core;
    checkpoints_ = &checkpoints;
}

void ZombieNestsMapDialog::BeforeOpen() {
    Dialog::BeforeOpen();
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        scroll->SetNormalizedPosition({scroll->HorizontalNormalizedPosition(), 0.0F});
    }
    RefreshTopWidgets();
    Setup();
    if (time_ != nullptr) {
        time_->PauseGame(0.0F);
    }
    CheckForTutorial();
}

void ZombieNestsMapDialog::BeforeClose() {
    Dialog::BeforeClose();
    if (time_ != nullptr) {
        time_->ResumeGame(0.0F);
    }
}

void ZombieNestsMapDialog::Setup() {
    if (core_ == nullptr) {
        return;
    }
    sequence_ =
        ZombieNestsMapSequence::For(core_->Levels(), core_->Saves().GetZombieNestsSaveData());
    ZombieNestsEnterLevelWidget* enter = zombieNestsEnterLevelWidget.Get();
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

void ZombieNestsMapDialog::RefreshTopWidgets() {
    if (ZombieNestsGasMasksWidget* masks = gasMasksWidget.Get()) {
        masks->Refresh();
    }
}

void ZombieNestsMapDialog::CheckForTutorial() {
    if (checkpoints_ == nullptr || checkpoints_->IsCheckpointCompleted(kTutorialSeen)) {
        return;
    }
    OpenTutorialDialog();
    checkpoints_->CompleteCheckpoint(kTutorialSeen);
}

void ZombieNestsMapDialog::OpenTutorialDialog() {
    if (IUIManager* ui = GetUIManager()) {
        ui->OpenDialogAsync<ZombieNestsTutorialDialog>().Forget();
    }
}

void ZombieNestsMapDialog::OnEnable() {
    Dialog::OnEnable();
    if (Button* button = tutorialButton.Get()) {
        tutorialClicked_ =
            engine::ScopedSubscription(button->OnClick, [this] { OpenTutorialDialog(); });
    }
}

void ZombieNestsMapDialog::OnDisable() {
    tutorialClicked_.Reset();
    Dialog::OnDisable();
}

}  // namespace game
