/*
 * Runs enemies inside a fully booted hub and follows them through the registry, the damage facade
 * and the pool. The first test holds and releases the project's tickables to see when actors tick,
 * the second builds a walker by hand and kills it, and the third takes a pooled zombie, kills it
 * and takes it again. Hits are applied directly and checked at once, while ticking, effects and
 * the return to the pool need stepped frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/actors/ActorComponent.h"
#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorHealth.h"
#include "combat/actors/ActorHealthbarDisplay.h"
#include "combat/actors/ActorView.h"
#include "combat/actors/EnemyStats.h"
#include "combat/actors/IActorStats.h"
#include "combat/actors/IActorsService.h"
#include "combat/enemies/IEnemyFacade.h"
#include "combat/enemies/IEnemyServices.h"
#include "config/IConfigsService.h"
#include "config/records/EnemyConfigs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/combat/IEnemyRegistry.h"
#include "foundation/frame/IBootstrapTickableManager.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "foundation/scenes/Scene.h"
#include "foundation/states/IProcessable.h"
#include "tests/flow/composition/SessionFixture.h"
#include "ui/world/FloatingHealthbar.h"

namespace game {
namespace {

using session_test::Session;

// Records, for each frame tick, whether the project tickables were held at that moment.
class PauseWitness final : public ActorComponent, public IProcessable {
public:
    void Process(float&) override { heldAtTick.push_back(manager->IsPaused()); }
    // Has to be set before the first tick, since Process uses it unchecked.
    IBootstrapTickableManager* manager = nullptr;
    std::vector<bool> heldAtTick;
};

TEST_F(Session, TheHubStartsAtTheFirstZoneLevelAndActorsTickOnlyOnceThePlayStateReleasesThem) {
    StoreHubPlayer();
    PauseWitness* witness = nullptr;
    bool madeWhileHeld = false;
    // The hub's scene is up and the play state not entered yet: the tickables are still held.
    const engine::ScopedSubscription entered(
        session->OnStateEntered, [&](const std::string& state) {
            // The handler hears each state entered, so the witness is built at this one state and,
            // should it be entered again, not a second time.
            if (state != "DecideGameModeState" || witness != nullptr) {
                return;
            }
            auto& manager = Project<IBootstrapTickableManager>();
            madeWhileHeld = manager.IsPaused();
            engine::World& world = Project<ISceneService>().CurrentScene()->GetWorld();
            engine::GameObject* object = world.CreateGameObject("TestActor");
            {
                // Adding the components, setting the manager and injecting all happen inside this
                // scope, so the object is complete before the scope ends.
                auto dormant = world.Dormant();
                object->AddComponent<ActorView>();
                witness = object->AddComponent<PauseWitness>();
                witness->manager = &manager;
                Project<InstantiatorProvider>().Instantiator().InjectGameObject(*object);
            }
        });
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    // Three ticks are enough to judge by; the null check covers frames before the handler has made
    // the witness.
    ASSERT_TRUE(session->RunUntil(
        [&] { return witness != nullptr && witness->heldAtTick.size() >= 3; }, 120, 1.0F / 60.0F));
    EXPECT_TRUE(madeWhileHeld);
    // No recorded tick may have seen the tickables held, which includes the very first one after
    // the release.
    EXPECT_EQ(std::count(witness->heldAtTick.begin(), witness->heldAtTick.end(), true), 0);
    // Held again, the actor stands still; released, it ticks on.
    auto& manager = Project<IBootstrapTickableManager>();
    manager.SetIsPaused(true);
    // Ticks are compared with this count, because the actor has been ticking since the play state
    // began.
    const std::size_t ticksBefore = witness->heldAtTick.size();
    for (int frame = 0; frame < 5; ++frame) {
        session->StepFrame(1.0F / 60.0F);
    }
    EXPECT_EQ(witness->heldAtTick.size(), ticksBefore);
    manager.SetIsPaused(false);
    session->StepFrame(1.0F / 60.0F);
    EXPECT_GT(witness->heldAtTick.size(), ticksBefore);

    auto& enemies = Project<IEnemyFacade>();
    EXPECT_EQ(enemies.GlobalLevel(), 1);
    // The only enemy of a fresh hub is the yard's own walker.
    ASSERT_EQ(Project<IEnemyRegistry>().Enemies().size(), 1u);
    EXPECT_EQ(
        Project<IEnemyRegistry>().Enemies()[0]->GetGameObject()->Name().rfind("Enemy_Walker", 0),
        0u);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Level config for zone"));
}

// A walker made in the hub through the scene's container, as its template will be: it joins
// the registry the player counts, takes the hub's level, and a hit through the damage facade
// kills it once, with its bar shown and its death announced after it left the registry.
TEST_F(Session, AWalkerInTheHubIsCountedHitAndAnnouncedOnceWhenItDies) {
    StoreHubPlayer();
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    auto& enemies = Project<IEnemyFacade>();
    std::shared_ptr<const EnemyConfig2> walker;
    for (const auto& config : Project<IConfigsService>().EnemyConfigs()) {
        if (config->enemyType == EnemyType::Walker) {
            walker = config;
        }
    }
    ASSERT_NE(walker, nullptr);
    // The yard's own walker is listed already.
    const std::vector<IDamageable*> yard = Project<IEnemyRegistry>().Enemies();
    engine::World& world = Project<ISceneService>().CurrentScene()->GetWorld();
    engine::GameObject* object = world.CreateGameObject("Walker");
    {
        auto dormant = world.Dormant();
        // The config is set before injection and before the dormant scope ends, so the other
        // components find it in place.
        object->AddComponent<ActorView>()->config =
            engine::AssetRef<ActorConfig>("Enemy Walker", walker);
        object->AddComponent<ActorHealth>();
        object->AddComponent<EnemyStats>();
        object->AddComponent<ActorHealthbarDisplay>();
        object->AddComponent<ActorEnemy>();
        Project<InstantiatorProvider>().Instantiator().InjectGameObject(*object);
    }
    auto& enemy = *object->GetComponent<ActorEnemy>();
    // The level is set before health is read: at the hub's level 1 the walker has 50, and the hits
    // below are sized to that.
    enemy.Stats()->SetLevel(enemies.GlobalLevel());
    EXPECT_EQ(enemy.CurrentHealth(), 50);
    std::vector<IDamageable*> listed = yard;
    // A newcomer is expected at the end of the list, as the comparison is by order.
    listed.push_back(enemy.Damageable());
    EXPECT_EQ(Project<IEnemyRegistry>().Enemies(), listed);
    EXPECT_EQ(enemies.GetAliveEnemyCount(), static_cast<int>(listed.size()));

    // One entry per announced death. The value is the living count plus one if any enemy is left:
    // with one yard walker remaining that is 1 + 1 = 2, and with none it is 0. Were the dead
    // walker still listed, it would be 3.
    std::vector<int> deathsSeenWithListed;
    const engine::ScopedSubscription deaths(enemies.Combat().OnEnemyDeath(), [&](IEnemy&) {
        deathsSeenWithListed.push_back(enemies.GetAliveEnemyCount() + enemies.HasAnyEnemy());
    });
    auto& damage = Project<IDamageFacade>();
    // The first hit leaves 30 of 50, enough to bring up the health bar; the second takes exactly
    // the rest.
    damage.ApplyDamage(DamageArgs(20, nullptr, enemy.Damageable()));
    EXPECT_NE(object->GetComponent<ActorHealthbarDisplay>()->Healthbar(), nullptr);
    damage.ApplyDamage(DamageArgs(30, nullptr, enemy.Damageable()));
    // A hit on the dead walker must not announce a second death, which would add another entry to
    // the vector.
    damage.ApplyDamage(DamageArgs(30, nullptr, enemy.Damageable()));
    const int others = static_cast<int>(yard.size());
    EXPECT_EQ(deathsSeenWithListed, (std::vector<int>{others + (others > 0 ? 1 : 0)}));
    EXPECT_FALSE(enemy.Alive());
    EXPECT_EQ(Project<IEnemyRegistry>().Enemies(), yard);
    // A few frames let late lookups fail and reach the log before it is searched.
    for (int frame = 0; frame < 10; ++frame) {
        session->StepFrame(1.0F / 60.0F);
    }
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "not found"));
}

// The electric zombie crackles while it stands, and its crackle goes out the moment it dies
// rather than sparking on over its falling body; back from the pool, it crackles anew.
TEST_F(Session, TheElectricZombiesCrackleGoesOutTheMomentItDiesAndComesBackWithIt) {
    StoreHubPlayer();
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    IEnemyPool& pool = Project<IEnemyFacade>().Pool();
    // Taking from the pool is a task that ends on a later frame, so the session is stepped until
    // it is done. The result is read only then; after 120 frames without one the helper returns
    // null.
    const auto take = [&]() -> ActorEnemy* {
        engine::Task<ActorEnemy*> taken =
            pool.TakeEnemy(EnemyType::Electric, 1, engine::Vector3{6.0F, 0.0F, 6.0F}, {});
        return session->RunUntil([&] { return taken.IsDone(); }, 120, 1.0F / 60.0F) ? taken.Result()
                                                                                    : nullptr;
    };
    // Found by object name among the zombie's particle systems; null when it has none of that
    // name.
    const auto crackleOf = [](ActorEnemy& enemy) -> engine::ParticleSystem* {
        for (auto* system : enemy.gameObject()->GetComponentsInChildren<engine::ParticleSystem>()) {
            if (system->gameObject()->Name() == "Crackle") {
                return system;
            }
        }
        return nullptr;
    };
    const auto run = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            session->StepFrame(1.0F / 60.0F);
        }
    };
    ActorEnemy* electric = take();
    ASSERT_NE(electric, nullptr);
    engine::ParticleSystem* crackle = crackleOf(*electric);
    ASSERT_NE(crackle, nullptr);
    run(40);
    EXPECT_TRUE(crackle->IsEmitting());
    EXPECT_GT(crackle->ParticleCount(), 0);

    // Damage equal to the current health kills in one hit, whatever the zombie's health is at its
    // level.
    Project<IDamageFacade>().ApplyDamage(
        DamageArgs(electric->CurrentHealth(), nullptr, electric->Damageable()));
    ASSERT_FALSE(electric->Alive());
    // No frame is stepped since the hit, so the sparks already in the air must vanish at once, not
    // merely stop being replaced.
    EXPECT_FALSE(crackle->IsAlive()) << "no sparks left over the body";
    run(40);
    EXPECT_FALSE(crackle->IsAlive()) << "and none come while it falls";

    // Its fall over, the zombie is back in the pool.
    ASSERT_TRUE(session->RunUntil([&] { return !electric->gameObject()->ActiveSelf(); }, 60 * 10,
                                  1.0F / 60.0F));
    ActorEnemy* again = take();
    // Being the same zombie, it still owns the particle system found earlier, so that pointer may
    // be used again below.
    ASSERT_EQ(again, electric) << "the pool hands the same zombie out again";
    run(40);
    EXPECT_TRUE(crackle->IsEmitting());
    EXPECT_GT(crackle->ParticleCount(), 0);
}

}  // namespace
}  // namespace game
