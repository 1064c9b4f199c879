#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "world/waypoints/IWaypointManager.h"

namespace game {

// The sprites a tracker's type shows and how far above or below the player it still shows.
struct WaypointLook {
    std::shared_ptr<const engine::Sprite> main;
    std::shared_ptr<const engine::Sprite> secondary;  // none: the secondary image hides
    float heightThreshold = 0.0F;
};

// The tracker's sprites, by the role they play in a look.
struct WaypointSprites {
    std::shared_ptr<const engine::Sprite> dotRed;
    std::shared_ptr<const engine::Sprite> dotOrange;
    std::shared_ptr<const engine::Sprite> bonusDrop;
    std::shared_ptr<const engine::Sprite> chest;
    std::shared_ptr<const engine::Sprite> enemy;
    std::shared_ptr<const engine::Sprite> zombieNestBarrel;
};

// An unknown type takes the `Simple` look, logged.
WaypointLook LookOf(WaypointType type, const WaypointSprites& sprites,
                    std::shared_ptr<const engine::Sprite> spriteOverride);

}  // namespace game
