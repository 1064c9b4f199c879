/*
 * Implements equipment pieces, the six worn slots and the schema descriptions of item records.
 * Loading a piece ends with a repair step that brings quality and grade back into their
 * enumerations. Slots store item IDs, so equipping copies an ID, and finding the worn piece again
 * goes through an inventory. Choosing a slot by piece depends on its configuration, while checking
 * whether a piece is worn compares IDs alone.
 */
#include "persistence/records/ItemRecords.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "config/records/QualityNames.h"
#include "engine/core/Log.h"

namespace game {

namespace {

// A saved number outside its enumeration is clamped onto the ladder, so a damaged or newer
// save still loads as a piece the game can show and upgrade.
template <typename E>
void ClampSaved(E& value, E lowest, E highest, const Equipment& piece, const char* member) {
    // A value with a known name is kept as it is, so the rest runs just for unnamed numbers.
    if (EnumName(value)) {
        return;
    }
    // On a ladder from 0 to 3, a saved -2 becomes 0 and a saved 9 becomes 3. An unnamed number
    // between the ends would also become the highest.
    const E clamped = static_cast<int>(value) < static_cast<int>(lowest) ? lowest : highest;
    // Logged before the assignment, because the message needs the original value.
    engine::log::Error("Equipment " + piece.UniqueId() + ": saved " + member + " " +
                       EnumText(value) + " is outside its range; " + EnumText(clamped) +
                       " is used");
    value = clamped;
}

void ClampSavedQuality(Equipment& piece) {
    ClampSaved(piece.quality.quality, ItemQuality::Common, ItemQuality::R_Grade_Legendary, piece,
               "quality");
    ClampSaved(piece.quality.grade, Grade::GradeI, Grade::GradeIV, piece, "grade");
}

}  // namespace

// Throws for whatever count is passed, since a piece is a single item and not a stack.
void Equipment::SetCount(int) {
    throw std::logic_error("Cannot set count on equipment");
}

// Ignores ID and the new flag, so two separate pieces of the same make, level and quality match.
bool Equipment::SameStats(const Equipment& other) const {
    return configId == other.configId && Level() == other.Level() && quality == other.quality;
}

// The strict counterpart of SameStats: it compares identity, the new flag, the cached
// configuration and the token as well, and reads upgradeLevel directly instead of through Level().
bool Equipment::SameMembers(const Equipment& other) const {
    return ID == other.ID && configId == other.configId && quality == other.quality &&
           isNew == other.isNew && upgradeLevel == other.upgradeLevel &&
           cachedConfig == other.cachedConfig && Token == other.Token;
}

// Clears the list when there is no configuration, so a buffer reused by the caller does not keep
// the bonuses of an earlier piece.
void Equipment::GetBonuses(std::vector<BonusState>& result) const {
    if (cachedConfig) {
        cachedConfig->GetBonuses(quality.quality, result);
    } else {
        result.clear();
    }
}

EquipmentBonus Equipment::GetEquipmentBonus(ItemQuality itemQuality) const {
    return cachedConfig ? cachedConfig->GetEquipmentBonus(itemQuality) : EquipmentBonus::None;
}

// Refills a list owned by the piece and returns a reference to it. A later call, including one
// made through HasBonus, rewrites that same list, so copy it if the contents must last.
const std::vector<BonusState>& Equipment::BonusStates() const {
    GetBonuses(bonusStatesList);
    return bonusStatesList;
}

bool Equipment::HasBonus(EquipmentBonus bonus) const {
    const std::vector<BonusState>& states = BonusStates();
    return std::any_of(states.begin(), states.end(),
                       [bonus](const BonusState& state) { return state.bonus == bonus; });
}

// cachedConfig and Token are not registered, so reading a save does not restore them through this
// schema. The AfterRead hook repairs quality and grade once the fields have been read.
void Equipment::Describe(engine::Schema<Equipment>& s) {
    s.Field("ID", &Equipment::ID);
    s.Field("configId", &Equipment::configId);
    s.Field("quality", &Equipment::quality);
    s.Field("isNew", &Equipment::isNew);
    s.Field("upgradeLevel", &Equipment::upgradeLevel);
    s.AfterRead(&ClampSavedQuality);
}

// Asks an empty instance whether the type maps to a member, so the switch in Slot stays the one
// place that defines which types have slots.
bool PlayerEquipmentData::HasSlot(ItemType type) {
    static const PlayerEquipmentData empty;
    return empty.Slot(type) != nullptr;
}

// Returns null for types without a slot, ItemType::None included, and callers rely on that to
// ignore such items.
const NullableText* PlayerEquipmentData::Slot(ItemType type) const {
    switch (type) {
        case ItemType::Weapon:
            return &equippedCombatWeaponItem;
        case ItemType::Shirt:
            return &equippedShirtItem;
        case ItemType::Pants:
            return &equippedPantsItem;
        case ItemType::Gloves:
            return &equippedGlovesItem;
        case ItemType::Boots:
            return &equippedBootsItem;
        case ItemType::Ultimate:
            return &equippedUltimateItem;
        default:
            return nullptr;
    }
}

// Reuses the const lookup. Casting const away is valid here because this overload runs on a
// non-const object.
NullableText* PlayerEquipmentData::Slot(ItemType type) {
    return const_cast<NullableText*>(std::as_const(*this).Slot(type));
}

namespace {
ItemType TypeOf(const Equipment& equipment) {
    return equipment.Config() != nullptr ? equipment.Config()->GetType() : ItemType::None;
}
}  // namespace

// Overwrites whatever ID the slot held. A piece without a configuration has type None, finds no
// slot and changes nothing.
void PlayerEquipmentData::EquipItem(const Equipment& equipment) {
    if (NullableText* slot = Slot(TypeOf(equipment))) {
        *slot = equipment.ID;
    }
}

bool PlayerEquipmentData::UnEquipItem(const Equipment& equipment) {
    NullableText* slot = Slot(TypeOf(equipment));
    // The slot is tested before it is dereferenced, and a piece without an ID is refused so that
    // it cannot match an unset slot. If another piece occupies the slot, that one stays equipped.
    if (slot == nullptr || !equipment.ID || *slot != equipment.ID) {
        return false;
    }
    *slot = std::string();
    return true;
}

bool PlayerEquipmentData::IsItemEquipped(const Equipment* item) const {
    // UnEquipItem leaves an empty text in the slot, so without the empty test a piece with an
    // empty ID would count as worn.
    if (item == nullptr || !item->ID || item->ID->empty()) {
        return false;
    }
    // Checks the six slots directly instead of picking one by type, so it also works for a piece
    // whose configuration is missing. A new slot must be added to this list too.
    for (const NullableText* slot :
         {&equippedCombatWeaponItem, &equippedShirtItem, &equippedPantsItem, &equippedGlovesItem,
          &equippedBootsItem, &equippedUltimateItem}) {
        if (*slot == item->ID) {
            return true;
        }
    }
    return false;
}

std::pair<Equipment*, std::string> PlayerEquipmentData::GetEquipmentOfType(
    ItemType type, IInventory& inventory) const {
    const NullableText* slot = Slot(type);
    // An unset slot and one cleared to empty text are both treated as nothing worn.
    if (slot == nullptr || !*slot || (*slot)->empty()) {
        return {nullptr, std::string()};
    }
    Equipment* worn = inventory.FindItem(**slot);
    // An ID the inventory cannot find, or a piece without a configuration, gives the same empty
    // pair as a bare slot. A non-null pointer therefore comes with a configuration.
    if (worn == nullptr || worn->Config() == nullptr) {
        return {nullptr, std::string()};
    }
    return {worn, **slot};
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

// Charms are stored inside their trinket, in the form CharmData describes.
void TrinketData::Describe(engine::Schema<TrinketData>& s) {
    s.Field("type", &TrinketData::type);
    s.Field("rarity", &TrinketData::rarity);
    s.Field("charms", &TrinketData::charms);
}

void EquippedArtifactsData::Describe(engine::Schema<EquippedArtifactsData>& s) {
    s.Field("OwnerId", &EquippedArtifactsData::OwnerId);
    s.Field("Artifacts", &EquippedArtifactsData::Artifacts);
}

// Uses the same two field names as EquippedArtifactsData but is a type of its own, so a field
// added to one does not reach the other.
void CollectedArtifactsData::Describe(engine::Schema<CollectedArtifactsData>& s) {
    s.Field("OwnerId", &CollectedArtifactsData::OwnerId);
    s.Field("Artifacts", &CollectedArtifactsData::Artifacts);
}

}  // namespace game
