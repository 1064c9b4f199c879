/*
 * Turns an opened chest into loot: it chooses what to throw and has the items factory create each
 * drop one unit above the chest. The drop methods are coroutines that work on their own copy of
 * the struct and wait for the factory before going on, so a caller can start several and let them
 * run side by side. The perk booster roll is apart from its drop: the caller rolls first and then
 * asks for a count.
 */
#include "expeditions/chests/ChestDrops.h"

#include <cmath>
#include <vector>

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/tasks/Waits.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/items/IItemsFactory.h"
#include "foundation/logging/Log.h"
#include "foundation/utils/Helper.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerEquipment.h"
#include "player/core/IPlayerCoreFacade.h"

namespace game {
namespace {

constexpr float kDropInterval = 0.03F;
constexpr const char* kGemsKey = "currency_gems";
constexpr const char* kPerkBoosterKey = "PerkBooster";
const engine::Vector3 kAboveChest{0.0F, 1.0F, 0.0F};

// Null for an empty list, which callers have to check. The integer range is taken to leave out its
// upper end: 4 entries give indexes 0 to 3.
template <typename T>
const T* PickUniform(const std::vector<const T*>& from) {
    return from.empty() ? nullptr
                        : from[static_cast<std::size_t>(
                              engine::Random::Range(0, static_cast<int>(from.size())))];
}

// The two random factors are drawn anew on each call, so pieces scatter. A forward of (0, 0, 1)
// with draws of 1.2 and -2 gives (2, 10, 1.2).
engine::Vector3 DropForce(engine::Vector3 forward) {
    const engine::Vector3 left{-1.0F, 0.0F, 0.0F};
    return forward * engine::Random::Range(0.5F, 1.5F) + engine::Vector3{0.0F, 10.0F, 0.0F} +
           left * engine::Random::Range(-3.0F, 3.0F);
}

// Draws a fallback from all equipment first, then tries to better it with a type the player lacks.
// With two lacking types each has a one in two chance, however many pieces the database holds of
// either. Null comes back only when both picks find nothing.
const EquipmentConfig* PickEquipment(const DatabaseConfig& database, IPlayerCoreFacade& player) {
    std::vector<const EquipmentConfig*> all;
    for (const auto& equipment : database.equipment) {
        if (equipment.Get() != nullptr) {
            all.push_back(equipment.Get());
        }
    }
    const EquipmentConfig* picked = PickUniform(all);
    PlayerBehaviour* behaviour = player.PlayerProvider().GetPlayer();
    const PlayerEquipment* worn =
        behaviour != nullptr ? behaviour->GetPlugin<PlayerEquipment>() : nullptr;
    // Without a player, or without the equipment plugin on it, there is nothing to compare with,
    // so the plain pick stands.
    if (worn == nullptr) {
        return picked;
    }
    const std::vector<ItemType> lacking = worn->GetPriorityEquipmentTypeToDrop();
    if (lacking.empty()) {
        return picked;
    }
    const ItemType type = lacking[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(lacking.size())))];
    const EquipmentConfig* preferred = PickUniform(database.FindEquipmentsOfType(type));
    // The database may hold nothing of the lacking type; the fallback then keeps the drop from
    // being lost.
    return preferred != nullptr ? preferred : picked;
}

}  // namespace

engine::Task<void> ChestDrops::DropEquipment(int count) const {
    const ChestDrops self = *this;  // the caller's copy may go before the drops end
    const float chance =
        self.playerCore->Stats().GetStat(PlayerStatTypeId::ExtraEquipmentFromChest);
    Log::Bonus("Extra equipment drop chance " + std::to_string(chance));
    // Rolled once per call, not per piece: a count of 1 becomes 2 at most, and a count of 0 can
    // still give one piece.
    if (Helper::RollChance(chance)) {
        ++count;
    }
    const auto database = self.configs->Database();
    if (database == nullptr) {
        co_return;
    }
    for (int i = 0; i < count; ++i) {
        // Picked inside the loop, so a change in what the player wears between two drops counts
        // for the next one.
        const EquipmentConfig* equipment = PickEquipment(*database, *self.playerCore);
        if (equipment == nullptr) {
            engine::log::Error("[" + self.source + "] no equipment to drop; the drop is skipped");
            co_return;
        }
        co_await self.itemsFactory->CreateEquipmentLootDrop(self.position + kAboveChest, *equipment,
                                                            self.source, DropForce(self.forward));
        co_await engine::Delay(kDropInterval);
    }
}

engine::Task<void> ChestDrops::DropScrap(int count) const {
    // The copy has to come before the first co_await: WorldChest calls this on a local that is
    // gone once its function returns.
    const ChestDrops self = *this;
    for (int i = 0; i < count; ++i) {
        // Asked for again before each piece, so the preferred material may change in the middle of
        // a run.
        const MaterialResourceConfig* material = self.inventory->GetPreferredMaterial();
        if (material == nullptr) {
            engine::log::Error("[" + self.source + "] no preferred scrap; the drop is skipped");
            co_return;
        }
        co_await self.itemsFactory->CreateEquipmentLootDrop(
            self.position + kAboveChest, *material, self.source, 1, DropForce(self.forward));
        co_await engine::Delay(kDropInterval);
    }
}

engine::Task<void> ChestDrops::DropGems(int amount) const {
    if (amount < 1) {
        co_return;
    }
    const ChestDrops self = *this;
    ResourceLootDropRequest request;
    request.position = self.position + kAboveChest;
    request.resourceKey = kGemsKey;
    request.source = self.source;
    request.dropForce = DropForce(self.forward);
    request.amount = amount;
    request.flyDuration = 0.5F;
    request.pickupAfterTime = -1.0F;
    request.shadow = false;
    co_await self.itemsFactory->CreateResourceLootDrop(request);
    co_await engine::Delay(kDropInterval);
}

engine::Task<void> ChestDrops::DropPerkBoosters(int count) const {
    const ChestDrops self = *this;
    const auto database = self.configs->Database();
    const ResourceBaseConfig* booster =
        database != nullptr ? database->FindResourceConfig(kPerkBoosterKey) : nullptr;
    // The loop dereferences booster, so a missing one must end the call here. A count of 0 passes
    // without an error, as the loop then does not run.
    if (count > 0 && booster == nullptr) {
        engine::log::Error("[" + self.source + "] no \"PerkBooster\" resource; nothing dropped");
        co_return;
    }
    for (int i = 0; i < count; ++i) {
        co_await self.itemsFactory->CreateEquipmentLootDrop(
            self.position + kAboveChest, *booster, self.source, 1, DropForce(self.forward));
    }
}

float ChestDrops::PerkBoosterChance() const {
    const float itemFind = playerCore->Stats().GetTotalItemFind();
    // The fraction is cut off, so 37.9 counts as 37. NaN and infinity become 0 first, because
    // converting them to int is undefined in C++.
    const int truncated = std::isfinite(itemFind) ? static_cast<int>(itemFind) : 0;
    // The table's value is a percentage: 25 becomes 0.25.
    return configs->RemoteGameConfig().bonusBalance.GetPerkDropChance(truncated) / 100.0F;
}

int ChestDrops::RollPerkBoosterAmount() const {
    return Helper::RollChance(PerkBoosterChance()) ? 1 : 0;
}

}  // namespace game
