#pragma once

#include "engine/schema/Schema.h"
#include "foundation/binding/Placeholders.h"

// The expeditions services of the project composition not built yet, as do-nothing
// stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// Scene services.
struct CustomProgressService final : Placeholder<CustomProgressService> {};
struct ExpeditionMapZoneWidgetPool final : Placeholder<ExpeditionMapZoneWidgetPool> {};
struct ExpeditionMapHubPool final : Placeholder<ExpeditionMapHubPool> {};

// The expedition scene's own services; the generator is a component of the scene.
struct ExpeditionLocationGenerator final : ComponentPlaceholder<ExpeditionLocationGenerator> {
    static void Describe(engine::Schema<ExpeditionLocationGenerator>&) {}
};
struct ExpeditionProgress final : Placeholder<ExpeditionProgress, WithInit> {};
struct ExpeditionBuilder final : Placeholder<ExpeditionBuilder, WithInit> {};
struct ExpeditionReferences final : Placeholder<ExpeditionReferences> {};
struct ExpeditionFinisher final : Placeholder<ExpeditionFinisher, WithInit, WithTick> {};
struct ExpeditionsFactory final : Placeholder<ExpeditionsFactory> {};
struct ExpeditionResourceHandleService final : Placeholder<ExpeditionResourceHandleService> {};
struct ExpeditionWorldObjectsSaveService final : Placeholder<ExpeditionWorldObjectsSaveService> {};

}  // namespace game::pending
