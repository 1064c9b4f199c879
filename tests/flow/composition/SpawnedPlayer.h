#pragma once

#include "engine/math/Vector3.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "player/behaviour/PlayerBehaviour.h"

namespace game::session_test {

// The scene's player as its spawn point made it, moved to `at` by the spawner as a builder
// would; null when the scene has none.
template <typename Container>
PlayerBehaviour* SpawnedPlayerAt(Container& project, const engine::Vector3& at) {
    if (PlayerBehaviour::Instance() == nullptr) {
        return nullptr;
    }
    project.template Resolve<IPlayerGameplayFacade>().Spawner().SpawnAt(at);
    return PlayerBehaviour::Instance();
}

}  // namespace game::session_test
