#pragma once

namespace game {

// How damaged a placed resource starts when nothing is saved for it.
enum class ResourceDamageLevel { Healthy = 0, MediumDamage = 1, MajorDamage = 2 };

}  // namespace game
