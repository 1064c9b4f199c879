#pragma once

#include "engine/schema/Schema.h"
#include "foundation/binding/Placeholders.h"

// The expeditions services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// Scene services.
struct ExpeditionMapZoneWidgetPool final : Placeholder<ExpeditionMapZoneWidgetPool> {};
struct ExpeditionMapHubPool final : Placeholder<ExpeditionMapHubPool> {};

// The expedition scene's own services.
struct ExpeditionFinisher final : Placeholder<ExpeditionFinisher, WithInit, WithTick> {};

}  // namespace game::pending
