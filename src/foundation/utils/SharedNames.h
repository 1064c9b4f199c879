/*
 * Compile-time text constants, grouped in structs that serve only as scopes; the full prefab paths
 * repeat the folder held in PATH, so a folder change must touch both.
 */
#pragma once

#include <string_view>

namespace game {

// Checkpoint names.
struct Checkpoints {
    static constexpr std::string_view FIRST_BOSS_OPEN = "FIRST_BOSS_OPEN";
};

struct AssetsEffectAreas {
    static constexpr std::string_view PATH = "Prefabs/Areas/";
    static constexpr std::string_view SMASHER_DAMAGE_AREA = "Prefabs/Areas/Area_Smash";
};

struct AssetsProjectiles {
    static constexpr std::string_view PATH = "Prefabs/Projectiles/";
    static constexpr std::string_view PROJECTILE_SPITTER = "Prefabs/Projectiles/Throwable_Spit";
};

}  // namespace game
