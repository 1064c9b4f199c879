#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// The offers' dialogs, shop cards, HUD entries and triggers, by the names scene files use.
void RegisterOfferSceneTypes(engine::TypeRegistry& types = engine::TypeRegistry::Global());

}  // namespace game
