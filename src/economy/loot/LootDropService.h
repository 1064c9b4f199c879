/*
 * Declares the coroutines that turn a kill into drops. The two overrides are the way in through
 * the contract and run whole sequences; the other public routines handle one pack, table entry or
 * kind of drop and can also be awaited alone. Resource drops pass through private layers that end
 * in MakeResourceDrop, while equipment, health and power-ups go straight to the items factory. The
 * collaborators are held by reference, so they and the service must outlive any task still
 * running.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/di/Declarations.h"
#include "foundation/contracts/economy/ILootDropService.h"
#include "foundation/contracts/player/PlayerStatTypeId.h"

namespace game {

class BonusBalance;
class IBossFacade;
class IConfigsService;
class IInventory;
class IItemsFactory;
class IPlayerCoreFacade;
class IZonesQueries;
class MapTypeProvider;
struct EquipmentPack;
struct ItemPack;
// A forward declaration is enough for a by-value parameter in a declaration, but code that calls
// or defines DropSpecificLoot needs the full type.
struct LootDropData;

// Decides what a kill drops, how much and in which order; the items factory makes each drop.
// It keeps no state: every drop routine lives in its own task, independent of the dead enemy.
// Every drop carries the source "combat". A failure inside a step ends that routine.
class LootDropService final : public ILootDropService {
public:
    static constexpr const char* kSource = "combat";
    static constexpr float kFlyDuration = 0.5F;
    // Despite the name it applies to whatever goes through DropResource, including dog tags and
    // resource packs.
    static constexpr float kCoinPickupDelay = 0.8F;
    // Negative, so it cannot be read as a length of time; DropSingle passes it in place of a
    // delay.
    static constexpr float kOwnPickupDelay = -1.0F;

    using Deps = engine::Deps<IConfigsService, MapTypeProvider, IInventory, IZonesQueries,
                              IBossFacade, IItemsFactory, IPlayerCoreFacade>;
    using Contracts = engine::Contracts<ILootDropService>;

    // The parameters stand in the same order as the types in Deps; keep the two lists in step when
    // adding a dependency.
    LootDropService(IConfigsService& configsService, MapTypeProvider& mapTypeProvider,
                    IInventory& inventory, IZonesQueries& zones, IBossFacade& bossFacade,
                    IItemsFactory& itemsFactory, IPlayerCoreFacade& playerCore)
        : configsService_(configsService),
          mapTypeProvider_(mapTypeProvider),
          inventory_(inventory),
          zones_(zones),
          bossFacade_(bossFacade),
          itemsFactory_(itemsFactory),
          playerCore_(playerCore) {}

    // The table is taken as a shared pointer by value, so it survives while the routine is
    // suspended even if the caller lets go of it. The interval is the pause in seconds after each
    // piece of equipment or scrap.
    engine::Task<void> DropLoot(std::shared_ptr<const LootTableConfig> table,
                                engine::Vector3 spawnPoint, float interval) override;
    engine::Task<void> DropBossLoot(EnemyType enemyType, int bossDifficulty,
                                    std::shared_ptr<const LootTableConfig> table,
                                    engine::Vector3 spawnPoint, float interval) override;

    // A resource or equipment pack; any other kind drops nothing.
    engine::Task<void> DropLoot(std::shared_ptr<const ItemPack> reward, engine::Vector3 spawnPoint,
                                float interval);
    engine::Task<void> DropLootTable(std::shared_ptr<const LootTableConfig> table,
                                     engine::Vector3 spawnPoint, float interval);
    // Takes the entry by value, so the routine does not depend on the caller's entry once it has
    // started.
    engine::Task<void> DropSpecificLoot(LootDropData data, engine::Vector3 position,
                                        float interval);
    // Amounts below 1 drop nothing.
    engine::Task<void> DropResource(std::string resourceKey, int amount, engine::Vector3 position);
    engine::Task<void> DropEquipment(std::shared_ptr<const EquipmentPack> pack,
                                     engine::Vector3 spawnPoint, float waitDuration);
    engine::Task<void> DropLevelBasedCoins(engine::Vector3 spawnPoint);
    engine::Task<void> DropBossLevelBasedCoins(engine::Vector3 spawnPoint);
    engine::Task<void> DropCurrencyLoot(engine::Vector3 spawnPoint);
    engine::Task<void> DropRandomScrap(int count, engine::Vector3 spawnPoint, float waitDuration);
    engine::Task<void> DropPreferredScrap(int count, engine::Vector3 spawnPoint,
                                          float waitDuration);
    engine::Task<void> DropRandomEquipment(int count, engine::Vector3 spawnPoint,
                                           float waitDuration);
    engine::Task<void> DropPerkBooster(engine::Vector3 spawnPoint);
    engine::Task<void> DropScrap(engine::Vector3 spawnPoint);
    engine::Task<void> DropHealth(engine::Vector3 spawnPoint);
    engine::Task<void> DropGems(engine::Vector3 spawnPoint);
    engine::Task<void> DropPowerUp(engine::Vector3 spawnPoint);

    // Rolls anew on each call, so call it once per kill and keep the result.
    int GetKillReward();
    // Adds the expedition bonus for the current level to the player's own item find, cut to a
    // whole number.
    int GetTotalItemFind(const BonusBalance& bonusBalance);
    static engine::Vector3 GetDropForce();

private:
    bool InExpedition() const;
    // Reads the stat at the moment of the call, so a change during a running sequence affects the
    // steps still to come.
    float Stat(PlayerStatTypeId stat) const;
    // The amount times (KillCoins + 1) when that stat is above 0, half to even.
    int WithKillCoins(int amount) const;
    engine::Task<void> DropCoins(int amount, engine::Vector3 spawnPoint);
    // A 1-unit resource drop with its own pickup delay and no shadow.
    engine::Task<void> DropSingle(std::string key, engine::Vector3 spawnPoint,
                                  std::optional<engine::Vector3> force);
    // An empty force leaves the throw to the factory and the drop itself.
    engine::Task<void> MakeResourceDrop(std::string key, int amount, engine::Vector3 position,
                                        float pickupDelay, bool shadow,
                                        std::optional<engine::Vector3> force);

    IConfigsService& configsService_;
    MapTypeProvider& mapTypeProvider_;
    IInventory& inventory_;
    IZonesQueries& zones_;
    IBossFacade& bossFacade_;
    IItemsFactory& itemsFactory_;
    IPlayerCoreFacade& playerCore_;
};

}  // namespace game
