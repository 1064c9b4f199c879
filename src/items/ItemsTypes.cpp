#include "items/ItemsTypes.h"

#include "items/artifacts/ArtifactsOwner.h"

namespace game {

void RegisterItemsTypes(engine::TypeRegistry& types) {
    types.Register<ArtifactsOwner>("ArtifactsOwner");
}

}  // namespace game
