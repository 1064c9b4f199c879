#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// The limited offers' dialogs and the offer triggers, by the names scene files use.
void RegisterOfferSceneTypes(engine::TypeRegistry& types = engine::TypeRegistry::Global());

}  // namespace game
