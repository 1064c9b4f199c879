#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

class ICinematicsService;
class IPlayerGameplayFacade;

// A trigger volume that shifts and turns the game camera while the player stands in it. It
// re-applies itself every physics step, so of overlapping areas the one still holding the
// player wins back the camera a step after another one cleared it. The player is looked up
// at each step, so one made after the area counts too.
class CameraOffsetArea : public engine::Component,
                         public engine::ITriggerHandler,
                         public engine::IInjectable {
public:
    engine::Vector3 positionOffset;
    engine::Quaternion rotationOverride = engine::Quaternion::identity;

    static void Describe(engine::Schema<CameraOffsetArea>& s);

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(ICinematicsService& cinematicService, IPlayerGameplayFacade& playerGameplay);

    // The object is the current player's and a game camera exists.
    bool CanInteractWithObject(const engine::GameObject& gObject) const;
    void ToggleOverride(bool value);
    bool PlayerInZone() const { return playerInZone_; }

    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void OnPlayerRespawn();

    bool playerInZone_ = false;
    ICinematicsService* cinematicService_ = nullptr;
    engine::ScopedSubscription respawn_;
};

}  // namespace game
