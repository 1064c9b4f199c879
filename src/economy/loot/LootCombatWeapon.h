#pragma once

#include "economy/loot/LootPickable.h"
#include "engine/schema/References.h"

namespace game {

class CombatWeaponConfig;
class ICheckpointService;
class IEquipmentFactory;
class IInventory;
class IPlayerCoreFacade;
class IWorldObjectsSaveService;

// A combat weapon lying in a scene: taken once, it becomes a new piece in the inventory, worn
// at once, and stays gone on later loads unless `forceSpawn` shows it again.
class LootCombatWeapon final : public LootPickable {
public:
    static constexpr const char* kFirstWeaponCheckpoint = "FIRST_WEAPON_PICKED_UP";

    engine::AssetRef<CombatWeaponConfig> weaponConfig;
    bool forceSpawn = false;

    static void Describe(engine::Schema<LootCombatWeapon>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IInventory& inventoryService, IWorldObjectsSaveService& worldObjectsSaveService,
                   IEquipmentFactory& equipmentFactory, ICheckpointService& checkpointService,
                   ISounds& sounds, IPlayerCoreFacade& playerCore);

    void OnEnable() override { HideIfTaken(); }

protected:
    void OnInit() override;
    void PickupEvent() override;

private:
    void HideIfTaken();
    void GrantWeapon(const CombatWeaponConfig& config);

    IInventory* inventoryService_ = nullptr;
    IWorldObjectsSaveService* worldObjectsSaveService_ = nullptr;
    IEquipmentFactory* equipmentFactory_ = nullptr;
    ICheckpointService* checkpointService_ = nullptr;
    ISounds* sounds_ = nullptr;
    IPlayerCoreFacade* playerCore_ = nullptr;
};

}  // namespace game
