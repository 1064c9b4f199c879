#pragma once

namespace game {

// The player's equipped skin.
class IPlayerSkinService {
public:
    virtual ~IPlayerSkinService() = default;
    // Chooses the rig strategy from the equipped skin.
    virtual void Initialize() = 0;
};

}  // namespace game
