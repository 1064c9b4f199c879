#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// The objectives registration in three units, so none instantiates every schema: the kinds of
// objective, then the cinematics and the scene's reactions to objectives.
void RegisterObjectiveKindTypes(engine::TypeRegistry& types);
void RegisterObjectiveSceneTypes(engine::TypeRegistry& types);
// The first play's lessons and gems.
void RegisterGuidanceTypes(engine::TypeRegistry& types);

}  // namespace game
