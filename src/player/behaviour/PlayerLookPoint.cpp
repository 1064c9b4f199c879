#include "player/behaviour/PlayerLookPoint.h"

#include "engine/di/Instantiator.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerHarvesting.h"
#include "ui/input/IInputService.h"

namespace game {

void PlayerLookPoint::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &PlayerLookPoint::Construct);
}

void PlayerLookPoint::Update() {
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    PlayerHarvesting* harvesting =
        player != nullptr ? player->GetPlugin<PlayerHarvesting>() : nullptr;
    if (harvesting == nullptr || input_ == nullptr) {
        return;
    }
    const engine::Transform& body = *player->transform();
    if (const Destructable* target = harvesting->CurrentTarget()) {
        transform()->SetPosition(target->transform()->Position());
    } else if (input_->InputExists()) {
        const engine::Vector2 stick = input_->InputDirection();
        transform()->SetPosition(body.Position() + engine::Vector3{stick.x, 0.0F, stick.y});
    } else {
        transform()->SetPosition(body.Position() + body.Forward());
    }
}

}  // namespace game
