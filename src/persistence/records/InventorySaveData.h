/*
 * Declares the record of what the player owns and wears: weapons, equipment, resources, trinkets,
 * artifacts and the skin. Ownership and wearing are kept apart, with pieces in lists and worn ones
 * referred to by ID.
 */
#pragma once

#include <string>
#include <vector>

#include "config/balance/SkinTypeId.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/persistence/SaveData.h"
#include "foundation/contracts/persistence/SaveRecordType.h"
#include "persistence/records/HubActionRecords.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/NullableText.h"
#include "persistence/records/ResourceInfo.h"

namespace game {

class InventorySaveData final : public SaveData {
public:
    static const SaveRecordType& Type();
    const SaveRecordType& RecordType() const override;
    static void Describe(engine::Schema<InventorySaveData>& s);

    // The first entry is the harvest tool.
    std::vector<WeaponSaveData> weapons;
    std::vector<WeaponActionData> weaponUpgrades;
    // The slots hold item IDs, not pieces. GetEquipmentOfType turns an ID into a piece through an
    // IInventory and returns null when the lookup finds nothing.
    PlayerEquipmentData playerEquipmentData;
    std::vector<ResourceInfo> collectedResources;
    std::vector<Equipment> inventoryItems;
    std::vector<TrinketData> trinkets;
    std::vector<std::string> collectedUniqueItemsIds;
    NullableText currentWeaponId;
    SkinTypeId equippedSkinId = SkinTypeId::Default;
    std::vector<EquippedArtifactsData> equippedArtifacts;
    std::vector<CollectedArtifactsData> collectedArtifacts;
};

}  // namespace game
