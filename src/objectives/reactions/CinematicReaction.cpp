/*
 * Lets scene components react when a particular cinematic starts or ends. The base subscribes to
 * the service's events, filters them through Mine and calls a start or end hook, which the derived
 * reactions use to switch objects or the player. All subscriptions are dropped once a scene change
 * starts, so no hook runs after that.
 */
#include "objectives/reactions/CinematicReaction.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/schema/Schema.h"
#include "foundation/scenes/ISceneService.h"
#include "objectives/cinematics/Cinematic.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "player/behaviour/PlayerBehaviour.h"

namespace game {

void CinematicReaction::Describe(engine::Schema<CinematicReaction>& s) {
    s.Field("cinematic", &CinematicReaction::cinematic);
}

void CinematicReaction::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &CinematicReaction::Construct);
}

void CinematicReaction::Construct(ICinematicsService& cinematics, ISceneService& scenes) {
    started_ = engine::ScopedSubscription(cinematics.OnCinematicStart(), [this](Cinematic& c) {
        // The service announces cinematics through one shared event, so without this filter the
        // reaction would also answer to others.
        if (Mine(c)) {
            OnCinematicStart();
        }
    });
    ended_ = engine::ScopedSubscription(cinematics.OnCinematicEnd(), [this](Cinematic& c) {
        if (Mine(c)) {
            OnCinematicEnd();
        }
    });
    sceneChangeStarted_ = engine::ScopedSubscription(scenes.OnSceneChangeStarted(), [this] {
        // Assigning an empty subscription releases the old one. A cinematic that ends during the
        // scene change therefore no longer touches this component's objects.
        started_ = {};
        ended_ = {};
        sceneChangeStarted_ = {};
    });
}

void DisableObjectsWhileCinematicActive::Describe(
    engine::Schema<DisableObjectsWhileCinematicActive>& s) {
    // Describing the base first brings in the cinematic reference, which the filter depends on.
    s.Base<CinematicReaction>();
    s.Field("objectsToDisable", &DisableObjectsWhileCinematicActive::objectsToDisable);
}

void SwitchObjectsStateOnCinematicEnd::Describe(
    engine::Schema<SwitchObjectsStateOnCinematicEnd>& s) {
    s.Base<CinematicReaction>();
    s.Field("objectsToEnable", &SwitchObjectsStateOnCinematicEnd::objectsToEnable);
    s.Field("objectsToDisable", &SwitchObjectsStateOnCinematicEnd::objectsToDisable);
}

// Disabling comes second, so an object in both lists ends up inactive.
void SwitchObjectsStateOnCinematicEnd::OnCinematicEnd() {
    SetObjectsActive(objectsToEnable, true);
    SetObjectsActive(objectsToDisable, false);
}

void CinematicObjectsHandler::Describe(engine::Schema<CinematicObjectsHandler>& s) {
    s.Base<CinematicReaction>();
    s.Field("disabledObjectsDuringCinematic",
            &CinematicObjectsHandler::disabledObjectsDuringCinematic);
}

void DisablePlayerWhileCinematicActive::Describe(
    engine::Schema<DisablePlayerWhileCinematicActive>& s) {
    s.Base<CinematicReaction>();
}

void DisablePlayerWhileCinematicActive::OnCinematicStart() {
    // The player is looked up at each event instead of being stored, and a missing player is
    // skipped.
    if (PlayerBehaviour* player = PlayerBehaviour::Instance()) {
        player->gameObject()->SetActive(false);
    }
}

void DisablePlayerWhileCinematicActive::OnCinematicEnd() {
    if (PlayerBehaviour* player = PlayerBehaviour::Instance()) {
        // The object is activated before the idle animation is requested, so the animation starts
        // on an active player.
        player->gameObject()->SetActive(true);
        player->Movement().PlayIdleAnimation();
    }
}

}  // namespace game
