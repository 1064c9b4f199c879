/*
 * Loads the player's template from the built-in resources and has the asset service make a copy of
 * it at the origin, giving back null if either step yields nothing.
 */
#include "player/factories/PlayerFactory.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/utils/Constants.h"
#include "player/behaviour/PlayerBehaviour.h"

namespace game {

PlayerBehaviour* PlayerFactory::CreatePlayer(engine::Transform* sceneOf) {
    const std::string_view path = Constants::Prefabs::Characters::Player;
    // The shared pointer keeps the template alive while Instantiate copies from it.
    const std::shared_ptr<const engine::Template> prefab = resources_.LoadTemplate(path);
    if (prefab == nullptr) {
        engine::log::Error("[PlayerFactory] No player template at " + std::string(path));
        return nullptr;
    }
    PlayerBehaviour* player =
        assets_.Instantiate<PlayerBehaviour>(*prefab, engine::Vector3::zero, sceneOf);
    // Made under it to land in its scene, then a root there.
    if (player != nullptr && sceneOf != nullptr) {
        player->transform()->SetParent(nullptr);
    }
    // May still be null here, when the template loaded but no player came of it, so callers must
    // check.
    return player;
}

}  // namespace game
