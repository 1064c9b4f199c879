#pragma once

#include "engine/schema/TypeRegistry.h"

namespace game {

// The hub registration in four units, so none instantiates every schema: the people and doors,
// the vehicles and garage, then the camp's tools and weapons.
void RegisterHubNpcTypes(engine::TypeRegistry& types);
void RegisterHubVehicleTypes(engine::TypeRegistry& types);
void RegisterHubToolTypes(engine::TypeRegistry& types);

}  // namespace game
