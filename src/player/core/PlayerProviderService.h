#pragma once

#include "engine/di/Declarations.h"
#include "player/core/IPlayerProviderService.h"

namespace game {

// Hands out the current scene's player.
class PlayerProviderService final : public IPlayerProviderService {
public:
    using Contracts = engine::Contracts<IPlayerProviderService>;

    PlayerBehaviour* GetPlayer() override;
};

}  // namespace game
