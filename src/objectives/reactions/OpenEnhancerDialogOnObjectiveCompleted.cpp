/*
 * Reacts to the completion of one objective by fetching the enhancer dialog from the UI manager,
 * opening it and, if asked, turning it to the charms page. A completed block objective suppresses
 * this.
 */
#include "objectives/reactions/OpenEnhancerDialogOnObjectiveCompleted.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "items/enhancer/EnhancerDialog.h"
#include "objectives/Objective.h"

namespace game {

void OpenEnhancerDialogOnObjectiveCompleted::Describe(
    engine::Schema<OpenEnhancerDialogOnObjectiveCompleted>& s) {
    using C = OpenEnhancerDialogOnObjectiveCompleted;
    s.Field("blockObjectiveId", &C::blockObjectiveId);
    s.Field("objectiveId", &C::objectiveId);
    s.Field("openCharmPage", &C::openCharmPage);
}

void OpenEnhancerDialogOnObjectiveCompleted::InjectFrom(engine::IInstantiator& instantiator) {
    // The UI manager comes first because the base injection subscribes to completions, and the
    // handler uses the manager without a null check.
    instantiator.InjectMethod(*this, &OpenEnhancerDialogOnObjectiveCompleted::ConstructUi);
    ObjectiveReaction::InjectFrom(instantiator);
}

void OpenEnhancerDialogOnObjectiveCompleted::ConstructUi(IUIManager& uiManager) {
    uiManager_ = &uiManager;
}

void OpenEnhancerDialogOnObjectiveCompleted::OnObjectiveCompleted(Objective& objective) {
    if (objective.Id() != objectiveId || Completed(blockObjectiveId)) {
        return;
    }
    // A scene without this dialog is logged with the object's name and otherwise left alone.
    auto* dialog = uiManager_->GetDialog<EnhancerDialog>();
    if (dialog == nullptr) {
        engine::log::Error("[OpenEnhancerDialogOnObjectiveCompleted] " + gameObject()->Name() +
                           ": the scene has no EnhancerDialog to open");
        return;
    }
    uiManager_->OpenDialog(*dialog);
    // The page is chosen only after the dialog has been opened.
    if (openCharmPage) {
        dialog->OpenCharmsPage();
    }
}

}  // namespace game
