#include "hub/HubTypes.h"

#include "hub/NpcMachinistAnimations.h"
#include "hub/camp/CampHubScene.h"

namespace game {

void RegisterHubTypes(engine::TypeRegistry& types) {
    types.Register<CampHubScene>("CampHubScene");
    types.Register<NpcMachinistAnimations>("NpcMachinistAnimations");
}

}  // namespace game
