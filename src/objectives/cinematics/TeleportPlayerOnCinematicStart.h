#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class Transform;
}

namespace game {

class Cinematic;
class ICinematicsService;

// While enabled, the start of its cinematic puts the player at its target, with the camera
// snapped after it.
class TeleportPlayerOnCinematicStart : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<engine::Transform> targetPosition;
    engine::Ref<Cinematic> cinematic;

    static void Describe(engine::Schema<TeleportPlayerOnCinematicStart>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ICinematicsService& cinematics);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCinematicStart(Cinematic& started);

    ICinematicsService* cinematics_ = nullptr;
    engine::ScopedSubscription started_;
};

}  // namespace game
