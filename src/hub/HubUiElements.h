#pragma once

#include "engine/scene/Component.h"

namespace game {

// Hub UI elements that the UI factory creates free and touches no further.
class GarageObjectiveWidget final : public engine::Component {};
class RadioStationFloatingExpandingWidget final : public engine::Component {};
class MechanicFloatingExpandingWidget final : public engine::Component {};
class ScavengerFloatingInfoWidget final : public engine::Component {};
class CourierFloatingExpandingWidget final : public engine::Component {};
class ScientistFloatingExpandingWidget final : public engine::Component {};

}  // namespace game
