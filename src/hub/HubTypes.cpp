#include "hub/HubTypes.h"

#include "hub/camp/CampHubScene.h"

namespace game {

void RegisterHubTypes(engine::TypeRegistry& types) {
    types.Register<CampHubScene>("CampHubScene");
}

}  // namespace game
