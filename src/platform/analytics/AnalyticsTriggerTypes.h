#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// The scene components that report introduction steps.
void RegisterAnalyticsTriggerTypes(engine::TypeRegistry& types = engine::TypeRegistry::Global());

}  // namespace game
