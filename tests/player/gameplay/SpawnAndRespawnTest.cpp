/*
 * Follows the flag for being inside the main combat area through spawns and respawns. One table
 * runs over both routes: it seeds the flag, picks the map and zone, places the player, then reads
 * the flag on that map and again on an expedition. The last test has a core without a player,
 * where both calls must log an error and leave the events, the building visibility and the flag
 * alone.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "foundation/contracts/expeditions/ICurrentZone.h"
#include "player/gameplay/PlayerCombatService.h"
#include "player/gameplay/PlayerExpeditionService.h"
#include "player/gameplay/PlayerSpawnerService.h"
#include "tests/player/behaviour/PlayerRig.h"
#include "world/IBuildingVisibilityService.h"

namespace game::player_test {
namespace {

class ZoneAt final : public ICurrentZone {
public:
    ExpeditionZoneName CurrentZoneName() const override { return zone; }
    // Tests change this after the services are built, and the next spawn or respawn goes by the
    // new value.
    ExpeditionZoneName zone = ExpeditionZoneName::VacationDistrict;
};

// The two services over one player: a spawn reaches the flag through the spawner's event, a
// respawn through the combat service.
class CombatArea : public PlayerFixture {
protected:
    CombatArea() { core.player = &MakePlayer(); }

    // Declared ahead of the services because expedition is built from zone and spawner, and combat
    // from expedition. Destruction runs in the reverse order, so the services go first.
    ZoneAt zone;
    combat_test::AnnouncedSpawner spawner;
    PlayerExpeditionService expedition{mapType, spawner, zone};
    PlayerCombatService combat{core, expedition, spawner, zone, facade, enemies};
};

TEST_F(CombatArea, TheMuseumAndTheMallStartOutsideTheirCombatAreaOnEverySpawnAndRespawn) {
    const struct {
        const char* name;
        ExpeditionZoneName zone;
        MapType map;
        bool insideBefore;
        bool inside;    // right after the spawn or respawn
        bool flagKept;  // read once the map is an expedition again
    } cases[] = {
        {"Museum level", ExpeditionZoneName::Museum, MapType::Expedition, true, false, false},
        {"ShoppingMall level", ExpeditionZoneName::ShoppingMall, MapType::Expedition, true, false,
         false},
        {"VacationDistrict level", ExpeditionZoneName::VacationDistrict, MapType::Expedition, false,
         true, true},
        {"TrainCrash level", ExpeditionZoneName::TrainCrash, MapType::Expedition, false, true,
         true},
        {"hub after a VacationDistrict run inside", ExpeditionZoneName::VacationDistrict,
         MapType::CampHub, true, false, true},
        {"hub after a VacationDistrict run outside", ExpeditionZoneName::VacationDistrict,
         MapType::AirportHub, false, false, false},
        {"hub after a Museum run", ExpeditionZoneName::Museum, MapType::CampHub, true, false,
         false},
    };
    for (const bool respawn : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (respawn ? ", respawn" : ", spawn"));
            // The flag is seeded on an expedition map and the case's own map is set afterwards, so
            // a hub case starts from a flag left by a run.
            mapType.SetMapType(MapType::Expedition);
            if (c.insideBefore) {
                expedition.EnterMainCombatArea();
            } else {
                expedition.ExitMainCombatArea();
            }
            mapType.SetMapType(c.map);
            zone.zone = c.zone;

            if (respawn) {
                combat.RespawnPlayer();
            } else {
                spawner.SpawnAt(engine::Vector3::zero);
            }

            EXPECT_EQ(expedition.IsInsideMainCombatArea(), c.inside);
            // Back on an expedition the stored flag shows again. After a VacationDistrict run
            // inside, the camp read false above and this reads true, so a hub hides the flag
            // without clearing it. After a Museum run it reads false here too, so that zone clears
            // it even in the hub.
            mapType.SetMapType(MapType::Expedition);
            EXPECT_EQ(expedition.IsInsideMainCombatArea(), c.flagKept);
        }
    }
}

class CountedVisibility final : public IBuildingVisibilityService {
public:
    void SetTargetTransform(engine::Transform&) override { ++targets; }
    bool IsInBuilding(const engine::Transform&) override { return false; }
    bool IsPlayerInBuilding() override { return false; }
    int targets = 0;
};

// Aborts the test program if the spawner asks for the instantiator, so the test also shows that
// SpawnAt needs no strategy.
class NoStrategies final : public IPlayerSpawnStrategyFactory {
protected:
    engine::IInstantiator& Instantiator() override { std::abort(); }
};

TEST(NoPlayer, ASpawnOrARespawnWithoutAPlayerIsLoggedAndChangesNothing) {
    core_test::FakePlayerCore core;
    test_support::FakeSceneService scenes;
    CountedVisibility visibility;
    NoStrategies strategies;
    PlayerSpawnerService spawner(strategies, core, scenes, visibility);
    MapTypeProvider mapType;
    ZoneAt zone;
    PlayerExpeditionService expedition(mapType, spawner, zone);
    health_test::ForwardingDamageFacade damage;
    combat_test::ListedEnemies enemies;
    PlayerCombatService combat(core, expedition, spawner, zone, damage, enemies);
    mapType.SetMapType(MapType::Expedition);
    expedition.EnterMainCombatArea();
    zone.zone = ExpeditionZoneName::Museum;  // any refresh would clear the flag
    // The counters are declared before the subscriptions whose lambdas refer to them, so they
    // outlive those subscriptions.
    int spawns = 0;
    int respawns = 0;
    const engine::ScopedSubscription spawned(spawner.OnPlayerSpawned(), [&] { ++spawns; });
    const engine::ScopedSubscription respawned(combat.OnPlayerRespawn(), [&] { ++respawns; });
    engine::LogCapture log;

    spawner.SpawnAt({1.0F, 0.0F, 1.0F});
    combat.RespawnPlayer();

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SpawnAt without a player"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, PlayerCombatService::kNoPlayerError));
    EXPECT_FALSE(spawner.PlayerHasSpawned());
    // No target was handed over, so SpawnAt gave up before it touched the building visibility.
    EXPECT_EQ(visibility.targets, 0);
    EXPECT_EQ(spawns, 0);
    EXPECT_EQ(respawns, 0);
    EXPECT_TRUE(expedition.IsInsideMainCombatArea());
}

}  // namespace
}  // namespace game::player_test
