/*
 * Brings a popup to its finished look at injection time when the objective named by Id is already
 * completed, and otherwise leaves it alone. Everything happens once, in Construct, so an objective
 * completed later has no effect here.
 */
#include "objectives/cinematics/ObjectsActivatorStateHandler.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipPlayOnEnable.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "objectives/IObjectiveSystem.h"
#include "ui/popups/ModularPopupGameObjectsActivator.h"

namespace game {

void ObjectsActivatorStateHandler::Describe(engine::Schema<ObjectsActivatorStateHandler>& s) {
    s.Field("Id", &ObjectsActivatorStateHandler::Id);
    s.Field("soloAnimation", &ObjectsActivatorStateHandler::soloAnimation);
}

void ObjectsActivatorStateHandler::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ObjectsActivatorStateHandler::Construct);
}

void ObjectsActivatorStateHandler::Construct(IObjectiveSystem& objectives) {
    if (!objectives.IsObjectiveCompleted(Id)) {
        return;
    }
    if (auto* activator = GetComponent<ModularPopupGameObjectsActivator>()) {
        activator->Complete();
    } else {
        // A missing activator is logged but does not stop the animation step below.
        engine::log::Error("[ObjectsActivatorStateHandler] " + gameObject()->Name() +
                           " has no object activator to finish");
    }
    // The animation is optional: an unset reference or an object without a player is skipped
    // silently.
    const engine::ClipPlayOnEnable* animation = soloAnimation.Get();
    auto* player =
        animation != nullptr ? animation->GetComponent<engine::AnimationPlayer>() : nullptr;
    if (player != nullptr) {
        // Normalized time runs from 0 to 1 over the clip, so a 2 second clip jumps straight to
        // second 2.
        if (engine::AnimationState* state = player->Play(animation->clipTransition)) {
            state->SetNormalizedTime(1.0f);
        }
    }
}

}  // namespace game
