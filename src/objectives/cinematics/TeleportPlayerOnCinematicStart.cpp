/*
 * Moves the player when one chosen cinematic begins. The subscription to the service's start event
 * lasts as long as the component is enabled, and the handler compares the started cinematic with
 * the configured one before it places the player. Injection and enabling may come in either order,
 * so both lead to the same subscription.
 */
#include "objectives/cinematics/TeleportPlayerOnCinematicStart.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "objectives/cinematics/Cinematic.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "player/behaviour/PlayerBehaviour.h"

namespace game {

void TeleportPlayerOnCinematicStart::Describe(engine::Schema<TeleportPlayerOnCinematicStart>& s) {
    s.Field("targetPosition", &TeleportPlayerOnCinematicStart::targetPosition);
    s.Field("cinematic", &TeleportPlayerOnCinematicStart::cinematic);
}

void TeleportPlayerOnCinematicStart::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &TeleportPlayerOnCinematicStart::Construct);
}

void TeleportPlayerOnCinematicStart::Construct(ICinematicsService& cinematics) {
    cinematics_ = &cinematics;
    // When enabling came first, OnEnable found no service and subscribed to nothing, so it is run
    // again here.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void TeleportPlayerOnCinematicStart::OnEnable() {
    if (cinematics_ != nullptr) {
        started_ = engine::ScopedSubscription(cinematics_->OnCinematicStart(),
                                              [this](Cinematic& c) { OnCinematicStart(c); });
    }
}

void TeleportPlayerOnCinematicStart::OnDisable() {
    started_.Reset();
}

void TeleportPlayerOnCinematicStart::OnCinematicStart(Cinematic& started) {
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    const engine::Transform* target = targetPosition.Get();
    // The event reports other cinematics too, so the match is by object identity.
    if (&started != cinematic.Get() || player == nullptr || target == nullptr) {
        return;
    }
    player->PlaceAt(*target);
}

}  // namespace game
