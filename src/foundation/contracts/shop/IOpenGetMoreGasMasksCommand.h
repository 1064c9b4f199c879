#pragma once

namespace engine {
class RectTransform;
}

namespace game {

// Sends the player to more gas masks: "LIMIT_REACHED" at the anchor when the masks are at
// their limit, else the paid dialog for the missing ones.
class IOpenGetMoreGasMasksCommand {
public:
    virtual ~IOpenGetMoreGasMasksCommand() = default;
    // The anchor may be null (no place to show the limit text at).
    virtual void Open(const engine::RectTransform* anchor, int amountNeeded) = 0;
};

}  // namespace game
