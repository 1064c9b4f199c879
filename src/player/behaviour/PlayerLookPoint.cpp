/*
 * Places a point in the world for the harvesting player to turn toward, choosing in a fixed order:
 * current target, walking direction, straight ahead. Update repeats the choice, and Follow can
 * also be called directly when the point must be current at once.
 */
#include "player/behaviour/PlayerLookPoint.h"

#include "engine/di/Instantiator.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerHarvesting.h"
#include "ui/input/IInputService.h"

namespace game {

void PlayerLookPoint::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &PlayerLookPoint::Construct);
}

void PlayerLookPoint::Follow() {
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    PlayerHarvesting* harvesting =
        player != nullptr ? player->GetPlugin<PlayerHarvesting>() : nullptr;
    // Until Construct has run or while there is no harvesting player, the point stays where it
    // was.
    if (harvesting == nullptr || input_ == nullptr) {
        return;
    }
    const engine::Transform& body = *player->transform();
    if (const Destructable* target = harvesting->CurrentTarget()) {
        transform()->SetPosition(target->transform()->Position());
    } else if (input_->InputExists()) {
        // Where the walk heads, which the camera turns; the bare stick would fight the walk
        // under any camera that does not look along +z.
        const engine::Vector3 heading =
            engine::Vector3::ProjectOnPlane(player->Movement().InputMotion(), engine::Vector3::up);
        // The raw stick serves only while the walk motion is still near zero.
        const engine::Vector2 stick = input_->InputDirection();
        transform()->SetPosition(body.Position() + (heading.SqrMagnitude() > 1e-6F
                                                        ? heading.Normalized()
                                                        : engine::Vector3{stick.x, 0.0F, stick.y}));
    } else {
        // One unit ahead of the body.
        transform()->SetPosition(body.Position() + body.Forward());
    }
}

}  // namespace game
