#include "persistence/records/ItemRecords.h"

namespace game {

void Equipment::Describe(engine::Schema<Equipment>& s) {
    s.Field("ID", &Equipment::ID);
    s.Field("configId", &Equipment::configId);
    s.Field("quality", &Equipment::quality);
    s.Field("isNew", &Equipment::isNew);
    s.Field("upgradeLevel", &Equipment::upgradeLevel);
}

void PlayerEquipmentData::Describe(engine::Schema<PlayerEquipmentData>& s) {
    s.Field("equippedCombatWeaponItem", &PlayerEquipmentData::equippedCombatWeaponItem);
    s.Field("equippedShirtItem", &PlayerEquipmentData::equippedShirtItem);
    s.Field("equippedPantsItem", &PlayerEquipmentData::equippedPantsItem);
    s.Field("equippedGlovesItem", &PlayerEquipmentData::equippedGlovesItem);
    s.Field("equippedBootsItem", &PlayerEquipmentData::equippedBootsItem);
    s.Field("equippedUltimateItem", &PlayerEquipmentData::equippedUltimateItem);
}

void WeaponSaveData::Describe(engine::Schema<WeaponSaveData>& s) {
    s.Field("id", &WeaponSaveData::id);
    s.Field("level", &WeaponSaveData::level);
}

void CharmData::Describe(engine::Schema<CharmData>& s) {
    s.Field("level", &CharmData::level);
}

void TrinketData::Describe(engine::Schema<TrinketData>& s) {
    s.Field("type", &TrinketData::type);
    s.Field("rarity", &TrinketData::rarity);
    s.Field("charms", &TrinketData::charms);
}

void EquippedArtifactsData::Describe(engine::Schema<EquippedArtifactsData>& s) {
    s.Field("OwnerId", &EquippedArtifactsData::OwnerId);
    s.Field("Artifacts", &EquippedArtifactsData::Artifacts);
}

void CollectedArtifactsData::Describe(engine::Schema<CollectedArtifactsData>& s) {
    s.Field("OwnerId", &CollectedArtifactsData::OwnerId);
    s.Field("Artifacts", &CollectedArtifactsData::Artifacts);
}

}  // namespace game
