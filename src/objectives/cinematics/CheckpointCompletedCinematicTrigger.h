#pragma once

#include <string>

#include "engine/di/Injectable.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class Cinematic;
class ICheckpointService;
class ICinematicsService;
class ICoroutineRunner;
class UIManagerProvider;

// Plays its cinematic once, the first time the player walks into its trigger volume, unless
// its checkpoint is done. The checkpoint is saved before the cinematic starts, so one cut
// short by quitting is not shown again.
class CheckpointCompletedCinematicTrigger : public engine::Component,
                                            public engine::ITriggerHandler,
                                            public engine::IInjectable {
public:
    std::string checkpointId;
    engine::Ref<Cinematic> cinematic;
    float cinematicStartDelay = 0.0f;  // real seconds between the entry and the start

    static void Describe(engine::Schema<CheckpointCompletedCinematicTrigger>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ICinematicsService& cinematics, ICheckpointService& checkpoints,
                   ICoroutineRunner& coroutineRunner, UIManagerProvider& ui);

    bool TriggerEntered() const { return triggerEntered_; }
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void StartCinematic();

    ICinematicsService* cinematics_ = nullptr;
    ICheckpointService* checkpoints_ = nullptr;
    ICoroutineRunner* coroutineRunner_ = nullptr;
    UIManagerProvider* ui_ = nullptr;
    bool triggerEntered_ = false;
};

}  // namespace game
