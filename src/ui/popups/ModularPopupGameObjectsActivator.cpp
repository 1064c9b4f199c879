/*
 * Applies the start state of a set of scene objects at injection and the clicked state on the
 * primary click. ClickAction is the single path to the clicked state: the button, Complete() and a
 * checkpoint found already completed at injection all run it. The click subscription ends when a
 * scene change starts.
 */
#include "ui/popups/ModularPopupGameObjectsActivator.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/objectives/ICheckpoint.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/SceneObjectHelpers.h"
#include "ui/core/Button.h"

namespace game {

void ModularPopupGameObjectsActivator::Describe(
    engine::Schema<ModularPopupGameObjectsActivator>& s) {
    s.Field("gameObjectsToDisableOnGameStart",
            &ModularPopupGameObjectsActivator::gameObjectsToDisableOnGameStart);
    s.Field("gameObjectsToEnableOnClick",
            &ModularPopupGameObjectsActivator::gameObjectsToEnableOnClick);
    s.Field("gameObjectsToDisableOnClick",
            &ModularPopupGameObjectsActivator::gameObjectsToDisableOnClick);
}

void ModularPopupGameObjectsActivator::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &ModularPopupGameObjectsActivator::Construct);
}

void ModularPopupGameObjectsActivator::Construct(ISceneService& sceneService) {
    checkpoint_ = gameObject()->GetComponent<ICheckpoint>();
    // The start state goes first, so the replay below can override it: an object listed both here
    // and in gameObjectsToEnableOnClick ends active after a completed checkpoint.
    Extensions::SetAllActive(gameObjectsToDisableOnGameStart, false);
    if (Button* button = PrimaryButton("ModularPopupGameObjectsActivator")) {
        click_ = engine::ScopedSubscription(button->OnClick, [this] { ClickAction(); });
        sceneChangeStarted_ =
            engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] {
                click_.Reset();
                sceneChangeStarted_.Reset();
            });
    }
    // This stands outside the button branch, so the clicked state is restored even when the popup
    // has no primary button.
    if (ICheckpoint* checkpoint = checkpoint_.Get();
        checkpoint != nullptr && checkpoint->IsCompleted()) {
        ClickAction();
    }
}

// Disabling runs after enabling, so an object in both click lists ends inactive. The checkpoint is
// completed at most once, while onComplete_ is raised on every run, the replay at injection
// included.
void ModularPopupGameObjectsActivator::ClickAction() {
    Extensions::SetAllActive(gameObjectsToEnableOnClick, true);
    Extensions::SetAllActive(gameObjectsToDisableOnClick, false);
    if (ICheckpoint* checkpoint = checkpoint_.Get();
        checkpoint != nullptr && !checkpoint->IsCompleted()) {
        checkpoint->Complete();
    }
    onComplete_.Raise();
}

}  // namespace game
