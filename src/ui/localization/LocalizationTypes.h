#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// Registers the localized-text components, the language menu and the confirmation dialog
// under their class names, so scenes and templates can name them. Safe to call more than once.
void RegisterLocalizationTypes(engine::TypeRegistry& types = engine::TypeRegistry::Global());

}  // namespace game
