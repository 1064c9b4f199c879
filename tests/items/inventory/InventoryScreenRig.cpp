/*
 * Records what the missing-materials dialog was given and hands a rig's members to a dependency
 * container. Tests build the rig, call Bind on their container, and then read the public members
 * to see what the injected screens did.
 */
#include "tests/items/inventory/InventoryScreenRig.h"

#include "foundation/contracts/config/ITimeService.h"
#include "persistence/records/ItemRecords.h"
#include "player/core/IPlayerCalculatorFacade.h"
#include "player/core/IPlayerCoreFacade.h"

namespace inventory_test {

// Keeps the equipment's id as text, so an entry stays readable after the piece is gone, while the
// two slots stay plain pointers. The sprite is ignored.
void RecordingMaterials::Setup(int currentCoins, int requiredCoins,
                               std::shared_ptr<const engine::Sprite>, int currentScrap,
                               int requiredScrap, const Equipment& equipment,
                               EquipmentSlot* equipmentSlot, InventoryGridSlot* inventorySlot) {
    shown.push_back({currentCoins, requiredCoins, currentScrap, requiredScrap, equipment.UniqueId(),
                     equipmentSlot, inventorySlot});
}

InventoryScreenRig::InventoryScreenRig() = default;
InventoryScreenRig::~InventoryScreenRig() = default;

// The bound instances are members of this rig or of its crafting rig, so the rig must outlive
// every screen that the container injects.
void InventoryScreenRig::Bind(engine::DiContainer& container) {
    container.Bind<IConfigsService>().FromInstance(crafting.configs.service);
    container.Bind<ISaveDataService>().FromInstance(crafting.saves);
    container.Bind<IEquipmentUpgrade>().FromInstance(crafting.upgrade);
    container.Bind<IInventory>().FromInstance(crafting.inventory);
    container.Bind<IEquipmentRefundFacade>().FromInstance(crafting.refunds);
    container.Bind<IHarvestToolUpgrade>().FromInstance(crafting.tool);
    container.Bind<ITimeService>().FromInstance(time);
    container.Bind<IPlayerCalculatorFacade>().FromInstance(calculator);
    container.Bind<IPlayerCoreFacade>().FromInstance(core);
    container.Bind<IWorldObjectsService>().FromInstance(world);
    container.Bind<MapTypeProvider>().FromInstance(mapType);
    container.Bind<InventoryScreenDialogs>().FromInstance(screens);
}

}  // namespace inventory_test
