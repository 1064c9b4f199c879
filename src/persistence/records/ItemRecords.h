#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/balance/EquipmentBonus.h"
#include "config/balance/QualityGrade.h"
#include "config/balance/TrinketsRarity.h"
#include "config/records/ArtifactConfig.h"
#include "config/records/EquipmentConfigs.h"
#include "config/records/IItem.h"
#include "config/records/TrinketConfig.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/items/IInventory.h"
#include "persistence/records/NullableText.h"

namespace game {

// One owned piece of equipment: an equipment kind at a quality grade and an upgrade level. The
// five saved members are its record; the configuration and the token are links made at
// creation and again at every load, never read from a save. Its identity is its ID.
struct Equipment : IItem {
    NullableText ID;
    NullableText configId;
    QualityGrade quality;
    bool isNew = false;
    // Read through Level: anything below 2 is level 1.
    int upgradeLevel = 0;
    std::shared_ptr<const EquipmentConfig> cachedConfig;
    std::shared_ptr<const TokenResourceConfig> Token;

    Equipment() = default;
    // The saved members, in their order.
    Equipment(std::string id, std::string config, QualityGrade grade, bool fresh, int level)
        : ID(std::move(id)),
          configId(std::move(config)),
          quality(grade),
          isNew(fresh),
          upgradeLevel(level) {}
    Equipment(const Equipment&) = default;
    Equipment& operator=(const Equipment&) = default;
    Equipment(Equipment&&) noexcept = default;
    Equipment& operator=(Equipment&&) noexcept = default;

    int Count() const override { return 1; }
    // Throws std::logic_error: a piece is always one.
    void SetCount(int count) override;
    int Level() const override { return upgradeLevel < 2 ? 1 : upgradeLevel; }
    std::string UniqueId() const override { return ID.value_or(std::string()); }
    bool IsNew() const override { return isNew; }
    QualityGrade Quality() const override { return quality; }
    void SetQuality(QualityGrade grade) override { quality = grade; }
    const IItemConfig* ItemConfig() const override { return cachedConfig.get(); }

    const EquipmentConfig* Config() const { return cachedConfig.get(); }
    int UpgradeLevel() const { return Level(); }
    void SetUpgradeLevel(int level) { upgradeLevel = level; }
    void SetConfig(std::shared_ptr<const EquipmentConfig> config) {
        cachedConfig = std::move(config);
    }
    void SetToken(std::shared_ptr<const TokenResourceConfig> token) { Token = std::move(token); }
    void SetViewed() { isNew = false; }

    // Same kind, level and quality grade: the inventory counts such pieces as identical.
    bool SameStats(const Equipment& other) const;
    // All five saved members and both links.
    bool SameMembers(const Equipment& other) const;
    // The bonus states of its configuration at its quality; none without a configuration.
    void GetBonuses(std::vector<BonusState>& result) const;
    EquipmentBonus GetEquipmentBonus(ItemQuality itemQuality) const;
    // Reuses the piece's own list, so asking allocates nothing after the first time.
    bool HasBonus(EquipmentBonus bonus) const;
    // The piece's own list, refilled.
    const std::vector<BonusState>& BonusStates() const;

    // By ID, whatever the levels or qualities.
    friend bool operator==(const Equipment& a, const Equipment& b) { return a.ID == b.ID; }

    static void Describe(engine::Schema<Equipment>& s);

private:
    mutable std::vector<BonusState> bonusStatesList;
};

// Ids of the equipped items, one per slot; absent or empty for an empty slot.
struct PlayerEquipmentData {
    NullableText equippedCombatWeaponItem;
    NullableText equippedShirtItem;
    NullableText equippedPantsItem;
    NullableText equippedGlovesItem;
    NullableText equippedBootsItem;
    NullableText equippedUltimateItem;

    // Weapon, shirt, pants, gloves, boots and ultimate have a slot; no other type does.
    static bool HasSlot(ItemType type);
    // Stores the item's ID in the slot of its configuration's type; other types change nothing.
    void EquipItem(const Equipment& equipment);
    // Empties the slot of the item's type when it holds this item's ID; false otherwise.
    bool UnEquipItem(const Equipment& equipment);
    bool IsItemEquipped(const Equipment* item) const;
    // The worn item of the type as the inventory holds it, with its id; (null, "") when the
    // slot is empty, its id names no held item or the item's kind is unknown.
    std::pair<Equipment*, std::string> GetEquipmentOfType(ItemType type,
                                                          IInventory& inventory) const;

    static void Describe(engine::Schema<PlayerEquipmentData>& s);

private:
    NullableText* Slot(ItemType type);
    const NullableText* Slot(ItemType type) const;
};

struct WeaponSaveData {
    NullableText id;
    int level = 0;

    static void Describe(engine::Schema<WeaponSaveData>& s);
};

struct CharmData {
    int level = 0;

    static void Describe(engine::Schema<CharmData>& s);
};

struct TrinketData {
    static constexpr int CHARM_SLOTS = 3;

    TrinketType type = TrinketType::Compass;
    TrinketsRarity rarity = TrinketsRarity::None;
    // Indexed by charm slot.
    std::vector<CharmData> charms = std::vector<CharmData>(CHARM_SLOTS);

    static void Describe(engine::Schema<TrinketData>& s);
};

// Artifacts of one owner, in the order they were equipped.
struct EquippedArtifactsData {
    NullableText OwnerId;
    std::vector<ArtifactTypeId> Artifacts;

    static void Describe(engine::Schema<EquippedArtifactsData>& s);
};

// Artifacts of one owner, in the order they were gained; repeats allowed.
struct CollectedArtifactsData {
    NullableText OwnerId;
    std::vector<ArtifactTypeId> Artifacts;

    static void Describe(engine::Schema<CollectedArtifactsData>& s);
};

}  // namespace game
