#pragma once

#include <string>

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class ICoroutineRunner;
class IObjectiveSystem;
class ISceneService;
class NpcCourierSequenceElement;

// The door of the courier's room moves one way with the story: shaking while zombies are
// behind it, still once they are gone, open for good once its objective is done, and only then,
// after the open clip, may the courier walk out.
class CourierRoomDoorHandler : public engine::Component, public engine::IInjectable {
public:
    engine::ClipTransition idleClip;
    engine::ClipTransition shakingClip;
    engine::ClipTransition openClip;
    engine::Ref<engine::AnimationPlayer> animation;
    engine::Ref<engine::GameObject> doorZombies;
    engine::Ref<engine::ParticleSystem> smokeVFX;
    std::string doorStillObjectiveRequirement;
    std::string openDoorObjectiveRequirement;
    std::string hideEnemiesObjectiveRequirement;
    engine::Ref<NpcCourierSequenceElement> courierNpcSequence;

    static void Describe(engine::Schema<CourierRoomDoorHandler>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IObjectiveSystem& objectiveSystem, ISceneService& sceneService,
                   ICoroutineRunner& coroutineRunner);

    bool IsOpened() const { return isOpened_; }

protected:
    void Awake() override { RefreshDoor(); }

private:
    bool Done(const std::string& objective) const;
    void RefreshDoor();
    void RefreshZombies();
    void HideZombies();

    IObjectiveSystem* objectiveSystem_ = nullptr;
    ICoroutineRunner* coroutineRunner_ = nullptr;
    bool isOpened_ = false;
    engine::SubscriptionBag listeners_;
};

}  // namespace game
