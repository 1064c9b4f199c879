/*
 * Reaches the truck's transform by casting its current visuals to Component; a failed cast gives
 * null, as missing visuals do.
 */
#include "objectives/kinds/TruckLook.h"

#include "engine/scene/Component.h"
#include "foundation/contracts/hub/IVehicleVisualsChanger.h"

namespace game {

engine::Transform* CurrentTruckTransform(IVehicleVisualsChanger* changer) {
    auto* visuals =
        changer != nullptr ? dynamic_cast<engine::Component*>(changer->CurrentVisuals()) : nullptr;
    return visuals != nullptr ? visuals->transform() : nullptr;
}

}  // namespace game
