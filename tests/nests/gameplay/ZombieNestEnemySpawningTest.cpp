/*
 * Checks when the spawning service fires the registered spawn points as it is ticked. A point
 * fires if the level is built, the player is nearer than the threshold, the point is off screen
 * and its guid has not fired before. The fixture puts player and camera at the origin and marks
 * the level as built, so each test changes just the condition it is about. Points here only count
 * the calls to Spawn, and a second Tick shows whether one would fire again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "nests/gameplay/ZombieNestEnemySpawningService.h"
#include "nests/gameplay/ZombieNestGameplayProgressService.h"
#include "tests/nests/core/NestsCoreRig.h"
#include "tests/nests/gameplay/NestPlayDoubles.h"

namespace game::nestplay_test {

// A spawn point that stands somewhere and counts the spawns asked of it.
class CountingSpawnPoint final : public IZombieNestEnemySpawnPoint {
public:
    CountingSpawnPoint(engine::World& world, std::string guid, engine::Vector3 at)
        : guid_(std::move(guid)), object_(world.CreateGameObject("Spawn " + guid_)) {
        object_->transform()->SetPosition(at);
    }
    const std::string& Guid() const override { return guid_; }
    const engine::Transform& PointTransform() const override { return *object_->transform(); }
    void Spawn() override { ++spawns; }
    int spawns = 0;

private:
    // Must stay declared before object_, whose name is built from it during construction.
    std::string guid_;
    engine::GameObject* object_;
};

// The player at the origin and the main camera there looking along +z: points behind it
// (negative z) are off screen.
class ZombieNestEnemySpawning : public ::testing::Test {
protected:
    ZombieNestEnemySpawning() {
        engine::GameObject* eye = world.CreateGameObject("MainCamera");
        // The service's constructor is given no camera, so the tag marks this one as the main
        // camera for whoever looks it up.
        eye->SetTag("MainCamera");
        eye->AddComponent<engine::Camera>();
        camera = eye->transform();
        // Finished by default, since no point fires while the level is building.
        progress.SetIsLevelBuildingFinished(true);
    }
    CountingSpawnPoint& Point(const std::string& guid, engine::Vector3 at) {
        CountingSpawnPoint& point =
            *points.emplace_back(std::make_unique<CountingSpawnPoint>(world, guid, at));
        registries.spawnPoints.RegisterSpawnPoint(point);
        return point;
    }

    nests_test::NestsCoreRig rig;
    engine::World world;
    engine::Transform* camera = nullptr;
    NestPlayer player;
    ZombieNestGameplayProgressService progress{rig.core, player};
    NestRunRegistries registries{progress};
    // Takes the members declared above it, so it has to come after them.
    ZombieNestEnemySpawningService spawning{progress, registries.spawnPoints, player,
                                            rig.configs.service};
    std::vector<std::unique_ptr<CountingSpawnPoint>> points;
};

TEST_F(ZombieNestEnemySpawning, APointFiresOnceWhenStrictlyNearerThanTheThresholdOffScreen) {
    // The threshold is 25 and the player stands at the origin: a distance of exactly 25 does not
    // fire, 24.9 does. The second tick shows that the point inside is not fired again.
    CountingSpawnPoint& atThreshold = Point("at", {0, 0, -25.0F});
    CountingSpawnPoint& inside = Point("inside", {0, 0, -24.9F});
    spawning.Tick();
    spawning.Tick();

    EXPECT_EQ(atThreshold.spawns, 0);
    EXPECT_EQ(inside.spawns, 1);
}

TEST_F(ZombieNestEnemySpawning, APointOnScreenWaitsUntilItLeavesTheScreen) {
    // 10 is well within the threshold, so only being on screen holds this point back.
    CountingSpawnPoint& ahead = Point("ahead", {0, 0, 10});
    spawning.Tick();
    EXPECT_EQ(ahead.spawns, 0);

    // Turns the camera alone; the distance stays 10, so the spawn can only come from the point
    // leaving the screen.
    camera->SetForward({0, 0, -1});
    spawning.Tick();
    EXPECT_EQ(ahead.spawns, 1);
}

TEST_F(ZombieNestEnemySpawning, TwoPointsSharingAGuidFireOnlyTheFirst) {
    CountingSpawnPoint& first = Point("shared", {0, 0, -5});
    // Near enough and off screen as well, so the guid already used by first is all that stops it,
    // on the second tick too.
    CountingSpawnPoint& second = Point("shared", {0, 0, -6});
    spawning.Tick();
    spawning.Tick();

    EXPECT_EQ(first.spawns, 1);
    EXPECT_EQ(second.spawns, 0);
}

TEST_F(ZombieNestEnemySpawning, NothingFiresWhileTheLevelIsBuilding) {
    // The tick during building must not use the point up: it still fires on the first tick after
    // the level is finished.
    progress.SetIsLevelBuildingFinished(false);
    CountingSpawnPoint& near = Point("near", {0, 0, -5});
    spawning.Tick();
    EXPECT_EQ(near.spawns, 0);

    progress.SetIsLevelBuildingFinished(true);
    spawning.Tick();
    EXPECT_EQ(near.spawns, 1);
}

TEST_F(ZombieNestEnemySpawning, APointGoneWithItsChunkIsNotReachedAgain) {
    CountingSpawnPoint& gone = Point("gone", {0, 0, -5});
    // Only the registry entry goes. The point itself lives on in the fixture, so its count can
    // still be read after the tick.
    registries.spawnPoints.UnregisterSpawnPoint(gone);
    spawning.Tick();

    EXPECT_EQ(gone.spawns, 0);
}

}  // namespace game::nestplay_test
