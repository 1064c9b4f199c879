/*
 * Declares a door component whose two ways of opening, by click and from a saved checkpoint, meet
 * in one private method.
 */
#pragma once

#include <vector>

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class Button;
class ICheckpointService;
class ModularPopupBridge;

// The plumbing room's door, opened from its world popup and remembered by a checkpoint: a
// later load shows it open at once.
class PlumbingDoorAnimation : public engine::Component, public engine::IInjectable {
public:
    // Read in Awake and written on the click; both must use the same key for the door to be found
    // open later.
    static constexpr const char* kOpenedCheckpoint = "PLUMBING_ROOM_DOOR_OPENED";

    engine::Ref<ModularPopupBridge> modularPopupBridge;
    engine::ClipTransition doorOpeningClipTransition;
    std::vector<engine::Ref<engine::GameObject>> objectsToDisable;
    // May be assigned directly, but Awake overwrites it when modularPopupBridge is set.
    engine::Ref<Button> popupButton;

    static void Describe(engine::Schema<PlumbingDoorAnimation>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ICheckpointService& checkpointService);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override { click_.Reset(); }

private:
    // With snap true the clip is put at its end at once; with false it plays through from the
    // click.
    void OpenDoor(bool snap);

    ICheckpointService* checkpointService_ = nullptr;
    engine::Ref<engine::AnimationPlayer> animationPlayer_;
    // Replaced at each enable, so a click is handled once however often the component is enabled.
    engine::ScopedSubscription click_;
};

}  // namespace game
