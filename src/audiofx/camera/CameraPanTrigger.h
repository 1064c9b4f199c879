#pragma once

#include "config/records/CameraFollowTargetConfig.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/RoutineRunner.h"

namespace game {

class ICinematicsService;

// Pans the game camera once to a point of interest, a frame after the player (layer 8)
// first walks in; several enters in one frame make one pan.
class CameraPanTrigger : public engine::Component,
                         public engine::ITriggerHandler,
                         public engine::IInjectable {
public:
    static constexpr int kPlayerLayer = 8;

    engine::Ref<engine::Transform> followTarget;
    engine::AssetRef<CameraFollowTargetConfig> config;
    // Raised right after the pan starts.
    engine::Event<> OnTriggered;

    static void Describe(engine::Schema<CameraPanTrigger>& s);

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(ICinematicsService& cinematicsService);

    bool PanHappened() const { return panHappened_; }

    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Pan();

    engine::RoutineHandle panRoutine_;
    ICinematicsService* cinematicsService_ = nullptr;
    bool panHappened_ = false;
};

}  // namespace game
