#pragma once

#include <optional>

namespace game {

class IDamageable;
class IPlayerHarvestTool;

// What a blast deals to one target. Anything but a resource takes the blast's damage. A
// resource is skipped unless the blast may break resources, the player's tool could harvest it
// and it can be hit now; then it takes twice the tool's damage, whatever the blast's own.
namespace BlastResourceRule {

inline constexpr float kToolDamageFactor = 2.0F;

// nullopt: the blast leaves the target alone.
std::optional<int> DamageFor(const IDamageable& target, int blastDamage, bool canDamageResources,
                             const IPlayerHarvestTool* tool);

}  // namespace BlastResourceRule
}  // namespace game
