#include "items/ItemsTypes.h"

#include "items/EnhancerDialog.h"
#include "items/PendingItemsServices.h"
#include "items/artifacts/ArtifactsOwner.h"
#include "items/equipment/EquipmentPreview.h"
#include "items/inventory/InventoryButton.h"
#include "items/inventory/InventoryDialog.h"

namespace game {

void RegisterItemsTypes(engine::TypeRegistry& types) {
    types.Register<ArtifactsOwner>("ArtifactsOwner");
    types.Register<EnhancerDialog>("EnhancerDialog");
    types.Register<EquipmentPreview>("EquipmentPreview");
    types.Register<pending::BackpackAnimation>("BackpackAnimation");
    types.Register<InventoryButton>("InventoryButton");
    types.Register<InventoryDialog>("InventoryDialog");
}

}  // namespace game
