#include "player/factories/PlayerFactory.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/utils/Constants.h"
#include "player/behaviour/PlayerBehaviour.h"

namespace game {

PlayerBehaviour* PlayerFactory::CreatePlayer() {
    const std::string_view path = Constants::Prefabs::Characters::Player;
    const std::shared_ptr<const engine::Template> prefab = resources_.LoadTemplate(path);
    if (prefab == nullptr) {
        engine::log::Error("[PlayerFactory] No player template at " + std::string(path));
        return nullptr;
    }
    return assets_.Instantiate<PlayerBehaviour>(*prefab, engine::Vector3::zero);
}

}  // namespace game
