#pragma once

#include "foundation/binding/Placeholders.h"

// The pools and factories services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// Scene services.
struct ItemWidgetUiPool final : Placeholder<ItemWidgetUiPool> {};
struct CellViewPool final : Placeholder<CellViewPool> {};

}  // namespace game::pending
