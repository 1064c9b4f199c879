/*
 * Places weapons and harvest tool upgrades, touches them with a player collider and checks the
 * inventory, worn equipment, checkpoints and save lists. Placements share the id placed-1, so
 * within a test `saves` carries a pickup over to the next placement as a reload would. Whether an
 * object shows is settled by the time Place returns, so tests set the tool level and saved lists
 * first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/records/CombatWeaponConfig.h"
#include "economy/loot/LootCombatWeapon.h"
#include "economy/loot/LootHarvestTool.h"
#include "engine/core/Log.h"
#include "foundation/scenes/Scene.h"
#include "tests/economy/loot/LootFixture.h"

namespace game::loot_test {
namespace {

constexpr const char* kPistol = "80b66b6c-018a-4360-8d91-4834701c8ed4";

// Weapons and tool upgrades placed in a scene, initialised when it is ready.
class PlacedPickups : public LootFixture {
protected:
    PlacedPickups() {
        sounds.events.weaponPickup = "weaponPickup";
        // The scene is initialised before a pickup exists, and Place makes no Init call of its
        // own.
        world.CreateGameObject("Scene")->AddComponent<Scene>()->Init();
    }
    template <typename T>
    T& Place(const std::function<void(T&)>& set) {
        // `set` runs inside MakeLoot's callback, before injection and waking, so the pickup wakes
        // with its config or target level filled in.
        T& loot = MakeLoot<T>([&](engine::GameObject& object, T& made) {
            object.SetName("Placed");
            made.Id = "placed-1";
            set(made);
        });
        return loot;
    }
    LootCombatWeapon& Weapon(bool forceSpawn, const char* configId = kPistol) {
        return Place<LootCombatWeapon>([&](LootCombatWeapon& weapon) {
            weapon.forceSpawn = forceSpawn;
            // A null id leaves weaponConfig unset, which is the case of a weapon placed without
            // configuration.
            if (configId != nullptr) {
                weapon.weaponConfig =
                    engine::AssetRef<CombatWeaponConfig>("Pistol", Config(configId));
            }
        });
    }
    std::shared_ptr<const CombatWeaponConfig> Config(const std::string& id) {
        for (const auto& config : configs.service.WeaponEquipmentConfigs()) {
            if (config->Id == id) {
                // Gives null too when the id belongs to a piece that is not a combat weapon.
                return std::dynamic_pointer_cast<const CombatWeaponConfig>(config);
            }
        }
        return nullptr;
    }
    LootHarvestTool& Tool(int targetLevel) {
        return Place<LootHarvestTool>(
            [&](LootHarvestTool& made) { made.targetLevel = targetLevel; });
    }
};

TEST_F(PlacedPickups, ATakenWeaponIsAddedWornAndCheckpointedAndGoneOnReloadUnlessForced) {
    LootCombatWeapon& weapon = Weapon(false);
    ASSERT_TRUE(weapon.gameObject()->ActiveSelf());
    weapon.OnTriggerEnter(Player());
    ASSERT_EQ(inventory.items.size(), 1u);
    EXPECT_EQ(inventory.items[0].configId, kPistol);
    EXPECT_EQ(inventory.items[0].upgradeLevel, 1);
    EXPECT_EQ(inventory.sources, std::vector<std::string>{"world"});
    // Comparing unique ids shows that the worn piece is the very one added, not another of the
    // same configuration.
    EXPECT_EQ(core.equipment.worn, std::vector<std::string>{inventory.items[0].UniqueId()});
    EXPECT_TRUE(checkpoints.completed.contains("FIRST_WEAPON_PICKED_UP"));
    EXPECT_EQ(saves.destroyed, std::vector<std::string>{"placed-1"});

    EXPECT_FALSE(Weapon(false).gameObject()->ActiveSelf()) << "taken before";
    // Same id, still listed as destroyed: forceSpawn overrides that, and touching the weapon
    // grants again.
    LootCombatWeapon& forced = Weapon(true);
    ASSERT_TRUE(forced.gameObject()->ActiveSelf());
    forced.OnTriggerEnter(Player());
    EXPECT_EQ(inventory.items.size(), 2u) << "another piece";
}

TEST_F(PlacedPickups, AWeaponWithoutConfigurationGrantsNothingLoggedByName) {
    engine::LogCapture log;
    LootCombatWeapon& weapon = Weapon(false, nullptr);
    weapon.OnTriggerEnter(Player());
    EXPECT_TRUE(inventory.items.empty());
    EXPECT_TRUE(checkpoints.completed.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LootCombatWeapon Placed"));
}

TEST_F(PlacedPickups, AToolUpgradeShowsUpToItsLevelSetsItAndStaysCollected) {
    struct Case {
        int toolLevel;
        bool collected;
        bool shown;
    };
    // The target is level 3. Levels 2 and 3 show it, 4 is past it, and level 1 is below it, so
    // there the collected id is what hides it.
    for (const Case& c : {Case{3, false, true}, Case{2, false, true}, Case{4, false, false},
                          Case{1, true, false}}) {
        SCOPED_TRACE(c.toolLevel);
        tool.level = c.toolLevel;
        saves.collected.clear();
        if (c.collected) {
            saves.collected.push_back("placed-1");
        }
        EXPECT_EQ(Tool(3).gameObject()->ActiveSelf(), c.shown);
    }
    // Level 3 equals the target, the highest level at which the cases above show the upgrade.
    tool.level = 3;
    saves.collected.clear();
    LootHarvestTool& upgrade = Tool(3);
    upgrade.OnTriggerEnter(Player());
    EXPECT_EQ(tool.level, 3);
    EXPECT_EQ(saves.collected, std::vector<std::string>{"placed-1"});
    EXPECT_FALSE(Tool(3).gameObject()->ActiveSelf()) << "collected";
}

}  // namespace
}  // namespace game::loot_test
