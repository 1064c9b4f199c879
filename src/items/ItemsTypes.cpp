#include "items/ItemsTypes.h"

#include "items/PendingItemsServices.h"
#include "items/artifacts/ArtifactsOwner.h"

namespace game {

void RegisterItemsTypes(engine::TypeRegistry& types) {
    types.Register<ArtifactsOwner>("ArtifactsOwner");
    types.Register<pending::BackpackAnimation>("BackpackAnimation");
}

}  // namespace game
