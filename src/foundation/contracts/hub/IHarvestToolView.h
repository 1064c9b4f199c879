#pragma once

namespace game {

class IHarvestToolHolder;

// The harvest tool's model on the player, as the player's plugins drive it.
class IHarvestToolView {
public:
    virtual ~IHarvestToolView() = default;
    // Follows the holder from now on and hangs the tool on the back.
    virtual void Init(IHarvestToolHolder& holder) = 0;
    // Back onto the player after a drop (respawn).
    virtual void ResetToPlayer() = 0;
    // Falls to the ground (death); holder moves wait for ResetToPlayer.
    virtual void Drop() = 0;
    // The inventory's figure: the current level's model at once, without the flash.
    virtual void UpdatePreviewVisuals() = 0;
};

}  // namespace game
