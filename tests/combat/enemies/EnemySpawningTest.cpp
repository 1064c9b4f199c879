/*
 * Drives enemy spawning through the spawning service, the unlock rules, the expedition cap and
 * scene spawn points, over a pool that builds actors on demand. A spawn point narrows its mask of
 * allowed kinds, picks one of what is left and hands it on to be made, placed and announced.
 * Unlocks are worked out on a scene change, so tests that depend on progress set their fakes first
 * and enter a scene afterwards. Spawn tasks are expected to complete within the call, so results
 * are read without stepping frames.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/Combat.h"
#include "combat/actors/DropLootOnDeath.h"
#include "combat/actors/EnemyStats.h"
#include "combat/actors/WaypointOwner.h"
#include "combat/enemies/EnemySpawner2.h"
#include "combat/enemies/EnemyUnlockService.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/combat/ActorRig.h"

namespace game::actor_test {
namespace {

// Every bit is set, so a mask that still equals this after a filter has lost nothing.
constexpr auto kAll = static_cast<EnemyType>(~0);

// Kinds are bit flags: a repeated kind changes nothing, and an empty list gives the zero mask.
EnemyType Mask(std::initializer_list<EnemyType> kinds) {
    int bits = 0;
    for (const EnemyType kind : kinds) {
        bits |= static_cast<int>(kind);
    }
    return static_cast<EnemyType>(bits);
}

// The enemy services over the shipped configuration, with a pool that makes an enemy of each
// configured kind where it is asked to.
class Spawning : public ActorRig {
protected:
    Spawning() {
        // A kind that no configuration lists falls through the loop to null, and that null is what
        // a spawn of such a kind hands back.
        pool.make = [this](EnemyType type, int level, engine::Vector3 at) -> ActorEnemy* {
            for (const auto& config : configs.service.EnemyConfigs()) {
                if (config->enemyType == type) {
                    auto& object = MakeActor<ActorHealth, EnemyStats, Combat, WaypointOwner,
                                             DropLootOnDeath, ActorEnemy>("enemy", config);
                    object.transform()->SetPosition(at);
                    auto* enemy = object.GetComponent<ActorEnemy>();
                    enemy->Stats()->SetLevel(level);
                    // Registration comes last, so the registry receives an enemy that already has
                    // its position and level. The hub clear-out test depends on the order of these
                    // registrations.
                    Enemies().Register(*enemy);
                    return enemy;
                }
            }
            return nullptr;
        };
    }
    IEnemySpawningService& Service() { return Enemies().Spawning(); }
    // The cast is to a reference, so a service of another type throws std::bad_cast here instead
    // of passing a null on to the test.
    EnemyUnlockService& Unlocks() { return dynamic_cast<EnemyUnlockService&>(Enemies().Unlock()); }
    IEnemyExpeditionTrackerService& Tracker() {
        return container.Resolve<IEnemyExpeditionTrackerService>();
    }
    // The level is fixed at 3, which the first test checks for. A task that is still pending fails
    // the expectation and gives null, so its result is not read too early.
    ActorEnemy* SpawnNow(EnemyType type, const engine::Vector3& at = engine::Vector3::zero) {
        engine::Task<ActorEnemy*> spawn = Service().SpawnEnemy(type, at, 3, {});
        EXPECT_TRUE(spawn.IsCompleted());
        return spawn.IsCompleted() ? spawn.Result() : nullptr;
    }
    // A fresh save in a hub scene after the boot: the rules run on the scene change.
    void EnterScene(const std::string& name) {
        Unlocks();  // made before the scene change it listens to
        // The name must be in place before the event, because the outcome depends on it: Intro
        // unlocks nothing, CampHub unlocks the first kinds.
        scenes.sceneName = name;
        scenes.finished.Raise();
    }
    EnemySpawner2& SpawnPoint(EnemyType allowed, const engine::Vector3& at = {}) {
        engine::GameObject* object = scene.GetWorld().CreateGameObject("Point A");
        object->transform()->SetPosition(at);
        EnemySpawner2* spawner = nullptr;
        {
            // The component is added, given its mask and injected inside this scope, so all three
            // steps are done when the guard ends.
            auto dormant = scene.GetWorld().Dormant();
            spawner = object->AddComponent<EnemySpawner2>();
            spawner->allowedEnemies = allowed;
            container.Instantiator().InjectGameObject(*object);
        }
        actors.emplace_back(object);
        return *spawner;
    }
    // A null view and a view without an ActorEnemy both give the zero kind, which matches none of
    // the named kinds the tests expect.
    static EnemyType KindOf(ActorView* view) {
        auto* enemy = view != nullptr ? view->GetComponent<ActorEnemy>() : nullptr;
        return enemy != nullptr ? enemy->Type() : EnemyType{};
    }
    // Goes through the point rather than the service, so the point's mask, filters and weights
    // decide the kind.
    EnemyType SpawnFrom(EnemySpawner2& point) {
        engine::Task<ActorView*> spawn = point.Spawn();
        EXPECT_TRUE(spawn.IsCompleted());
        return spawn.IsCompleted() ? KindOf(spawn.Result()) : EnemyType{};
    }
};

TEST_F(Spawning, ASpawnStandsALittleAboveItsPointIsAnnouncedAndCountsOnlyInAnExpedition) {
    std::vector<ActorEnemy*> announced;
    // The handler refers to the vector above, so the subscription is declared after it and is
    // destroyed before it.
    const engine::ScopedSubscription listening(
        Service().OnEnemySpawned(), [&](ActorEnemy& enemy) { announced.push_back(&enemy); });
    ActorEnemy* walker = SpawnNow(EnemyType::Walker, {2.0F, 1.0F, -3.0F});
    ASSERT_NE(walker, nullptr);
    const engine::Vector3 at = walker->transform()->Position();
    EXPECT_FLOAT_EQ(at.x, 2.0F);
    // The requested height of 1.0 comes back as 1.15: a spawn is lifted by 0.15, while x and z
    // stay as asked.
    EXPECT_FLOAT_EQ(at.y, 1.15F);
    EXPECT_FLOAT_EQ(at.z, -3.0F);
    EXPECT_EQ(walker->Stats()->Level(), 3);
    EXPECT_EQ(announced, (std::vector<ActorEnemy*>{walker}));

    // Outside an expedition nothing counts: seven jumpers leave every mask as it is.
    for (int i = 0; i < 7; ++i) {
        Tracker().RegisterEnemyType(EnemyType::Jumper);
    }
    EnemyType mask = kAll;
    Tracker().FilterAvailableEnemies(mask);
    EXPECT_EQ(mask, kAll);

    EXPECT_EQ(SpawnNow(EnemyType::MuseumBoss), nullptr) << "a kind without configuration";
    EXPECT_EQ(announced.size(), 1U) << "nothing placed, nothing announced";
}

// The sixth jumper of an expedition scene takes jumpers out of every later mask, and only
// them; the next scene counts from zero.
TEST_F(Spawning, AKindThatReachedItsCapLeavesTheMaskUntilTheNextScene) {
    zones.inExpedition = true;
    const EnemyType asked = Mask({EnemyType::Walker, EnemyType::Jumper, EnemyType::Tank});
    for (int spawned = 1; spawned <= 6; ++spawned) {
        Tracker().RegisterEnemyType(EnemyType::Jumper);
        // The filter edits its argument in place, so each pass starts from a new copy of the asked
        // mask.
        EnemyType mask = asked;
        Tracker().FilterAvailableEnemies(mask);
        EXPECT_EQ(mask, spawned < 6 ? asked : Mask({EnemyType::Walker, EnemyType::Tank}))
            << spawned;
    }
    // No jumper is registered after this event, so the full mask below shows that the event alone
    // cleared the count.
    scenes.started.Raise();
    EnemyType mask = asked;
    Tracker().FilterAvailableEnemies(mask);
    EXPECT_EQ(mask, asked);
}

TEST_F(Spawning, AFreshSaveMeetsOnlyTheFirstKindsAndBossesOnlyInBossFights) {
    EnterScene("Intro");
    EXPECT_EQ(Unlocks().UnlockedEnemyTypes(), EnemyType{}) << "nothing before the first scene";

    EnterScene("CampHub");
    // Each kind is asked for on its own, so a locked one must leave the zero mask, not just a
    // smaller one.
    for (const EnemyType locked :
         {EnemyType::Spitter, EnemyType::Exploder, EnemyType::Jumper, EnemyType::Electric}) {
        EXPECT_EQ(Unlocks().JoinWithUnlocked(locked), EnemyType{}) << static_cast<int>(locked);
    }
    EXPECT_EQ(Unlocks().JoinWithUnlocked(Mask({EnemyType::Walker, EnemyType::Spitter})),
              EnemyType::Walker);
    EXPECT_EQ(Unlocks().JoinWithUnlocked(Mask({EnemyType::TrainBoss, EnemyType::Walker})),
              EnemyType::Walker);
    // The boss flag is read when the masks are joined: no scene change lies between the two
    // checks, yet the boss bit now passes.
    zones.bossFight = true;
    EXPECT_EQ(Unlocks().JoinWithUnlocked(Mask({EnemyType::TrainBoss, EnemyType::Walker})),
              Mask({EnemyType::TrainBoss, EnemyType::Walker}));

    // Progress counts from the next scene on.
    zones.completed = {{ExpeditionZoneName::TrainCrash, 0}, {ExpeditionZoneName::TrainCrash, 2}};
    maps.unlocked = {MapType::CampHub};
    progress.completed = {EnemyUnlockService::kElectricUnlockObjective};
    // The new progress is already in the fakes, but jumpers stay locked because the unlocked set
    // is not worked out again until the scene change below.
    EXPECT_EQ(Unlocks().JoinWithUnlocked(EnemyType::Jumper), EnemyType{});
    EnterScene("CampHub");
    const EnemyType later =
        Mask({EnemyType::Spitter, EnemyType::Exploder, EnemyType::Jumper, EnemyType::Electric});
    EXPECT_EQ(Unlocks().JoinWithUnlocked(later), later);
}

TEST_F(Spawning, AHubClearOutReturnsAllButTheUnclearableAndAnExpeditionKeepsThemAll) {
    EnterScene("CampHub");
    ActorEnemy* first = SpawnNow(EnemyType::Walker);
    ActorEnemy* kept = SpawnNow(EnemyType::Tank);
    ActorEnemy* last = SpawnNow(EnemyType::Walker);
    // The tank is listed twice and removed once, and it must still be spared below: one removal
    // undoes one registration, not all of them.
    Service().RegisterUnclearableEnemy(*kept);
    Service().RegisterUnclearableEnemy(*kept);
    Service().UnregisterUnclearableEnemy(*kept);
    Service().UnregisterUnclearableEnemy(*first);  // not listed: nothing happens

    // The expedition pass runs first and must return nothing, which leaves all three enemies in
    // place for the hub pass.
    mapType.SetMapType(MapType::Expedition);
    Service().DisableAvailableEnemies();
    EXPECT_TRUE(pool.put.empty());

    mapType.SetMapType(MapType::CampHub);
    Service().DisableAvailableEnemies();
    EXPECT_EQ(pool.put, (std::vector<ActorEnemy*>{last, first})) << "last registered first";
}

TEST_F(Spawning, AnAllLockedPointSpawnsAWalkerAndSaysSo) {
    EnterScene("CampHub");
    // Both kinds are locked on a fresh save, so joining them with the unlocked set leaves zero and
    // the point takes its fallback.
    EnemySpawner2& point = SpawnPoint(Mask({EnemyType::Spitter, EnemyType::Exploder}));
    EXPECT_EQ(SpawnFrom(point), EnemyType::Walker);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "Allowed enemies list for Point A is empty, spawning Walker"));

    EnemySpawner2& bosses = SpawnPoint(EnemyType::TrainBoss);
    EXPECT_EQ(SpawnFrom(bosses), EnemyType::Walker) << "no boss outside boss fights";
    // The fallback walker is kept in the point's own list, and the spawn from the second point
    // does not show up in it.
    EXPECT_EQ(point.SpawnedActors().size(), 1U);
}

TEST_F(Spawning, APointOffsetsItsSpawnsAndKeepsWhatItSpawnedInOrder) {
    EnterScene("CampHub");
    EnemySpawner2& point = SpawnPoint(EnemyType::Walker, {1.0F, 0.0F, 1.0F});
    point.spawnOffset = {{0.0F, 0.0F, 5.0F}};
    std::vector<ActorView*> announced;
    const engine::ScopedSubscription listening(
        point.OnSpawn(), [&](ActorView& view) { announced.push_back(&view); });
    engine::Task<ActorView*> first = point.Spawn();
    // The offsets are read at each spawn, so clearing them here changes the second spawn and
    // leaves the first where it stands.
    point.spawnOffset.clear();  // an empty list is a zero offset
    engine::Task<ActorView*> second = point.Spawn();
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
    const engine::Vector3 a = first.Result()->transform()->Position();
    const engine::Vector3 b = second.Result()->transform()->Position();
    // The offset adds to the point's position: z is 1 + 5 = 6, and y is 0 plus the usual lift of
    // 0.15.
    EXPECT_FLOAT_EQ(a.z, 6.0F);
    EXPECT_FLOAT_EQ(a.y, 0.15F);
    EXPECT_FLOAT_EQ(b.z, 1.0F);
    ASSERT_EQ(point.SpawnedActors().size(), 2U);
    EXPECT_EQ(point.SpawnedActors()[0].Get(), first.Result());
    EXPECT_EQ(announced, (std::vector<ActorView*>{first.Result(), second.Result()}));
}

// Seeded draws over walkers, tanks and jumpers follow the shipped weights 85, 45 and 30.
TEST_F(Spawning, APointPicksItsKindByTheRemoteWeights) {
    // Jumpers are locked on a fresh save. The map has to be unlocked before the scene change, or
    // they would be filtered out and never drawn.
    maps.unlocked = {MapType::CampHub};
    EnterScene("CampHub");
    EnemySpawner2& point =
        SpawnPoint(Mask({EnemyType::Walker, EnemyType::Tank, EnemyType::Jumper}));
    // A fixed seed repeats the same draws on each run, so the tolerances below do not pass or fail
    // by chance.
    engine::Random::InitState(46);
    std::map<EnemyType, int> counts;
    constexpr int kDraws = 1600;
    for (int i = 0; i < kDraws; ++i) {
        engine::Task<ActorView*> spawn = point.Spawn();
        ASSERT_TRUE(spawn.IsCompleted());
        ++counts[KindOf(spawn.Result())];
        // Each enemy is destroyed once it is counted, so that 1600 actors do not pile up in the
        // scene.
        spawn.Result()->gameObject()->Destroy();
    }
    // The weights add up to 160, so 1600 draws should give about 850 walkers, 450 tanks and 300
    // jumpers. Multiplying before dividing matters, as 85 / 160 alone is zero in integers.
    EXPECT_NEAR(counts[EnemyType::Walker], kDraws * 85 / 160, 60);
    EXPECT_NEAR(counts[EnemyType::Tank], kDraws * 45 / 160, 50);
    EXPECT_NEAR(counts[EnemyType::Jumper], kDraws * 30 / 160, 45);
}

TEST_F(Spawning, AKindWithoutAWeightRowFallsBackToAWalker) {
    // During a boss fight the boss passes the unlock filter, so the mask is not empty. The walker
    // comes from the later step, where no weight is found, and that step logs a warning.
    zones.bossFight = true;
    EnterScene("CampHub");
    EnemySpawner2& point = SpawnPoint(EnemyType::MovieStudioBoss);
    EXPECT_EQ(SpawnFrom(point), EnemyType::Walker);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, EnemySpawner2::kNoWeightedKind));
}

TEST_F(Spawning, AForcedGuidIsNewAndAnUnforcedOneKeepsTheOld) {
    EnemySpawner2& point = SpawnPoint(EnemyType::Walker);
    point.guid = "kept";
    point.SetGUID(false);
    EXPECT_EQ(point.GetGuid(), "kept");
    point.SetGUID(true);
    const std::string fresh = point.GetGuid();
    EXPECT_TRUE(std::regex_match(
        fresh, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
        << fresh;
    point.SetGUID(true);
    EXPECT_NE(point.GetGuid(), fresh);
    // With no guid to keep, even an unforced call makes one: 32 hex digits and 4 hyphens give the
    // 36 characters checked.
    point.guid.clear();
    point.SetGUID(false);
    EXPECT_EQ(point.GetGuid().size(), 36U);
}

}  // namespace
}  // namespace game::actor_test
