#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "hub/garage/GarageObjectiveWidget.h"
#include "hub/garage/MechanicFloatingExpandingWidget.h"

namespace game {

// Hub UI elements that the UI factory creates free and touches no further.
class RadioStationFloatingExpandingWidget final : public engine::Component {};
class ScavengerFloatingInfoWidget final : public engine::Component {};
class CourierFloatingExpandingWidget final : public engine::Component {};
class ScientistFloatingExpandingWidget final : public engine::Component {};

}  // namespace game
