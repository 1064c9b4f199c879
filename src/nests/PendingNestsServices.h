#pragma once

#include "foundation/binding/Placeholders.h"

// The zombie nests services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

struct OpenGetMoreGasMasksCommand final : Placeholder<OpenGetMoreGasMasksCommand> {};

}  // namespace game::pending
