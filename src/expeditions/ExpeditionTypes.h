#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// The expedition components that templates place.
void RegisterExpeditionTypes(engine::TypeRegistry& types = engine::TypeRegistry::Global());

}  // namespace game
