/*
 * Teaches the tool upgrade at the camp as a chain of event handlers, each used once. StartGuidance
 * subscribes to the panel, camp and claim events up front; each handler then drops its own
 * subscription and moves the lesson on, handing the finger, the fade and the player's input back
 * and forth. The steps run from 11, when the finger is shown, to 15, when the claim is clicked and
 * OnClaimClicked ends the guidance.
 */
#include "hub/tutorial/HarvestToolGuidance.h"

#include "engine/ui/RectTransform.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "hub/buildings/ActionProgressFloatingInfo.h"
#include "hub/buildings/CampBehaviour.h"
#include "hub/tool/ToolUpgradeDialog.h"
#include "objectives/hud/ObjectiveDialog.h"
#include "objectives/tutorial/GuidanceDialog.h"
#include "objectives/tutorial/GuidanceScene.h"
#include "ui/input/IInputService.h"

namespace game {

void HarvestToolGuidance::Describe(engine::Schema<HarvestToolGuidance>& s) {
    s.Field("camp", &HarvestToolGuidance::camp);
    s.Field("actionProgress", &HarvestToolGuidance::actionProgress);
}

// StartGuidance uses the camp, the progress info and the panel without a null check, so a part
// added there needs a test here too. The upgrade dialog is not tested, because OnShowUpgradeWidget
// copes without it.
std::string HarvestToolGuidance::MissingPart() const {
    if (camp.Get() == nullptr) {
        return "camp";
    }
    if (actionProgress.Get() == nullptr) {
        return "actionProgress";
    }
    if (UIManager() == nullptr || UIManager()->GetDialog<ObjectiveDialog>() == nullptr) {
        return "objective panel";
    }
    return "";
}

void HarvestToolGuidance::OnInit() {
    StartAfter(kPredecessor, kStartDelay, [this] { camp->SetCanBeOpened(false); });
}

void HarvestToolGuidance::StartGuidance() {
    auto* panel = UIManager()->GetDialog<ObjectiveDialog>();
    // Looks the camp up at the tap instead of capturing a pointer, so a camp that is gone by then
    // is skipped.
    onObjectiveClickAddedAction_ = [this] {
        if (CampBehaviour* building = camp.Get()) {
            building->SetCanBeOpened(true);
        }
    };
    panelClick_ =
        engine::ScopedSubscription(panel->OnObjectiveClick, [this] { OnObjectiveClicked(); });
    Owner()->ShowFinger(panel->TutorialClickTransform());
    SendStep(kShownStep);
    showUpgradeWidget_ =
        engine::ScopedSubscription(camp->OnShowUpgradeWidget, [this] { OnShowUpgradeWidget(); });
    upgradeStarted_ =
        engine::ScopedSubscription(camp->OnUpgradeStarted, [this] { OnUpgradeStarted(); });
    // Holds until OnClaimClicked sets 5.5; that is a fixed value, not the distance the camp had
    // before the lesson.
    camp->SetInteractDistance(kLessonInteractDistance);
    Guidance::StartGuidance();
    showClaim_ = engine::ScopedSubscription(actionProgress->OnShowClaim, [this] { OnShowClaim(); });
    claimClicked_ = engine::ScopedSubscription(actionProgress->OnClaimButtonClicked,
                                               [this] { OnClaimClicked(); });
    Owner()->StartFade();
}

// The walk to the camp needs the stick: the dim layer goes and input comes back with the tap.
void HarvestToolGuidance::OnObjectiveClicked() {
    Owner()->HideFinger();
    Owner()->EndFade();
    Input().Toggle(true);
    panelClick_.Reset();
    // A moved-from std::function has no guaranteed state, so the member is emptied by hand. Doing
    // it before the call also lets the action store a follow-up without it being wiped.
    if (auto action = std::move(onObjectiveClickAddedAction_)) {
        onObjectiveClickAddedAction_ = nullptr;
        action();
    }
    SendStep(kTappedStep);
}

void HarvestToolGuidance::OnShowUpgradeWidget() {
    Input().Toggle(false);
    Owner()->StartFade();
    if (auto* upgrade = UIManager()->GetDialog<ToolUpgradeDialog>()) {
        Owner()->ShowFinger(upgrade->tutorialClickTransform.Get());
    }
    if (auto* panel = UIManager()->GetDialog<ObjectiveDialog>()) {
        panel->Close();
    }
    showUpgradeWidget_.Reset();
    SendStep(kCampOpenedStep);
}

// Waiting for the upgrade, the player walks again.
void HarvestToolGuidance::OnUpgradeStarted() {
    Owner()->HideFinger();
    Owner()->EndFade();
    Input().Toggle(true);
    upgradeStarted_.Reset();
    SendStep(kUpgradeStartedStep);
}

void HarvestToolGuidance::OnShowClaim() {
    Owner()->ShowFinger(actionProgress->tutorialClickTransform.Get());
    showClaim_.Reset();
}

void HarvestToolGuidance::OnClaimClicked() {
    claimClicked_.Reset();
    camp->SetInteractDistance(kInteractDistanceAfter);
    SendStep(kClaimedStep);
    EndGuidance();
}

// The handlers capture this, and a lesson destroyed midway still holds the subscriptions whose
// events have not come.
void HarvestToolGuidance::OnDestroy() {
    panelClick_.Reset();
    showUpgradeWidget_.Reset();
    upgradeStarted_.Reset();
    showClaim_.Reset();
    claimClicked_.Reset();
    Guidance::OnDestroy();
}

}  // namespace game
