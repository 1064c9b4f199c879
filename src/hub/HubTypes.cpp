#include "hub/HubTypes.h"

#include "hub/NpcMachinistAnimations.h"
#include "hub/camp/CampHubScene.h"
#include "hub/garage/VehicleVisuals.h"

namespace game {

void RegisterHubTypes(engine::TypeRegistry& types) {
    types.Register<CampHubScene>("CampHubScene");
    types.Register<NpcMachinistAnimations>("NpcMachinistAnimations");
    types.Register<VehicleVisuals>("VehicleVisuals");
    types.Register<VehicleVisualsChanger>("VehicleVisualsChanger");
}

}  // namespace game
