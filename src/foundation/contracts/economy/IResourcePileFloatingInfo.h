#pragma once

namespace game {

class ResourcePile;

// The floating offer over a hub's resource pile, as the world dialog hands it to the pile: the
// dialog's layer cannot name the label, and the pile's cannot either.
class IResourcePileFloatingInfo {
public:
    virtual ~IResourcePileFloatingInfo() = default;
    // Attaches to the pile and shows its reward.
    virtual void Setup(ResourcePile& resourcePile) = 0;
    // Fades out and goes back to its pool.
    virtual void Detach() = 0;
};

}  // namespace game
