#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "hub/garage/GarageObjectiveWidget.h"

namespace game {

// Hub UI elements that the UI factory creates free and touches no further.
class RadioStationFloatingExpandingWidget final : public engine::Component {};
// Its interaction event is what the garage hears of it: raised each time the player talks to
// the mechanic, whose widget then opens the garage.
class MechanicFloatingExpandingWidget final : public engine::Component {
public:
    static engine::Event<>& OnInteract() {
        static engine::Event<> interacted;
        return interacted;
    }
};
class ScavengerFloatingInfoWidget final : public engine::Component {};
class CourierFloatingExpandingWidget final : public engine::Component {};
class ScientistFloatingExpandingWidget final : public engine::Component {};

}  // namespace game
