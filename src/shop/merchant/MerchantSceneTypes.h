#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// The merchant's screens, cells and character components, by the names scene files use.
void RegisterMerchantSceneTypes(engine::TypeRegistry& types = engine::TypeRegistry::Global());

}  // namespace game
