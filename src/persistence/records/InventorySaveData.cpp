/*
 * Registers the inventory record with the schema and supplies its single static type object, which
 * Type and RecordType both return.
 */
#include "persistence/records/InventorySaveData.h"

#include "foundation/contracts/persistence/SaveRecordTypeOf.h"

namespace game {

const SaveRecordType& InventorySaveData::Type() {
    static const SaveRecordTypeOf<InventorySaveData> type("InventorySaveData");
    return type;
}

// Several names, such as weapons and inventoryItems, also occur in GameSaveDataV2, but they belong
// to a separate record. A change to one list does not carry over to the other.
void InventorySaveData::Describe(engine::Schema<InventorySaveData>& s) {
    using R = InventorySaveData;
    s.Field("weapons", &R::weapons);
    s.Field("weaponUpgrades", &R::weaponUpgrades);
    s.Field("playerEquipmentData", &R::playerEquipmentData);
    s.Field("collectedResources", &R::collectedResources);
    s.Field("inventoryItems", &R::inventoryItems);
    s.Field("trinkets", &R::trinkets);
    s.Field("collectedUniqueItemsIds", &R::collectedUniqueItemsIds);
    s.Field("currentWeaponId", &R::currentWeaponId);
    s.Field("equippedSkinId", &R::equippedSkinId);
    s.Field("equippedArtifacts", &R::equippedArtifacts);
    s.Field("collectedArtifacts", &R::collectedArtifacts);
}

const SaveRecordType& InventorySaveData::RecordType() const {
    return Type();
}

}  // namespace game
