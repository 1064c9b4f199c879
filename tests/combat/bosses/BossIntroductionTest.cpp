#include <gtest/gtest.h>

#include <string>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorHealth.h"
#include "combat/actors/EnemyStats.h"
#include "combat/ai/MovementActions.h"
#include "combat/bosses/BossIntroduction.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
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

class CountedActivation final : public IExpeditionStrategyActivation {
public:
    void ActivateStrategy() override { ++activations; }
    int activations = 0;
};

struct ActivationFake {
    CountedActivation run;
};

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
        point->transform()->SetRotation(engine::Quaternion::Euler(0.0F, 180.0F, 0.0F));
        engine::GameObject* triggerObject = scene.GetWorld().CreateGameObject("Trigger");
        triggerObject->transform()->SetParent(arena->transform());
        engine::GameObject* introObject = scene.GetWorld().CreateGameObject("Introduction");
        introObject->transform()->SetParent(arena->transform());
        {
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
        playerObject->SetLayer(PlayerTrigger::kPlayerLayer);
        actors.emplace_back(playerObject);
        player = playerObject->AddComponent<engine::BoxCollider>();
    }

    static std::shared_ptr<const engine::behaviour::BehaviourTree> Idle() {
        engine::behaviour::TreeBuilder b("Idle");
        return b.Root(b.Node(IdleNode{})).Build();
    }
    ActorEnemy& Start() {
        engine::Task<void> started = introduction->StartIntroduction(EnemyType::HotelBoss);
        Tick(3, 0.05F);
        EXPECT_TRUE(started.IsDone());
        started.Forget();
        EXPECT_NE(introduction->BossEnemy(), nullptr);
        return *introduction->BossEnemy();
    }
    static bool Shown(const ActorEnemy& boss) {
        return boss.GetComponentInChildren<ModelFlash>(true)->gameObject()->ActiveSelf();
    }

    PlayerTrigger* trigger = nullptr;
    CountedShots* shots = nullptr;
    BossIntroduction* introduction = nullptr;
    engine::BoxCollider* player = nullptr;
};

TEST_F(BossIntroductionTest, TheBossWaitsOnItsSpawnPointHiddenHarmlessAndIdle) {
    ActorEnemy& boss = Start();

    EXPECT_EQ(pool.taken, (std::vector<EnemyType>{EnemyType::HotelBoss}));
    EXPECT_EQ(boss.GetComponent<EnemyStats>()->Level(), 2) << "at the selected difficulty";
    EXPECT_EQ(boss.transform()->Position(), engine::Vector3(0.0F, 0.0F, 6.0F));
    EXPECT_NEAR(boss.transform()->Rotation().EulerAngles().y, 180.0F, 0.01F);
    EXPECT_FALSE(Shown(boss));
    EXPECT_TRUE(boss.Invincible());
    EXPECT_FALSE(TreeOf(*boss.gameObject()).IsRunning()) << "not even after its first frames";
    EXPECT_EQ(run.activations, 0);
    EXPECT_EQ(shots->plays, 0);
}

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

TEST_F(BossIntroductionTest, AnotherLayerEnteringWakesNothing) {
    ActorEnemy& boss = Start();
    engine::GameObject* zombie = scene.GetWorld().CreateGameObject("Zombie");
    zombie->SetLayer(11);
    actors.emplace_back(zombie);

    trigger->OnTriggerEnter(*zombie->AddComponent<engine::BoxCollider>());
    EXPECT_EQ(run.activations, 0);
    EXPECT_FALSE(Shown(boss));
}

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

}  // namespace
}  // namespace game::ai_test
