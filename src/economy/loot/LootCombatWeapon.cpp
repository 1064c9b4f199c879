/*
 * Runs a weapon lying in the world that can be taken once: on start it hides if its Id is already
 * saved as taken, and otherwise shows the configured icon. A pickup saves the Id, then creates the
 * weapon, adds it to the inventory, equips it and completes a checkpoint. The saved Id links the
 * two halves, so a pickup without an Id is not remembered.
 */
#include "economy/loot/LootCombatWeapon.h"

#include "config/balance/QualityGrade.h"
#include "config/records/CombatWeaponConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/items/IEquipmentFactory.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "persistence/records/ItemRecords.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerEquipmentService.h"
#include "world/services/IWorldObjectsSaveService.h"

namespace game {
namespace {

constexpr int kFirstUpgradeLevel = 1;

}  // namespace

void LootCombatWeapon::Describe(engine::Schema<LootCombatWeapon>& s) {
    s.Base<LootPickable>();
    s.Field("weaponConfig", &LootCombatWeapon::weaponConfig);
    s.Field("forceSpawn", &LootCombatWeapon::forceSpawn);
}

void LootCombatWeapon::InjectFrom(engine::IInstantiator& instantiator) {
    LootPickable::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &LootCombatWeapon::Construct);
}

void LootCombatWeapon::Construct(IInventory& inventoryService,
                                 IWorldObjectsSaveService& worldObjectsSaveService,
                                 IEquipmentFactory& equipmentFactory,
                                 ICheckpointService& checkpointService, ISounds& sounds,
                                 IPlayerCoreFacade& playerCore) {
    inventoryService_ = &inventoryService;
    worldObjectsSaveService_ = &worldObjectsSaveService;
    equipmentFactory_ = &equipmentFactory;
    checkpointService_ = &checkpointService;
    sounds_ = &sounds;
    playerCore_ = &playerCore;
    // Comes last because OnInit reads the save service stored above.
    InitWhenSceneReady();
}

void LootCombatWeapon::OnInit() {
    HideIfTaken();
    // Without a config the icon is left as it is, and the rotation is still set.
    if (const CombatWeaponConfig* config = weaponConfig.Get(); config != nullptr) {
        ShowSprite(config->icon);
    }
    SetSpriteRotation();
}

void LootCombatWeapon::HideIfTaken() {
    // forceSpawn keeps the weapon visible even when its Id is saved as taken. An empty Id cannot
    // be looked up, so such a weapon stays visible too.
    if (!Id.empty() && !forceSpawn && worldObjectsSaveService_ != nullptr &&
        worldObjectsSaveService_->IsDestroyedResource(Id)) {
        gameObject()->SetActive(false);
    }
}

void LootCombatWeapon::PickupEvent() {
    if (worldObjectsSaveService_ != nullptr && !Id.empty()) {
        worldObjectsSaveService_->AddToDestroyedResources(Id);
    }
    const CombatWeaponConfig* config = weaponConfig.Get();
    if (config == nullptr || equipmentFactory_ == nullptr) {
        engine::log::Error("LootCombatWeapon " + gameObject()->Name() +
                           " has no weapon configuration; it grants nothing");
        return;
    }
    GrantWeapon(*config);
}

// All the effects depend on the factory making the weapon: when it returns none, nothing is added,
// equipped or completed, and no sound plays.
void LootCombatWeapon::GrantWeapon(const CombatWeaponConfig& config) {
    std::optional<Equipment> weapon =
        equipmentFactory_->CreateEquipment(config.Id, QualityGrade{}, kFirstUpgradeLevel, {});
    if (!weapon) {
        return;  // the factory logged the unknown id
    }
    inventoryService_->AddItem(*weapon, "world");
    // The same created piece goes to the inventory and to the equipment, so both calls get one
    // item and not two separately made ones.
    playerCore_->Equipment().Equip(*weapon);
    // The checkpoint is the same whichever weapon is configured, so any granted weapon completes
    // it.
    checkpointService_->CompleteCheckpoint(kFirstWeaponCheckpoint);
    sounds_->PlayAt(sounds_->Events().weaponPickup, transform()->Position());
}

}  // namespace game
