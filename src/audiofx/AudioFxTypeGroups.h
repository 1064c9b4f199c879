#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// The audio and effects registration in three units, so none instantiates every schema: the
// cameras, particles and indicators, then the effect players, tap animations and flights.
void RegisterAudioFxViewTypes(engine::TypeRegistry& types);
void RegisterAudioFxEffectTypes(engine::TypeRegistry& types);

}  // namespace game
