/*
 * Leads the player from the backpack to the harvest tool's cell, through its info dialog and on to
 * the objective panel. Each handler drops its own subscription and sets up the next one, so a
 * later event has no effect until the step before it is done. StartGuidance keeps references to
 * the three dialogs that the later handlers work with. The steps run from 16 to 20, and the tap on
 * the panel runs Finish, which gives back what the lesson had closed or hidden.
 */
#include "hub/tutorial/InventoryGuidance.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "hub/buildings/CampBehaviour.h"
#include "hub/tool/ToolInfoDialog.h"
#include "hub/tool/ToolUpgradeDialog.h"
#include "items/inventory/InventoryButton.h"
#include "items/inventory/InventoryDialog.h"
#include "objectives/hud/ObjectiveDialog.h"
#include "objectives/tutorial/GuidanceDialog.h"
#include "objectives/tutorial/GuidanceScene.h"
#include "persistence/dialogs/NoConnectionFlyingDialog.h"
#include "ui/core/Button.h"
#include "ui/hud/GameplayDialog.h"

namespace game {

void InventoryGuidance::Describe(engine::Schema<InventoryGuidance>& s) {
    s.Field("camp", &InventoryGuidance::camp);
    s.Field("textObject", &InventoryGuidance::textObject);
    s.Field("mapButton", &InventoryGuidance::mapButton);
}

// Tests go from the outer part to the inner one, since a button can only be read from a dialog
// that exists. They cover parts that later handlers use unchecked, such as the tool button in
// OnInventoryClicked, so the lesson does not start and then stop halfway.
std::string InventoryGuidance::MissingPart() const {
    if (camp.Get() == nullptr) {
        return "camp";
    }
    IUIManager* ui = UIManager();
    if (ui == nullptr || ui->GetDialog<ObjectiveDialog>() == nullptr) {
        return "objective panel";
    }
    auto* hud = ui->GetDialog<GameplayDialog>();
    if (hud == nullptr || hud->inventoryButton.Get() == nullptr) {
        return "inventory button";
    }
    auto* inventory = ui->GetDialog<InventoryDialog>();
    if (inventory == nullptr || inventory->crondelToolButton.Get() == nullptr) {
        return "inventory harvest-tool button";
    }
    return ui->GetDialog<ToolInfoDialog>() == nullptr ? "tool info dialog" : "";
}

void InventoryGuidance::OnInit() {
    StartAfter(kPredecessor, 0.0F);
}

void InventoryGuidance::StartGuidance() {
    IUIManager& ui = *UIManager();
    gameplayDialog_ = ui.GetDialog<GameplayDialog>();
    inventoryDialog_ = ui.GetDialog<InventoryDialog>();
    toolInfoDialog_ = ui.GetDialog<ToolInfoDialog>();
    if (auto* noConnection = ui.GetDialog<NoConnectionFlyingDialog>()) {
        noConnection->Close();
    }
    ui.GetDialog<ObjectiveDialog>()->Close();
    // The camp stays closed through all the steps; Finish opens it again.
    camp->SetCanBeOpened(false);
    Guidance::StartGuidance();
    Owner()->StartFade();
    Button* backpack = gameplayDialog_->inventoryButton.Get();
    // Ends up null both when the button is not an InventoryButton and when its image is not set;
    // the finger then points at the button itself.
    auto* image = dynamic_cast<InventoryButton*>(backpack) != nullptr
                      ? dynamic_cast<InventoryButton*>(backpack)->backpackImage.Get()
                      : nullptr;
    Owner()->ShowFinger(image != nullptr ? image->transform() : backpack->transform());
    guidance_scene::SetInventoryButtonShown(gameplayDialog_.Get(), true);
    inventoryClick_ =
        engine::ScopedSubscription(backpack->OnClick, [this] { OnInventoryClicked(); });
    guidance_scene::SetShown(textObject.Get(), true);
}

void InventoryGuidance::OnInventoryClicked() {
    guidance_scene::SetShown(textObject.Get(), false);
    inventoryClick_.Reset();
    Button* toolButton = inventoryDialog_->crondelToolButton.Get();
    toolButtonClick_ =
        engine::ScopedSubscription(toolButton->OnClick, [this] { OnToolButtonClicked(); });
    // The tutorial mode is switched on through the tween manager and not straight from the click
    // handler. The dialog is looked up again when the call runs, as it may be gone by then.
    engine::TweenManager::Current()
        .DelayedCall(
            0.0F,
            [this] {
                if (InventoryDialog* inventory = inventoryDialog_.Get()) {
                    inventory->ToggleTutorial(true);
                }
            },
            true)
        .SetTarget(*this);
    Owner()->ShowFinger(toolButton->transform());
    SendStep(kInventoryOpenedStep);
}

// The inventory screen does not open the tool's info itself yet, so the lesson does.
void InventoryGuidance::OnToolButtonClicked() {
    ToolInfoDialog& info = *toolInfoDialog_;
    Owner()->HideFinger();
    toolButtonClick_.Reset();
    // The dialog may already be active, and then it is not opened a second time.
    if (!info.IsActive()) {
        info.Open();
    }
    toolInfoClosed_ = engine::ScopedSubscription(info.OnClosed, [this] { OnToolInfoClosed(); });
    // The player can't close the info until OnToolInfoShown gives the button back. With a dim
    // image that takes the 0.3 s fade plus the 1 s delay, about 1.3 s after the tap; without one,
    // about 1 s.
    info.SetCloseButtonActive(false);
    if (engine::Image* background = info.backgroundImage.Get()) {
        background->SetEnabled(false);
    }
    if (engine::Image* dim = info.dimImage.Get()) {
        // A fade still running on this image would fight the new one over the same alpha, so it is
        // killed first.
        engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(dim));
        engine::DoFade(*dim, kDimAlpha, kDimInSeconds).OnComplete([this] { OnToolInfoShown(); });
    } else {
        // With no image there is no fade to complete, so the next stage is called directly;
        // otherwise the close button would stay off and the lesson could not go on.
        OnToolInfoShown();
    }
    SendStep(kToolInfoOpenedStep);
}

