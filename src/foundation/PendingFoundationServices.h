#pragma once

#include "foundation/binding/Placeholders.h"

// The foundation services of the scene composition not built yet, as do-nothing stand-ins
// with the lifecycle capabilities of their rows.
namespace game::pending {

// Scene services.
struct GameplayFade final : Placeholder<GameplayFade, WithTick> {};

}  // namespace game::pending
