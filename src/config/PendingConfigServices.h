#pragma once

#include "foundation/binding/Placeholders.h"

// The configuration services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

struct CSVService final : Placeholder<CSVService> {};

}  // namespace game::pending
