#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// The spawn point, the spawner components and the waves, for scene files.
void RegisterSpawnerTypes(engine::TypeRegistry& types);

}  // namespace game
