/*
 * Reads at injection whether the objective is already completed, then completes it on the primary
 * click if it was not. The click subscription lasts until a scene change starts and does not
 * depend on the component being enabled.
 */
#include "ui/popups/ModularPopupObjectiveCompletion.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/objectives/ISceneObjectives.h"
#include "foundation/scenes/ISceneService.h"
#include "ui/core/Button.h"

namespace game {

void ModularPopupObjectiveCompletion::Describe(engine::Schema<ModularPopupObjectiveCompletion>& s) {
    s.Field("objectiveId", &ModularPopupObjectiveCompletion::objectiveId);
}

void ModularPopupObjectiveCompletion::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &ModularPopupObjectiveCompletion::Construct);
}

void ModularPopupObjectiveCompletion::Construct(ISceneService& sceneService,
                                                ISceneObjectives& objectiveSystem) {
    objectiveSystem_ = &objectiveSystem;
    // Fixed for this load: a completion during play does not stop a second click.
    completed_ = objectiveSystem.IsObjectiveCompleted(objectiveId);
    Button* button = PrimaryButton("ModularPopupObjectiveCompletion");
    // Without a button there is no click to end, so the scene change subscription is not made
    // either.
    if (button == nullptr) {
        return;
    }
    click_ = engine::ScopedSubscription(button->OnClick, [this] {
        if (!completed_ && objectiveSystem_ != nullptr) {
            objectiveSystem_->CompleteSceneObjectives(objectiveId);
        }
    });
    sceneChangeStarted_ = engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] {
        // Dropping the click as the change starts keeps a late click from completing objectives
        // while the scene is being replaced.
        click_.Reset();
        sceneChangeStarted_.Reset();
    });
}

}  // namespace game
