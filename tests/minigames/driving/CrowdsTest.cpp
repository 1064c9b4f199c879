/*
 * Covers zombie crowds from their scattering along the road to being smashed by the car. Helpers
 * build crowds by hand and count how many zombies a setup has shown or moved. The chunk tests
 * place the car at exact distances to see when the spawner sets a crowd up and when it is taken
 * away. The Bumper fixture then joins car, spawner, trigger and handler: a crowd announced through
 * OnChunkCreated reaches the trigger, whose hits the tests count. The shake tests raise that hit
 * event directly, without any geometry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "foundation/utils/PoissonSampling.h"
#include "minigames/driving/DrivingCameraShakeLauncher.h"
#include "minigames/driving/RoadZombiesSpawner.h"
#include "minigames/driving/SmashHandler.h"
#include "minigames/driving/SmashTrigger.h"
#include "minigames/driving/Smashable.h"
#include "minigames/driving/SmashableAnimator.h"
#include "minigames/driving/ZombiesChunk.h"
#include "tests/minigames/driving/DrivingRig.h"

namespace game::driving_test {
namespace {

// Also serves as the mark of a zombie not yet placed: Placed counts those that stand anywhere
// else, so no setup may put one exactly here.
constexpr engine::Vector3 kAway{1000.0f, 0.0f, 1000.0f};

// A crowd of `count` zombies under `parent`, inactive like the pool's, all standing far away.
ZombiesChunk& MakeCrowd(engine::World& world, int count, engine::Transform* parent = nullptr) {
    engine::GameObject* object = parent != nullptr ? world.CreateGameObject("Crowd", *parent)
                                                   : world.CreateGameObject("Crowd");
    // The zombies are attached while the crowd is inactive, so it first wakes with all its
    // children in place. It is handed back active.
    object->SetActive(false);
    auto* crowd = object->AddComponent<ZombiesChunk>();
    crowd->regionSize = {60.0f, 60.0f};
    for (int i = 0; i < count; ++i) {
        engine::GameObject* zombie =
            world.CreateGameObject("Zombie" + std::to_string(i), *object->transform());
        zombie->AddComponent<Smashable>();
        zombie->transform()->SetPosition(kAway);
    }
    object->SetActive(true);
    return *crowd;
}

int Shown(const ZombiesChunk& crowd) {
    int shown = 0;
    for (const auto& zombie : crowd.Zombies()) {
        // A zombie can be out of sight in two ways, by its object being inactive or by the chunk's
        // own flag, and counts as shown if neither holds. The bool adds 0 or 1.
        shown += zombie.Get()->gameObject()->ActiveSelf() && !zombie.Get()->HiddenInChunk;
    }
    return shown;
}

int Placed(const ZombiesChunk& crowd) {
    int placed = 0;
    for (const auto& zombie : crowd.Zombies()) {
        placed += zombie.Get()->transform()->Position() != kAway;
    }
    return placed;
}

TEST(RoadChunks, TheDensityGrowsFromTheDefaultsAlongTheRoadUpToFull) {
    DrivingRig rig;
    auto* spawner = rig.world.CreateGameObject("Road")->AddComponent<RoadZombiesSpawner>();
    // The density starts at 0.12 and gains 0.2 with each chunk. Index 4 gives 0.92, and index 5
    // would give 1.12 but is capped at 1.
    const std::vector<float> expected = {0.12f, 0.32f, 0.52f, 0.72f, 0.92f, 1.0f, 1.0f};
    for (int i = 0; i < static_cast<int>(expected.size()); ++i) {
        EXPECT_NEAR(spawner->DensityOf(i), expected[static_cast<std::size_t>(i)], 1e-5f) << i;
    }
}

// Traced: 0.12 gives ceil(1.2) + 1 = 3, and 0.5 gives 5 + 1 = 6. Full density would give 11 and is
// held to the 10 zombies there are.
struct ScatterCase {
    std::string name;
    float density;
    int shown;  // ceil(10 density) + 1, at most 10
};

class CrowdScatter : public ::testing::TestWithParam<ScatterCase> {};

TEST_P(CrowdScatter, ShowsAndPlacesOneZombieMoreThanTheDensityAsks) {
    DrivingRig rig;
    ZombiesChunk& crowd = MakeCrowd(rig.world, 10);
    crowd.Setup(GetParam().density);
    EXPECT_EQ(Shown(crowd), GetParam().shown);
    // Checked besides the shown count, so that a zombie made visible but left far away is noticed.
    EXPECT_EQ(Placed(crowd), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Densities, CrowdScatter,
                         ::testing::Values(ScatterCase{"Sparse", 0.12f, 3},
                                           ScatterCase{"Half", 0.5f, 6},
                                           ScatterCase{"Full", 1.0f, 10}),
                         [](const auto& info) { return info.param.name; });

TEST(CrowdScatter, FewerPointsThanZombiesStopThePlacementAtTheFirstWithoutOne) {
    DrivingRig rig;
    ZombiesChunk& crowd = MakeCrowd(rig.world, 10);
    crowd.regionSize = {4.0f, 4.0f};
    crowd.radius = 1.5f;
    // The sampling is random, so the same seed is set before the trial run and again before Setup.
    // Both then draw the same points, provided Setup takes no other random number before it
    // samples.
    engine::Random::InitState(11);
    const std::size_t points =
        PoissonDiscSampling::GeneratePoints(1.5f, {4.0f, 4.0f}, ZombiesChunk::kRejectionSamples)
            .size();
    // Guards the premise: with ten or more points every zombie would get one and the test would
    // prove nothing.
    ASSERT_LT(points, 10u);
    engine::Random::InitState(11);
    crowd.Setup(1.0f);
    EXPECT_EQ(Placed(crowd), static_cast<int>(points));
}

TEST(CrowdScatter, ACrowdWithoutZombiesOrSpacingIsLoggedAndLeftAsItIs) {
    DrivingRig rig;
    ZombiesChunk& empty = MakeCrowd(rig.world, 0);
    empty.Setup(1.0f);
    ZombiesChunk& cramped = MakeCrowd(rig.world, 3);
    // A spacing of 0 must be refused before any placing, so all three zombies stay where MakeCrowd
    // put them.
    cramped.radius = 0.0f;
    cramped.Setup(1.0f);
    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error, "has no Smashable zombies"));
    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error, "has a radius of 0 or less"));
    EXPECT_EQ(Placed(cramped), 0);
}

struct ReachCase {
    std::string name;
    float carX;
    bool setUp;
};

class ChunkReach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(ChunkReach, AChunkIsSetUpOnlyOnceTheCarIsNearerThanTheRenderDistance) {
    DrivingRig rig;
    rig.MakeCar(0.0f);
    rig.car->transform()->SetPosition({GetParam().carX, 0.0f, 0.0f});
    engine::GameObject* road = rig.world.CreateGameObject("Road");
    road->SetActive(false);
    engine::GameObject* poolObject = rig.world.CreateGameObject("Pool");
    poolObject->SetActive(false);  // the pool takes in its children as it wakes
    auto* pool = poolObject->AddComponent<GameObjectPool>();
    // MakeCrowd returns an active crowd, so it is switched off again before the pool wakes and
    // takes it in.
    MakeCrowd(rig.world, 4, pool->transform()).gameObject()->SetActive(false);
    poolObject->SetActive(true);
    auto* spawner = road->AddComponent<RoadZombiesSpawner>();
    spawner->chunkAmount = 2;
    spawner->zombiesPool = pool;
    int created = 0;
    // Subscribed while the road is inactive, so a chunk created as soon as it wakes is counted
    // too.
    spawner->OnChunkCreated().Subscribe([&created](ZombiesChunk&) { ++created; });
    road->SetActive(true);

    rig.Frames(3, 0.02f);
    // Two chunks are configured, but at most the first may be set up from these car positions. The
    // comparison is strict: at -40 the chunk waits, at -39.9 it is created.
    EXPECT_EQ(created, GetParam().setUp ? 1 : 0);
    EXPECT_EQ(spawner->RoadChunks().front(), GetParam().setUp);
}

INSTANTIATE_TEST_SUITE_P(Reach, ChunkReach,
                         ::testing::Values(ReachCase{"ExactlyTheRenderDistanceWaits", -40.0f,
                                                     false},
                                           ReachCase{"JustInsideIsSetUp", -39.9f, true}),
                         [](const auto& info) { return info.param.name; });

TEST(ChunkReach, ACrowdGoesBackToThePoolOnlyOnceMoreThan25BehindTheCar) {
    DrivingRig rig;
    rig.MakeCar(0.0f);
    ZombiesChunk& crowd = MakeCrowd(rig.world, 2);
    // The crowd stands at the origin, so the car's x is the distance it has fallen behind. The
    // limit is strict: 25 keeps the crowd and 25.1 puts it away.
    rig.car->transform()->SetPosition({25.0f, 0.0f, 0.0f});
    rig.Frames(2, 0.02f);
    EXPECT_TRUE(crowd.gameObject()->ActiveSelf()) << "exactly 25 behind stays";
    rig.car->transform()->SetPosition({25.1f, 0.0f, 0.0f});
    rig.Frames(2, 0.02f);
    EXPECT_FALSE(crowd.gameObject()->ActiveSelf());
}

// An interval of n skips n hits between shakes, so 2 shakes on hits 3, 6 and 9, and 0 on each hit.
// Nine hits cover three full rounds of the longer case.
struct ShakeCase {
    std::string name;
    int interval;
    std::vector<int> shakingHits;  // of nine
};

class ZombieHitShakes : public ::testing::TestWithParam<ShakeCase> {};

TEST_P(ZombieHitShakes, EveryIntervalPlusOnethHitJoltsTheCamera) {
    DrivingRig rig;
    engine::GameObject* object = rig.world.CreateGameObject("Shakes");
    object->SetActive(false);
    auto* bumper = rig.world.CreateGameObject("Bumper")->AddComponent<SmashTrigger>();
    auto* shakes = object->AddComponent<DrivingCameraShakeLauncher>();
    shakes->smashTrigger = bumper;
    shakes->cameraShakeOnZombieHitInterval = GetParam().interval;
    // The preset is built in memory and wrapped under its asset name, so no asset has to be
    // loaded.
    shakes->zombieHitShakePreset = engine::AssetRef<engine::CameraShakePreset>(
        "CarShake_ZombieHit", std::make_shared<const engine::CameraShakePreset>());
    object->SetActive(true);
    Smashable* zombie = rig.world.CreateGameObject("Zombie")->AddComponent<Smashable>();

    std::vector<int> shaking;
    for (int hit = 1; hit <= 9; ++hit) {
        // The play count is compared around each hit with no frame in between, so a shake must
        // start within the event call to be credited to that hit.
        const std::size_t before = rig.shaker->Plays().size();
        bumper->OnCollisionHappen()(*zombie);
        if (rig.shaker->Plays().size() > before) {
            shaking.push_back(hit);
        }
    }
    EXPECT_EQ(shaking, GetParam().shakingHits);
}

INSTANTIATE_TEST_SUITE_P(Intervals, ZombieHitShakes,
                         ::testing::Values(ShakeCase{"EveryHit", 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
                                           ShakeCase{"EveryThird", 2, {3, 6, 9}}),
                         [](const auto& info) { return info.param.name; });

// The bumper's rectangle runs 1.4 to 3.2 ahead of the car and 1.6 to either side.
class Bumper : public ::testing::Test {
protected:
    Bumper() {
        rig.MakeCar(10.0f);
        engine::GameObject& car = *rig.car->gameObject();
        // MakeCar returns a car that is already set up; it is switched off so the trigger and
        // handler are added and wired before they become active.
        car.SetActive(false);
        // The corners go round the rectangle, each sharing a side with the next. Swapping two
        // neighbours would turn the outline into a crossed shape. As children of the car they move
        // along with it.
        const engine::Vector3 corners[] = {
            {3.2f, 0.0f, -1.6f}, {3.2f, 0.0f, 1.6f}, {1.4f, 0.0f, 1.6f}, {1.4f, 0.0f, -1.6f}};
        std::vector<engine::Transform*> points;
        for (const engine::Vector3& corner : corners) {
            engine::GameObject* point = rig.world.CreateGameObject("Corner", *car.transform());
            point->transform()->SetLocalPosition(corner);
            points.push_back(point->transform());
        }
        spawner = rig.world.CreateGameObject("Road")->AddComponent<RoadZombiesSpawner>();
        bumper = car.AddComponent<SmashTrigger>();
        bumper->point1 = points[0];
        bumper->point2 = points[1];
        bumper->point3 = points[2];
        bumper->point4 = points[3];
        bumper->Construct(*spawner);
        handler = car.AddComponent<SmashHandler>();
        bumper->OnCollisionHappen().Subscribe([this](Smashable&) { ++hits; });
        car.SetActive(true);
    }

    DrivingRig rig;
    RoadZombiesSpawner* spawner = nullptr;
    SmashTrigger* bumper = nullptr;
    SmashHandler* handler = nullptr;
    int hits = 0;
};

TEST_F(Bumper, AZombieListedTwiceIsSmashedOnce) {
    ZombiesChunk& crowd = MakeCrowd(rig.world, 1);
    Smashable& zombie = *crowd.Zombies().front().Get();
    // Already inside the rectangle at the start: 3.0 lies between 1.4 and 3.2, and 0.5 is within
    // 1.6 of the middle.
    zombie.transform()->SetPosition({3.0f, 0.0f, 0.5f});
    spawner->OnChunkCreated()(crowd);
    spawner->OnChunkCreated()(crowd);
    // The trigger keeps both entries, so a single hit has to come from the zombie's own smashed
    // state and not from a list without duplicates.
    ASSERT_EQ(bumper->ZombiesToSmash().size(), 2u);

    rig.Frames(20);
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(zombie.isSmashed);
    EXPECT_GT(zombie.transform()->Position().x, 3.0f) << "knocked along the car's way";
}

TEST_F(Bumper, ZombiesBesideTheRectangleOrFarAwayAreNotHit) {
    ZombiesChunk& crowd = MakeCrowd(rig.world, 2);
    // Within the rectangle's length but 2.5 to the side, past its half width of 1.6, so the
    // sideways test alone must spare it.
    crowd.Zombies()[0].Get()->transform()->SetPosition({3.0f, 0.0f, 2.5f});
    crowd.Zombies()[1].Get()->transform()->SetPosition({60.0f, 0.0f, 0.0f});
    spawner->OnChunkCreated()(crowd);

    rig.Frames(10);
    EXPECT_EQ(hits, 0);
    EXPECT_FALSE(crowd.Zombies()[1].Get()->gameObject()->ActiveSelf())
        << "beyond the display distance the zombie is put out of sight";
}

// Reused by a later chunk, the knocked-back zombie stands up again and, hit once more, sinks
// once more.
TEST_F(Bumper, AReusedZombieSmashedAgainSinksAgain) {
    // Without the delay, the sinking can begin and be measured within the 60 frames of a round.
    handler->delayBeforeMovingUnderGround = 0.0f;
    // Built by hand because this zombie also needs an animator, which has to be attached before
    // the crowd becomes active.
    engine::GameObject* object = rig.world.CreateGameObject("Crowd");
    object->SetActive(false);
    auto* crowd = object->AddComponent<ZombiesChunk>();
    crowd->regionSize = {0.5f, 0.5f};
    engine::GameObject* body = rig.world.CreateGameObject("Zombie", *object->transform());
    body->AddComponent<Smashable>();
    auto* animator = body->AddComponent<SmashableAnimator>();
    object->SetActive(true);
    Smashable& zombie = *crowd->Zombies().front().Get();
    // Announced once, before the loop, so the second round depends on the trigger still holding
    // the zombie from the first.
    spawner->OnChunkCreated()(*crowd);

    for (int round = 0; round < 2; ++round) {
        const float carX = rig.car->transform()->Position().x;
        // Clearing the flag and restoring the animator stand in for the reuse by a later chunk.
        // Without the cleared flag the second round would bring no hit. In the first round Restore
        // meets an untouched zombie and must leave it standing at height 0.
        zombie.isSmashed = false;
        animator->Restore();
        EXPECT_FALSE(animator->Sinking()) << round;
        EXPECT_EQ(zombie.transform()->Position().y, 0.0f) << round;
        // Placed relative to the car, which has driven on since the last round, so the zombie is
        // again within the 1.4 to 3.2 reach.
        zombie.transform()->SetPosition({carX + 3.0f, 0.0f, 0.0f});
        rig.Frames(60);
        EXPECT_TRUE(zombie.isSmashed) << round;
        EXPECT_EQ(animator->State(), ZombieState::Dying) << round;
        EXPECT_TRUE(animator->Sinking()) << round;
        EXPECT_LT(zombie.transform()->Position().y, -0.05f) << round;
    }
    // One hit for each round; more would mean that a smashed zombie was hit again while sinking.
    EXPECT_EQ(hits, 2);
}

}  // namespace
}  // namespace game::driving_test
