#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "foundation/utils/SceneInstance.h"

namespace game {

// The scene player's combat flag as readers outside the player see it (the camera's back-off,
// the HUD, advertisements). The player's combat plugin implements it and registers itself
// while its player lives; a destroyed one reads as absent.
class IPlayerCombatState {
public:
    virtual ~IPlayerCombatState() = default;

    // The current scene player's combat state, or nullptr while no player exists.
    static IPlayerCombatState* Current() { return SceneInstance<IPlayerCombatState>::Get(); }

    virtual bool InCombat() const = 0;
    // Whether a combat weapon is worn (boxes that need a gun ask it).
    virtual bool WearsCombatWeapon() const = 0;
    // The implementing component calls SceneInstance<IPlayerCombatState>::Set on awake and
    // Clear on destroy.
};

// Where the current scene player stands, for readers below the player; the origin while none
// exists.
inline engine::Vector3 CurrentPlayerPosition() {
    const auto* player = dynamic_cast<const engine::Component*>(IPlayerCombatState::Current());
    return player != nullptr ? player->transform()->Position() : engine::Vector3::zero;
}

}  // namespace game
