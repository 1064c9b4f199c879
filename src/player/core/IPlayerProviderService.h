#pragma once

namespace game {

class PlayerBehaviour;

// The player of the current scene.
class IPlayerProviderService {
public:
    virtual ~IPlayerProviderService() = default;
    // Null when the scene has no player.
    virtual PlayerBehaviour* GetPlayer() = 0;
};

}  // namespace game
