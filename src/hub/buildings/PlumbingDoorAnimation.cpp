/*
 * Opens a door by clip, either at once for a checkpoint already completed or in full when the
 * popup's button is clicked. Awake settles the button and the saved state, OnEnable then listens
 * for the click, and both routes share OpenDoor.
 */
#include "hub/buildings/PlumbingDoorAnimation.h"

#include "engine/animation/AnimationState.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "hub/buildings/BuildingClips.h"
#include "ui/core/Button.h"
#include "ui/popups/ModularPopupBridge.h"

namespace game {

void PlumbingDoorAnimation::Describe(engine::Schema<PlumbingDoorAnimation>& s) {
    s.Field("modularPopupBridge", &PlumbingDoorAnimation::modularPopupBridge);
    s.Field("doorOpeningClipTransition", &PlumbingDoorAnimation::doorOpeningClipTransition);
    s.Field("objectsToDisable", &PlumbingDoorAnimation::objectsToDisable);
    s.Field("popupButton", &PlumbingDoorAnimation::popupButton);
}

void PlumbingDoorAnimation::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &PlumbingDoorAnimation::Construct);
}

void PlumbingDoorAnimation::Construct(ICheckpointService& checkpointService) {
    checkpointService_ = &checkpointService;
}

void PlumbingDoorAnimation::Awake() {
    animationPlayer_ = GetComponent<engine::AnimationPlayer>();
    // A bridge's primary button replaces whatever was assigned to the field; without a bridge the
    // assigned button stays. OnEnable depends on this being settled first.
    if (const ModularPopupBridge* bridge = modularPopupBridge.Get()) {
        popupButton = bridge->GetPrimaryButton();
    }
    // The service must be injected before Awake for a saved door to be shown open.
    if (checkpointService_ != nullptr &&
        checkpointService_->IsCheckpointCompleted(kOpenedCheckpoint)) {
        OpenDoor(true);
    }
}

void PlumbingDoorAnimation::OnEnable() {
    click_.Reset();
    if (Button* button = popupButton.Get()) {
        click_ = engine::ScopedSubscription(button->OnClick, [this] {
            OpenDoor(false);
            // Without the service the door still opens, but nothing is recorded for the next load.
            if (checkpointService_ != nullptr) {
                checkpointService_->CompleteCheckpoint(kOpenedCheckpoint);
            }
        });
    }
}

void PlumbingDoorAnimation::OpenDoor(bool snap) {
    // Done before the player and clip are looked at, so these objects vanish even if there is no
    // animation to play.
    SetObjectsActive(objectsToDisable, false);
    engine::AnimationPlayer* player = animationPlayer_.Get();
    engine::AnimationState* state = player != nullptr && !doorOpeningClipTransition.clip.Empty()
                                        ? player->Play(doorOpeningClipTransition)
                                        : nullptr;
    // Normalized time runs from 0 to 1, so 1 jumps to the clip's end and shows the open pose
    // without the movement.
    if (state != nullptr && snap) {
        state->SetNormalizedTime(1.0F);
    }
}

}  // namespace game
