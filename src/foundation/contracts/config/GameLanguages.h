#pragma once

#include "foundation/contracts/platform/VantrelLanguages.h"

namespace game {

// The game's languages; the numbers are the engine's system-language numbers and the SDK's,
// so a value passes to the SDK unchanged.
using GameLanguages = VantrelLanguages;

}  // namespace game
