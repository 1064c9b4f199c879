#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// Registers the audio and effects components and records under their class names, so scenes,
// templates and the catalog can name them. Safe to call more than once.
void RegisterAudioFxTypes(engine::TypeRegistry& types = engine::TypeRegistry::Global());

}  // namespace game