// Reached from a tween's completion as well as by a direct call, so the dialog is checked again
// here.
void InventoryGuidance::OnToolInfoShown() {
    ToolInfoDialog* info = toolInfoDialog_.Get();
    if (info == nullptr) {
        return;
    }
    if (engine::Text* text = info->tutorialText.Get()) {
        guidance_scene::SetShown(text->gameObject(), true);
    }
    engine::TweenManager::Current()
        .DelayedCall(
            kCloseButtonDelay,
            [this] {
                // A second has passed since the text was shown. If the dialog was closed
                // meanwhile, the finger must not come back for it, as OnToolInfoClosed has already
                // moved the lesson on.
                if (ToolInfoDialog* shown = toolInfoDialog_.Get();
                    shown != nullptr && shown->IsActive()) {
                    shown->SetCloseButtonActive(true);
                    Owner()->ShowFinger(shown->TutorialClickTransform());
                }
            },
            true)
        .SetTarget(*this);
}

// Undoes what the two handlers before it did to the dialog: the dim goes to zero, the background
// is drawn again and the tutorial text is hidden. It then goes straight on to the gates step
// without waiting for the 0.2 s fade.
void InventoryGuidance::OnToolInfoClosed() {
    ToolInfoDialog& info = *toolInfoDialog_;
    Owner()->HideFinger();
    Owner()->EndFade();
    inventoryDialog_->ToggleTutorial(false);
    if (engine::Image* dim = info.dimImage.Get()) {
        engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(dim));
        engine::DoFade(*dim, 0.0F, kDimOutSeconds);
    }
    if (engine::Image* background = info.backgroundImage.Get()) {
        background->SetEnabled(true);
    }
    if (engine::Text* text = info.tutorialText.Get()) {
        guidance_scene::SetShown(text->gameObject(), false);
    }
    toolInfoClosed_.Reset();
    inventoryDialog_->Close();
    SendStep(kToolInfoClosedStep);
    ShowGatesObjective();
}

void InventoryGuidance::ShowGatesObjective() {
    IUIManager& ui = *UIManager();
    auto* upgrade = ui.GetDialog<ToolUpgradeDialog>();
    toolUpgradeWasOpen_ = upgrade != nullptr && upgrade->IsActive();
    if (toolUpgradeWasOpen_) {
        upgrade->Close();
    }
    auto* panel = ui.GetDialog<ObjectiveDialog>();
    panel->Open();
    panel->Show();
    (void)panel->UpdateObjective();
    // Hidden for the gates step, so that the panel is what is left to tap; Finish shows it again.
    guidance_scene::SetInventoryButtonShown(gameplayDialog_.Get(), false);
    Owner()->StartFade();
    // Stored before the panel is subscribed, so the action is in place when the first tap arrives.
    onObjectiveClickAddedAction_ = [this] { Finish(); };
    panelClick_ =
        engine::ScopedSubscription(panel->OnObjectiveClick, [this] { OnObjectiveClicked(); });
    Owner()->ShowFinger(panel->TutorialClickTransform());
    SendStep(kGatesShownStep);
}

void InventoryGuidance::OnObjectiveClicked() {
    Owner()->HideFinger();
    panelClick_.Reset();
    if (auto action = std::move(onObjectiveClickAddedAction_)) {
        onObjectiveClickAddedAction_ = nullptr;
        // Runs Finish, and with it EndGuidance, before step 20 is sent, so SendStep has to work on
        // a lesson that has already ended.
        action();
    }
    SendStep(kGatesTappedStep);
}

// The tool's dialog comes back only when the gates step took it away.
void InventoryGuidance::Finish() {
    guidance_scene::SetInventoryButtonShown(gameplayDialog_.Get(), true);
    if (auto* upgrade = UIManager()->GetDialog<ToolUpgradeDialog>(); toolUpgradeWasOpen_) {
        upgrade->Open();
    }
    guidance_scene::ShowResourceInfo(gameplayDialog_.Get(), kResourceInfoSeconds);
    guidance_scene::SetShown(mapButton.Get(), true);
    camp->SetCanBeOpened(true);
    EndGuidance();
}

// These callbacks capture this, so they are dropped before the base class tears down.
void InventoryGuidance::OnDestroy() {
    inventoryClick_.Reset();
    toolButtonClick_.Reset();
    toolInfoClosed_.Reset();
    panelClick_.Reset();
    Guidance::OnDestroy();
}

}  // namespace game
