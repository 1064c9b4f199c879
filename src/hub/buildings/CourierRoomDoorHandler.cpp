/*
 * Chooses which clip a door plays from the objectives completed so far, and clears away the
 * zombies behind it. The door is refreshed on Awake and after each completed objective; on a
 * completion the zombie check follows and relies on the opened flag that the door pass may just
 * have set. Once that flag is true both passes return at once, so the open clip is started a
 * single time.
 */
#include "hub/buildings/CourierRoomDoorHandler.h"

#include "engine/di/Instantiator.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/scenes/ISceneService.h"
#include "hub/npcs/NpcCourierSequenceElement.h"
#include "objectives/IObjectiveSystem.h"

namespace game {

void CourierRoomDoorHandler::Describe(engine::Schema<CourierRoomDoorHandler>& s) {
    s.Field("idleClip", &CourierRoomDoorHandler::idleClip);
    s.Field("shakingClip", &CourierRoomDoorHandler::shakingClip);
    s.Field("openClip", &CourierRoomDoorHandler::openClip);
    s.Field("animation", &CourierRoomDoorHandler::animation);
    s.Field("doorZombies", &CourierRoomDoorHandler::doorZombies);
    s.Field("smokeVFX", &CourierRoomDoorHandler::smokeVFX);
    s.Field("doorStillObjectiveRequirement",
            &CourierRoomDoorHandler::doorStillObjectiveRequirement);
    s.Field("openDoorObjectiveRequirement", &CourierRoomDoorHandler::openDoorObjectiveRequirement);
    s.Field("hideEnemiesObjectiveRequirement",
            &CourierRoomDoorHandler::hideEnemiesObjectiveRequirement);
    s.Field("courierNpcSequence", &CourierRoomDoorHandler::courierNpcSequence);
}

void CourierRoomDoorHandler::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &CourierRoomDoorHandler::Construct);
}

void CourierRoomDoorHandler::Construct(IObjectiveSystem& objectiveSystem,
                                       ISceneService& sceneService,
                                       ICoroutineRunner& coroutineRunner) {
    objectiveSystem_ = &objectiveSystem;
    coroutineRunner_ = &coroutineRunner;
    listeners_.Clear();
    listeners_.Add(objectiveSystem.OnObjectiveCompleted(), [this](Objective&) {
        RefreshDoor();
        RefreshZombies();
    });
    listeners_.Add(sceneService.OnSceneChangeStarted(), [this] { listeners_.Clear(); });
}

// False until Construct has run, so a refresh before injection finds nothing done and falls back
// to the shaking clip.
bool CourierRoomDoorHandler::Done(const std::string& objective) const {
    return objectiveSystem_ != nullptr && objectiveSystem_->IsObjectiveCompleted(objective);
}

void CourierRoomDoorHandler::HideZombies() {
    if (engine::GameObject* zombies = doorZombies.Get()) {
        zombies->SetActive(false);
    }
}

void CourierRoomDoorHandler::RefreshDoor() {
    if (isOpened_) {
        return;
    }
    // Every refresh of a door not yet open holds the courier back; the release comes from the
    // delayed callback below.
    if (NpcCourierSequenceElement* courier = courierNpcSequence.Get()) {
        courier->SetCanProgressSequence(false);
    }
    // The open requirement is tested before the still one, so with both completed the door opens
    // instead of resting on the idle clip.
    isOpened_ = Done(openDoorObjectiveRequirement);
    const engine::ClipTransition* clip = &shakingClip;
    if (isOpened_) {
        clip = &openClip;
        HideZombies();
        const float length = openClip.clip.Empty() ? 0.0F : openClip.clip.Get()->length;
        // The callback captures this reference rather than the handler, and looks the courier up
        // again after the wait, as it may be gone by then.
        engine::Ref<NpcCourierSequenceElement> courier = courierNpcSequence;
        if (coroutineRunner_ != nullptr) {
            coroutineRunner_->Delay(length, [courier] {
                if (NpcCourierSequenceElement* element = courier.Get()) {
                    element->SetCanProgressSequence(true);
                }
            });
        }
    } else if (Done(doorStillObjectiveRequirement)) {
        HideZombies();
        clip = &idleClip;
    }
    if (engine::AnimationPlayer* player = animation.Get();
        player != nullptr && !clip->clip.Empty()) {
        player->Play(*clip);
    }
}

void CourierRoomDoorHandler::RefreshZombies() {
    // If one completion opens the door and also meets this requirement, RefreshDoor has already
    // hidden the zombies and no smoke is played.
    if (isOpened_ || !Done(hideEnemiesObjectiveRequirement)) {
        return;
    }
    HideZombies();
    if (engine::ParticleSystem* smoke = smokeVFX.Get()) {
        smoke->Play();
    }
}

}  // namespace game
