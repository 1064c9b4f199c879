/*
 * Runs a lesson in two stages, a tap on the objective panel and then the completion of an
 * objective. OnInit waits for the preceding lesson to end, StartGuidance shows the prompts and
 * listens for the tap, and the first tap starts listening for the completion, which ends the
 * lesson. A flag for each stage keeps it from running twice.
 */
#include "objectives/tutorial/DestroyBushGuidance.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "objectives/Objective.h"
#include "objectives/hud/ObjectiveDialog.h"
#include "objectives/tutorial/GuidanceDialog.h"
#include "objectives/tutorial/GuidanceScene.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/input/IInputService.h"

namespace game {

void DestroyBushGuidance::Describe(engine::Schema<DestroyBushGuidance>& s) {
    s.Field("guidanceTextObject", &DestroyBushGuidance::guidanceTextObject);
    s.Field("destroyObjective", &DestroyBushGuidance::destroyObjective);
}

// StartGuidance and OnObjectiveClicked use these parts without a null check, so a lesson that
// lacks one must be stopped here, before it is armed.
std::string DestroyBushGuidance::MissingPart() const {
    if (destroyObjective.Get() == nullptr) {
        return "destroyObjective";
    }
    if (UIManager() == nullptr || UIManager()->GetDialog<ObjectiveDialog>() == nullptr) {
        return "objective panel";
    }
    return "";
}

void DestroyBushGuidance::OnInit() {
    StartAfter(kPredecessor, kStartDelay);
}

void DestroyBushGuidance::StartGuidance() {
    auto* panel = UIManager()->GetDialog<ObjectiveDialog>();
    Owner()->StartFade();
    panel->ShowTutorialPopup();
    guidance_scene::SetShown(guidanceTextObject.Get(), true);
    if (auto* hud = UIManager()->GetDialog<GameplayDialog>()) {
        hud->Open();
        guidance_scene::ShowResourceInfo(hud, kResourceInfoSeconds);
    }
    Owner()->ShowFinger(panel->TutorialClickTransform());
    panelClick_ =
        engine::ScopedSubscription(panel->OnObjectiveClick, [this] { OnObjectiveClicked(); });
    Guidance::StartGuidance();
    SendStep(kShownStep);
}

void DestroyBushGuidance::OnObjectiveClicked() {
    Owner()->EndFade();
    Owner()->HideFinger();
    guidance_scene::SetShown(guidanceTextObject.Get(), false);
    // The dialog turned input off when it announced this lesson's start; the player needs it back
    // now, before the lesson ends, to complete the objective.
    Input().Toggle(true);
    if (objectiveClicked_) {
        return;
    }
    objectiveClicked_ = true;
    completion_ =
        engine::ScopedSubscription(destroyObjective->OnObjectiveCompleted(),
                                   [this](const std::string&) { OnObjectiveCompleted(); });
    SendStep(kTappedStep);
    // An objective completed before the tap may have raised its event already, so its state is
    // checked as well. If both routes fire, objectiveCompleted_ stops the second.
    if (destroyObjective->Completed()) {
        OnObjectiveCompleted();
    }
}

void DestroyBushGuidance::OnObjectiveCompleted() {
    if (objectiveCompleted_) {
        return;
    }
    objectiveCompleted_ = true;
    completion_.Reset();
    panelClick_.Reset();
    EndGuidance();
    SendStep(kDoneStep);
}

void DestroyBushGuidance::OnDestroy() {
    panelClick_.Reset();
    completion_.Reset();
    Guidance::OnDestroy();
}

}  // namespace game
