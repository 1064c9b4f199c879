#pragma once

#include <cstdint>

namespace game {

// The seed of a level's map from zone value, level index and attempts: each value as unsigned
// 32-bit in plain decimal digits, joined in that order and read back as one number. A value of
// 10,000,000 or more, or a joined number above the unsigned 32-bit range, gives 0, so saved
// seeds keep their meaning whatever the machine's locale.
std::uint32_t ExpeditionSeedFor(int zone, int levelIndex, int attemptsCount);

}  // namespace game
