/*
 * Maps a waypoint type to its dot, secondary icon and height limit, letting the caller's sprite
 * stand in for the icon only for some types.
 */
#include "world/waypoints/WaypointLook.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "world/waypoints/WaypointTracker.h"

namespace game {

WaypointLook LookOf(WaypointType type, const WaypointSprites& sprites,
                    std::shared_ptr<const engine::Sprite> spriteOverride) {
    const float near = WaypointTracker::kHeightThreshold;
    const auto orOverride = [&](const std::shared_ptr<const engine::Sprite>& fallback) {
        // Moves the override out of the parameter, so it may be used only once per call; each case
        // does so at most once.
        return spriteOverride != nullptr ? std::move(spriteOverride) : fallback;
    };
    switch (type) {
        case WaypointType::Enemy:
            return {sprites.dotRed, orOverride(sprites.enemy), near};
        case WaypointType::Chest:
            // The override is ignored here: chests keep their own icon.
            return {sprites.dotOrange, sprites.chest, near};
        case WaypointType::Item:
        case WaypointType::Npc:
            // These types have no icon of their own, so without an override the secondary stays
            // null.
            return {sprites.dotOrange, std::move(spriteOverride), near};
        case WaypointType::Bonus:
            return {sprites.dotRed, orOverride(sprites.bonusDrop), near};
        case WaypointType::ZombieNestBarrel:
            return {sprites.dotOrange, sprites.zombieNestBarrel,
                    WaypointTracker::kBarrelHeightThreshold};
        case WaypointType::Simple:
        case WaypointType::Objective:
            return {sprites.dotOrange, nullptr, near};
    }
    // Reached only by a number outside the enum, which saved scene data could hold.
    engine::log::Error("[WaypointTracker] unknown waypoint type " +
                       std::to_string(static_cast<int>(type)) + ", shown as Simple");
    return {sprites.dotOrange, nullptr, near};
}

}  // namespace game
