#include "player/gameplay/PlayerSpawnPoint.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/factories/IPlayerFactory.h"

namespace game {

void PlayerSpawnPoint::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &PlayerSpawnPoint::Construct);
}

void PlayerSpawnPoint::Construct(IPlayerFactory& playerFactory) {
    // A missing template is logged by the factory; the scene then runs without a player.
    if (PlayerBehaviour* player = playerFactory.CreatePlayer(transform())) {
        player->gameObject()->SetActive(false);
    }
}

}  // namespace game
