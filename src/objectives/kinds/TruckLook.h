#pragma once

namespace engine {
class Transform;
}

namespace game {

class IVehicleVisualsChanger;

// The transform of the truck's current look; null while the truck shows none (its look may be
// made some frames after the scene) or without a changer.
engine::Transform* CurrentTruckTransform(IVehicleVisualsChanger* changer);

}  // namespace game
