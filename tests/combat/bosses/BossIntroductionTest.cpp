/*
 * Plays the introduction of a boss from the pool to the reveal, first with the plain version and
 * then with the movie studio one that knocks a door loose. Starting an introduction takes a boss
 * and leaves it hidden, invincible and idle; the player entering the trigger then activates the
 * strategy, plays the camera sequence and wakes the boss. The fakes only count calls, so a test
 * can tell one start from two. Time moves solely through Tick, which lets the door's hits be
 * checked shortly before and after they are due.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorHealth.h"
#include "combat/actors/EnemyStats.h"
#include "combat/ai/MovementActions.h"
#include "combat/bosses/BossIntroduction.h"
#include "combat/bosses/MovieStudioBossIntroduction.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tasks/TaskScheduler.h"
#include "foundation/contracts/audiofx/IHitFlash.h"
#include "foundation/contracts/expeditions/IExpeditionStrategyActivation.h"
#include "tests/combat/ai/AiRig.h"

namespace game::ai_test {
namespace {

// The boss's model: what the introduction hides.
class ModelFlash final : public engine::Component, public IHitFlash {
public:
    void HitFlash(float) override {}
    void HitFailFlash(float) override {}
};

// Counts the camera sequence's plays.
class CountedShots final : public engine::Component, public ICameraFollowSequence {
public:
    void Play() override { ++plays; }
    int plays = 0;
};

// Stands for the start of the fight: one activation per introduction is what the tests expect.
class CountedActivation final : public IExpeditionStrategyActivation {
public:
    void ActivateStrategy() override { ++activations; }
    int activations = 0;
};

// Counts the dust's plays and stops.
class CountedDust final : public engine::Component, public IParticleEffect {
public:
    void PlayUntilDisabled() override { ++plays; }
    void Stop() override { ++stops; }
    int plays = 0;
    int stops = 0;
};

// Holds the activation in a base class so that it exists before the rig. Bases are constructed in
// the order they are listed, and the rig's constructor is given a binding that refers to this
// object; as an ordinary member of the fixture it would be constructed too late.
struct ActivationFake {
    CountedActivation run;
};

// Builds an arena with a spawn point, a trigger and an introduction, plus a player collider that
// tests feed to the trigger by hand. ActivationFake must stay the first base, ahead of AiRig.
class BossIntroductionTest : protected ActivationFake, public AiRig {
protected:
    BossIntroductionTest()
        : AiRig([this](engine::DiContainer& c) {
              c.Bind<IExpeditionStrategyActivation>().To<CountedActivation>().FromInstance(run);
          }) {
        bosses.bossType = EnemyType::HotelBoss;
        bosses.difficulty = 2;
        // A boss made fresh by the pool: its first frame (and Start) comes after the take.
        pool.make = [this](EnemyType, int level, engine::Vector3) {
            // The level arrives as the pool's argument and is stored on the stats, which is how a
            // test can see that the selected difficulty of 2 reached the boss. The model is a
            // separate child, so it can be hidden while the boss object itself stays active.
            engine::GameObject& boss = Enemy<EnemyStats, ActorEnemy>(Idle());
            boss.GetComponent<EnemyStats>()->SetLevel(level);
            engine::GameObject* model = scene.GetWorld().CreateGameObject("Model");
            model->AddComponent<ModelFlash>();
            model->transform()->SetParent(boss.transform());
            return boss.GetComponent<ActorEnemy>();
        };
        engine::GameObject* arena = scene.GetWorld().CreateGameObject("Arena");
        actors.emplace_back(arena);
        engine::GameObject* point = scene.GetWorld().CreateGameObject("BossSpawnPoint");
        point->transform()->SetParent(arena->transform());
        point->transform()->SetPosition({0.0F, 0.0F, 6.0F});
        // A half turn differs from the default rotation, so a boss that took over only the
        // position would be noticed.
        point->transform()->SetRotation(engine::Quaternion::Euler(0.0F, 180.0F, 0.0F));
        engine::GameObject* triggerObject = scene.GetWorld().CreateGameObject("Trigger");
        triggerObject->transform()->SetParent(arena->transform());
        engine::GameObject* introObject = scene.GetWorld().CreateGameObject("Introduction");
        introObject->transform()->SetParent(arena->transform());
        {
            // References are assigned and services injected while the world is dormant, so the
            // components have all they need by the time this scope ends. Keep both inside the
            // braces.
            auto dormant = scene.GetWorld().Dormant();
            trigger = triggerObject->AddComponent<PlayerTrigger>();
            shots = introObject->AddComponent<CountedShots>();
            introduction = introObject->AddComponent<BossIntroduction>();
            introduction->bossSpawnPoint = point->transform();
            introduction->trigger = trigger;
            introduction->sequence = shots;
            container.Instantiator().InjectGameObject(*introObject);
        }
        engine::GameObject* playerObject = scene.GetWorld().CreateGameObject("Player");
        // The trigger tells the player by layer, so without this the entries below would be
        // ignored.
        playerObject->SetLayer(PlayerTrigger::kPlayerLayer);
        actors.emplace_back(playerObject);
        player = playerObject->AddComponent<engine::BoxCollider>();
    }

    static std::shared_ptr<const engine::behaviour::BehaviourTree> Idle() {
        engine::behaviour::TreeBuilder b("Idle");
        return b.Root(b.Node(IdleNode{})).Build();
    }
    // Starts the introduction and ticks until it is done, which also gives the new boss its first
    // frames. It uses EXPECT because the ASSERT macros return without a value and cannot be used
    // in a function that returns one. The pool must be able to make a boss, as the result is
    // dereferenced.
    ActorEnemy& Start() {
        engine::Task<void> started = introduction->StartIntroduction(EnemyType::HotelBoss);
        Tick(3, 0.05F);
        EXPECT_TRUE(started.IsDone());
        started.Forget();
        EXPECT_NE(introduction->BossEnemy(), nullptr);
        return *introduction->BossEnemy();
    }
    // Passes true so that the model is found even while it is inactive, which is the very case
    // this has to report as false.
    static bool Shown(const ActorEnemy& boss) {
        return boss.GetComponentInChildren<ModelFlash>(true)->gameObject()->ActiveSelf();
    }

    PlayerTrigger* trigger = nullptr;
    CountedShots* shots = nullptr;
    BossIntroduction* introduction = nullptr;
    engine::BoxCollider* player = nullptr;
};

// The checks come after several ticks on purpose. The boss's own first frame falls after the take,
// so a tree that was switched off at the take could be started again by it.
TEST_F(BossIntroductionTest, TheBossWaitsOnItsSpawnPointHiddenHarmlessAndIdle) {
    ActorEnemy& boss = Start();

    EXPECT_EQ(pool.taken, (std::vector<EnemyType>{EnemyType::HotelBoss}));
    EXPECT_EQ(boss.GetComponent<EnemyStats>()->Level(), 2) << "at the selected difficulty";
    EXPECT_EQ(boss.transform()->Position(), engine::Vector3(0.0F, 0.0F, 6.0F));
    // Compared with a tolerance because the angle is converted to a quaternion and back.
    EXPECT_NEAR(boss.transform()->Rotation().EulerAngles().y, 180.0F, 0.01F);
    EXPECT_FALSE(Shown(boss));
    EXPECT_TRUE(boss.Invincible());
    EXPECT_FALSE(TreeOf(*boss.gameObject()).IsRunning()) << "not even after its first frames";
    EXPECT_EQ(run.activations, 0);
    EXPECT_EQ(shots->plays, 0);
}

// The entry has to reveal the model, end the invincibility and start the tree together. Leaving
// and entering again must change nothing, so both counts stay at 1.
TEST_F(BossIntroductionTest, ThePlayersFirstEntryStartsTheFightAndLaterOnesDoNothing) {
    ActorEnemy& boss = Start();

    trigger->OnTriggerEnter(*player);
    EXPECT_EQ(run.activations, 1);
    EXPECT_EQ(shots->plays, 1);
    EXPECT_TRUE(Shown(boss));
    EXPECT_FALSE(boss.Invincible());
    EXPECT_TRUE(TreeOf(*boss.gameObject()).IsRunning());

    trigger->OnTriggerExit(*player);
    trigger->OnTriggerEnter(*player);
    EXPECT_EQ(run.activations, 1);
    EXPECT_EQ(shots->plays, 1);
}

// The entry comes before the introduction starts and no other follows. The introduction therefore
// has to ask whether the player is already inside once the boss is ready, and not rely on the
// event alone.
TEST_F(BossIntroductionTest, APlayerWhoWalkedInWhileTheBossWasMadeStartsTheFight) {
    trigger->OnTriggerEnter(*player);
    ActorEnemy& boss = Start();
    EXPECT_EQ(run.activations, 1);
    EXPECT_TRUE(Shown(boss));
    EXPECT_FALSE(boss.Invincible());
}

// The collider is real but sits on layer 11, so the layer is what keeps the boss hidden.
TEST_F(BossIntroductionTest, AnotherLayerEnteringWakesNothing) {
    ActorEnemy& boss = Start();
    engine::GameObject* zombie = scene.GetWorld().CreateGameObject("Zombie");
    zombie->SetLayer(11);
    actors.emplace_back(zombie);

    trigger->OnTriggerEnter(*zombie->AddComponent<engine::BoxCollider>());
    EXPECT_EQ(run.activations, 0);
    EXPECT_FALSE(Shown(boss));
}

// Without a maker the pool has no boss to give. The task must fault with a message naming the
// kind, and the player's later entry must not start a fight that has no boss.
TEST_F(BossIntroductionTest,
       ABossThePoolCannotGiveFaultsTheIntroductionAndLeavesTheTriggerUnheard) {
    pool.make = nullptr;
    engine::LogCapture log;

    engine::Task<void> started = introduction->StartIntroduction(EnemyType::HotelBoss);
    Tick(2, 0.05F);
    EXPECT_TRUE(started.IsFaulted());
    started.Forget();
    EXPECT_TRUE(log.Contains("no HotelBoss could be taken from the enemy pool"));

    trigger->OnTriggerEnter(*player);
    EXPECT_EQ(run.activations, 0);
    EXPECT_EQ(shots->plays, 0);
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct DoorCase {
    const char* name;
    std::vector<engine::Vector3> torqueOptions;
    bool spins;
};

// The base fixture already is a test class, so only the parameter access is mixed in.
class MovieStudioDoor : public BossIntroductionTest,
                        public ::testing::WithParamInterface<DoorCase> {};

// Hits at 0.5 s and at 0.5 + 0.4 + 0.3 s after the entry; the door falls free only at the second,
// pushed through its centre, so it spins only by a torque option.
TEST_P(MovieStudioDoor, IsHitTwiceOnTimeAndFreedOnlyAtTheSecondHit) {
    engine::GameObject* doorObject = scene.GetWorld().CreateGameObject("Door");
    actors.emplace_back(doorObject);
    doorObject->transform()->SetPosition({0.0F, 1.0F, 12.0F});
    doorObject->AddComponent<engine::BoxCollider>()->SetSize({3.0F, 2.0F, 0.2F});
    auto* door = doorObject->AddComponent<engine::Rigidbody>();
    // While kinematic, the body ignores forces and is moved by its transform. That keeps the first
    // hit a mere shake and makes IsKinematic the sign that the door has been freed.
    door->SetKinematic(true);
    door->SetUseGravity(false);
    engine::GameObject* studio = scene.GetWorld().CreateGameObject("StudioIntroduction");
    actors.emplace_back(studio);
    MovieStudioBossIntroduction* movie = nullptr;
    CountedDust* dust = nullptr;
    {
        auto dormant = scene.GetWorld().Dormant();
        dust = studio->AddComponent<CountedDust>();
        movie = studio->AddComponent<MovieStudioBossIntroduction>();
        // The trigger and the shots are borrowed from the fixture. Its own introduction is not
        // started in this test, so the single activation below comes from this one.
        movie->trigger = trigger;
        movie->sequence = shots;
        movie->delayBeforeTweenHit = 0.5F;
        movie->tweenDuration = 0.4F;
        movie->delayBeforeForceHit = 0.3F;
        movie->tweenPunchValue = {0.0F, 20.0F, 0.0F};
        movie->doorRigidbody = door;
        movie->dropForce = {0.0F, 0.0F, 5.0F};
        movie->torqueOptions = GetParam().torqueOptions;
        movie->particleController = dust;
        container.Instantiator().InjectGameObject(*studio);
    }
    // Checked before StartIntroduction, so the lights must come on as the component wakes and not
    // with the fight.
    EXPECT_TRUE(light.IsActive()) << "the studio turns its lights on";
    engine::Task<void> started = movie->StartIntroduction(EnemyType::HotelBoss);
    // These two ticks pass before the player enters and do not count towards the times below.
    Tick(2, 0.05F);
    started.Forget();

    trigger->OnTriggerEnter(*player);
    EXPECT_EQ(run.activations, 1) << "the boss is revealed at once";
    Tick(9, 0.05F);  // 0.45 s
    EXPECT_EQ(dust->plays, 0);
    Tick(2, 0.05F);  // 0.55 s
    EXPECT_EQ(dust->plays, 1);
    EXPECT_TRUE(door->IsKinematic());
    // At 0.65 s the punch is under way, as it lasts from 0.5 to 0.9 s. The door started unrotated,
    // so a y angle other than 0 comes from the punch.
    Tick(2, 0.05F);
    EXPECT_NE(doorObject->transform()->LocalRotation().EulerAngles().y, 0.0F)
        << "the punch turns the door";
    // The second hit is due at 0.5 + 0.4 + 0.3 = 1.2 s, so at 1.15 s the door must still be held.
    Tick(10, 0.05F);  // 1.15 s
    EXPECT_TRUE(door->IsKinematic());
    EXPECT_EQ(dust->stops, 0);
    Tick(4, 0.05F);  // 1.35 s
    EXPECT_FALSE(door->IsKinematic());
    // The second hit stops the dust once and plays it again, which makes two plays in all.
    EXPECT_EQ(dust->stops, 1);
    EXPECT_EQ(dust->plays, 2);
    EXPECT_GT(door->Velocity().z, 0.0F);
    // An empty list must leave the door without spin and not fail on choosing from nothing. With a
    // single option the choice is fixed, so the result is the same on each run.
    EXPECT_EQ(door->AngularVelocity().Magnitude() > 0.01F, GetParam().spins);
}

INSTANTIATE_TEST_SUITE_P(
    Torque, MovieStudioDoor,
    ::testing::Values(DoorCase{"NoOptionsNoSpin", {}, false},
                      DoorCase{"OneOptionSpins", {engine::Vector3(0.0F, 3.0F, 0.0F)}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::ai_test
