#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "assets/IAssets.h"
#include "combat/actors/ActorEnemy.h"
#include "combat/actors/DropLootOnDeath.h"
#include "combat/actors/ICombat.h"
#include "combat/enemies/IEnemyFacade.h"
#include "combat/enemies/encounters/EnemyRailingTrigger.h"
#include "combat/enemies/encounters/EnemyWindowTrigger.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/behaviour/BehaviourTree.h"
#include "engine/behaviour/BehaviourTreeComponent.h"
#include "engine/core/Log.h"
#include "engine/di/Declarations.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/scenefile/Template.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "expeditions/IExpeditionBuilder.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/run/ExpeditionReferences.h"
#include "expeditions/scene/ExpeditionArriveTruck.h"
#include "expeditions/scene/ExploderIntroduction.h"
#include "expeditions/scene/SpitterIntroduction.h"
#include "expeditions/ui/ExpeditionGameplayDialog.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/world/IMap.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "tests/flow/composition/SessionFixture.h"
#include "ui/core/Button.h"
#include "ui/input/IInputService.h"

namespace game {
namespace {

constexpr float kFrame = 1.0F / 60.0F;

struct QuietStart {
    QuietStart() {
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Input::ResetForTests();
    }
    ~QuietStart() { engine::Input::ResetForTests(); }
};

struct LevelServices {
    using Deps = engine::Deps<IExpeditionBuilder, IMap, ExpeditionReferences>;
    LevelServices(IExpeditionBuilder& builder, IMap& map, ExpeditionReferences& references)
        : builder(builder), map(map), references(references) {}
    IExpeditionBuilder& builder;
    IMap& map;
    ExpeditionReferences& references;
};

// A built expedition level whose arrival is staged with an introduction placed in it, as a
// train-crash level places its own; the completion check reads the train-crash record whatever
// the level played. Chunks that carry encounters are placed beside it.
class EnemyIntroductions : private QuietStart, public session_test::Session {
protected:
    // The level built, its truck still on its way; the train-crash record at its index
    // completed or not.
    void EnterLevel(bool trainCrashLevelCompleted,
                    ExpeditionZoneName zone = ExpeditionZoneName::VacationDistrict,
                    int levelIndex = 0) {
        StoreHubPlayer();
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
        IZonesFacade& zones = Project<IZonesFacade>();
        zones.GetZoneLevelSaveData(ExpeditionZoneName::TrainCrash, levelIndex).isCompleted =
            trainCrashLevelCompleted;
        zones.SetCurrentZoneAndLevel(zone, levelIndex, ExpeditionType::Expedition);
        Project<ISceneService>().LoadScene("Expedition");
        ASSERT_TRUE(Within(600, [&] {
            return session->ActiveSceneName() == "Expedition" &&
                   !Project<ISceneService>().ChangingScene();
        }));
        level = Project<InstantiatorProvider>().Instantiator().Instantiate<LevelServices>();
        const auto zoneConfig = zones.GetCurrentZoneConfig();
        ASSERT_NE(zoneConfig, nullptr);
        IMap& map = level->map;
        built = level->builder.SetZoneConfig(zoneConfig)
                    .SetLevelIndex(levelIndex)
                    .SetLevelConfig(zones.GetCurrentZoneLevelConfig())
                    .SetGeneratingSeed(0)
                    .OnChunksGenerated([&map] { map.Init(); })
                    .Build();
        ASSERT_TRUE(Within(120, [&] { return built.IsDone(); }));
        ASSERT_TRUE(built.IsCompleted());
        engine::GameObject* truck = level->references.ExpeditionArriveTruck.Get();
        ASSERT_NE(truck, nullptr);
        spawning = engine::ScopedSubscription(
            truck->GetComponent<ExpeditionArriveTruck>()->OnPlayerSpawn(),
            [this] { spawnedAt = engine::Time::TimeSinceStart(); });
        hud = SceneUi().GetDialog<ExpeditionGameplayDialog>();
    }
    engine::Transform& Point(const std::string& name, const engine::Vector3& at) {
        engine::GameObject* object = session->World().CreateGameObject(name);
        object->transform()->SetPosition(at);
        return *object->transform();
    }
    // The introduction of kind T with its camera-pan trigger, injected as the level's objects.
    template <typename T>
    T& Place(const std::string& name, const std::function<void(T&)>& configure) {
        engine::GameObject* object = session->World().CreateGameObject(name);
        T* introduction = nullptr;
        {
            auto dormant = session->World().Dormant();
            introduction = object->AddComponent<T>();
            pan = session->World().CreateGameObject("PanTrigger");
            introduction->trigger = pan.Get();
            configure(*introduction);
            Project<InstantiatorProvider>().Instantiator().InjectGameObject(*object);
        }
        return *introduction;
    }
    SpitterIntroduction& PlaceSpitter() {
        return Place<SpitterIntroduction>(
            "SpitterIntroduction", [this](SpitterIntroduction& intro) {
                intro.spitterSpawnPoint = &Point("SpitterSpawn", {2.0F, 0.0F, -45.0F});
                intro.spitPoint = &Point("SpitPoint", {-2.0F, 0.0F, -47.0F});
                intro.spitterIntroEnemyBehavior = Tree("BT_SpitterIntroduction");
                intro.scaredPlayerRotation = {0.0F, 90.0F, 0.0F};
            });
    }
    ExploderIntroduction& PlaceExploder() {
        return Place<ExploderIntroduction>(
            "ExploderIntroduction", [this](ExploderIntroduction& intro) {
                intro.exploderSpawnPoint = &Point("ExploderSpawn", {3.0F, 0.0F, -44.0F});
                intro.eatingExploderSpawnPoint = &Point("EatingSpot", {-3.0F, 0.0F, -44.0F});
                intro.explodingEnemyBehavior = Tree("BT_ExploderIntroduction");
                engine::GameObject* eating = session->World().CreateGameObject("EatingZombie");
                intro.eatingZombie = eating->AddComponent<engine::AnimationPlayer>();
                intro.eatingZombieTexture = engine::AssetRef<engine::Texture>(
                    "Walker_Skin_Ragged",
                    Project<IAssets>().Load<engine::Texture>("Walker_Skin_Ragged"));
            });
    }
    engine::AssetRef<engine::behaviour::BehaviourTree> Tree(const std::string& address) {
        return engine::AssetRef<engine::behaviour::BehaviourTree>(
            address, Project<IAssets>().Load<engine::behaviour::BehaviourTree>(address));
    }
    bool PanInteractable() const {
        return hud != nullptr && hud->showNearestObjectiveButton &&
               hud->showNearestObjectiveButton->Interactable();
    }
    bool Within(int frames, const std::function<bool()>& done) {
        return session->RunUntil(done, frames, kFrame);
    }
    void Frames(int count) {
        session->RunUntil([] { return false; }, count, kFrame);
    }
    // The shipped chunk's copy at `at`, on a ground of its own beside the level.
    engine::GameObject* PlaceChunk(const std::string& address, const engine::Vector3& at) {
        engine::GameObject* ground = session->World().CreateGameObject("SideGround");
        ground->transform()->SetPosition(at + engine::Vector3{7.5F, -0.5F, 7.5F});
        ground->AddComponent<engine::BoxCollider>()->SetSize({20.0F, 1.0F, 20.0F});
        const auto chunk = Project<IAssets>().Load<engine::Template>(address);
        return chunk != nullptr ? Project<IAssets>().Instantiate(*chunk, at) : nullptr;
    }
    template <typename T>
    T* In(engine::GameObject& chunk) {
        auto parts = chunk.GetComponentsInChildren<T>(true);
        return parts.empty() ? nullptr : parts.front();
    }
    void Stand(const engine::Vector3& at) {
        PlayerBehaviour::Instance()->transform()->SetPosition(at);
        Frames(3);
    }
    // Every enemy of the kind in the scene, pooled ones included.
    int Enemies(EnemyType type) {
        int count = 0;
        for (const ActorEnemy* enemy : session->World().FindObjectsOfType<ActorEnemy>(false)) {
            count += enemy->Type() == type ? 1 : 0;
        }
        return count;
    }

    std::unique_ptr<LevelServices> level;
    engine::Task<void> built;
    ExpeditionGameplayDialog* hud = nullptr;
    engine::ScopedSubscription spawning;
    double spawnedAt = -1.0;
    engine::Ref<engine::GameObject> pan;
};

// On a completed train-crash level neither introduction makes an enemy: the pan button and input
// come back at once and the trigger and the introduction are gone.
TEST_F(EnemyIntroductions, ACompletedLevelMakesNoEnemyAndGivesInputAndThePanButtonBack) {
    ASSERT_NO_FATAL_FAILURE(EnterLevel(true));
    for (const char* kind : {"spitter", "exploder"}) {
        SCOPED_TRACE(kind);
        const int spitters = Enemies(EnemyType::Spitter);
        const int exploders = Enemies(EnemyType::Exploder);
        engine::Ref<engine::GameObject> introduction{std::string(kind) == "spitter"
                                                         ? PlaceSpitter().gameObject()
                                                         : PlaceExploder().gameObject()};
        Frames(3);
        EXPECT_FALSE(introduction) << "removed itself";
        EXPECT_FALSE(pan) << "the trigger is gone";
        EXPECT_TRUE(PanInteractable());
        EXPECT_TRUE(Project<IInputService>().Enabled());
        EXPECT_EQ(Enemies(EnemyType::Spitter), spitters);
        EXPECT_EQ(Enemies(EnemyType::Exploder), exploders);
    }
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Enemy introduction"));
}

// The spitter waits hidden on its scripted tree with the spit point handed over; from the
// player's arrival the scene lasts 1942 + 4500 ms of game time (held while the time scale is
// 0), turns the player to the fright rotation and leaves the spitter in the level on its
// ordinary tree.
TEST_F(EnemyIntroductions, TheSpitterSceneLastsItsGameTimeAndLeavesTheSpitterInTheLevel) {
    ASSERT_NO_FATAL_FAILURE(EnterLevel(false));
    SpitterIntroduction& intro = PlaceSpitter();
    engine::Ref<engine::GameObject> introduction{intro.gameObject()};
    ASSERT_TRUE(Within(30, [&] { return intro.CinematicEnemy() != nullptr; }));
    engine::Ref<ActorEnemy> spitter{intro.CinematicEnemy()};
    EXPECT_EQ(spitter->gameObject()->Name(), "Enemy_Spitter_Cinematic");
    EXPECT_FALSE(spitter->gameObject()->ActiveSelf()) << "hidden until the player arrives";
    auto* tree = spitter->GetComponent<engine::behaviour::BehaviourTreeComponent>();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->behaviour.Key(), "BT_SpitterIntroduction");
    ASSERT_NE(tree->Variables(), nullptr);
    const engine::Vector3* aim = tree->Variables()->Get<engine::Vector3>("SpitPosition");
    ASSERT_NE(aim, nullptr);
    EXPECT_EQ(*aim, (engine::Vector3{-2.0F, 0.0F, -47.0F}));
    EXPECT_FALSE(PanInteractable());

    ASSERT_TRUE(Within(600, [&] { return spawnedAt >= 0.0; }));
    EXPECT_TRUE(spitter->gameObject()->ActiveSelf()) << "shown at the arrival";
    engine::Time::SetTimeScale(0.0F);
    Frames(600);
    engine::Time::SetTimeScale(1.0F);
    EXPECT_TRUE(introduction) << "held at time scale 0";
    const PlayerBehaviour* player = PlayerBehaviour::Instance();
    ASSERT_NE(player, nullptr);
    // The player's own aim may take over afterwards; the turn ends on the fright rotation.
    float closest = 360.0F;
    ASSERT_TRUE(Within(60 * 3, [&] {
        closest = std::min(closest, std::fabs(player->transform()->EulerAngles().y - 90.0F));
        return engine::Time::TimeSinceStart() - spawnedAt > 1.942 + 0.6;
    }));
    EXPECT_LT(closest, 0.5F) << "turned in fright";
    ASSERT_TRUE(Within(60 * 7, [&] { return !introduction; }));
    const double lasted = engine::Time::TimeSinceStart() - spawnedAt;
    EXPECT_NEAR(lasted, 1.942 + 4.5, 0.1);
    EXPECT_FALSE(pan);
    EXPECT_TRUE(PanInteractable());
    EXPECT_TRUE(Project<IInputService>().Enabled());
    ASSERT_TRUE(spitter) << "the spitter stays";
    EXPECT_EQ(spitter->transform()->Parent(), nullptr);
    EXPECT_EQ(tree->behaviour.Key(), "BT_Spitter") << "its ordinary tree";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Enemy introduction"));
}

// The exploder scene waits for its scripted exploder, which drops no loot, to die; 2500 ms
// later a real exploder with the eating zombie's skin takes the decoration's place.
TEST_F(EnemyIntroductions, TheExploderSceneWaitsForTheScriptedDeathThenReplacesTheEatingZombie) {
    ASSERT_NO_FATAL_FAILURE(EnterLevel(false));
    ExploderIntroduction& intro = PlaceExploder();
    engine::Ref<engine::GameObject> introduction{intro.gameObject()};
    engine::Ref<engine::GameObject> eating{intro.eatingZombie->gameObject()};
    Frames(2);
    EXPECT_FALSE(Project<IInputService>().Enabled());
    EXPECT_FALSE(PanInteractable());
    ASSERT_TRUE(Within(600, [&] { return spawnedAt >= 0.0; }));
    ASSERT_TRUE(Within(30, [&] { return intro.CinematicEnemy() != nullptr; }));
    engine::Ref<ActorEnemy> scripted{intro.CinematicEnemy()};
    EXPECT_EQ(scripted->gameObject()->Name(), "Enemy_Exploder_Cinematic");
    const DropLootOnDeath* scriptedLoot = scripted->GetComponent<DropLootOnDeath>();
    ASSERT_NE(scriptedLoot, nullptr);
    EXPECT_FALSE(scriptedLoot->Enabled()) << "no loot";
    Frames(300);
    EXPECT_TRUE(introduction) << "waits while the exploder lives";
    EXPECT_FALSE(PanInteractable());
    EXPECT_EQ(intro.EatingExploder(), nullptr);

    scripted->Health()->TakeDamage(
        DamageArgs(100000, nullptr, scripted->Damageable(), 0.0F, 0.0F, engine::Vector3::zero));
    Frames(140);
    EXPECT_TRUE(introduction) << "2.5 s after the death";
    ASSERT_TRUE(Within(30, [&] { return !introduction; }));
    EXPECT_FALSE(eating) << "the decoration is gone";
    EXPECT_FALSE(pan);
    EXPECT_TRUE(PanInteractable());
    EXPECT_TRUE(Project<IInputService>().Enabled());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Enemy introduction"));
}

// The scripted exploder blows up on its own tree's death branch and goes back to the pool, which
// hands the same body out as the exploder that replaces the eating zombie: that one is an
// ordinary exploder again, with its own name, tree and loot.
TEST_F(EnemyIntroductions, TheExploderThatReplacesTheEatingZombieIsOrdinaryEvenOnTheScriptedBody) {
    ASSERT_NO_FATAL_FAILURE(EnterLevel(false));
    ExploderIntroduction& intro = PlaceExploder();
    engine::Ref<engine::GameObject> introduction{intro.gameObject()};
    ASSERT_TRUE(Within(600, [&] { return spawnedAt >= 0.0; }));
    ASSERT_TRUE(Within(30, [&] { return intro.CinematicEnemy() != nullptr; }));
    engine::Ref<ActorEnemy> scripted{intro.CinematicEnemy()};

    scripted->Health()->TakeDamage(
        DamageArgs(100000, nullptr, scripted->Damageable(), 0.0F, 0.0F, engine::Vector3::zero));
    ASSERT_TRUE(Within(60 * 4, [&] { return !introduction; }));
    // The scene is over: the exploder standing on the eating spot is the one that replaced it.
    engine::Ref<ActorEnemy> replacing;
    for (ActorEnemy* enemy : session->World().FindObjectsOfType<ActorEnemy>(false)) {
        const engine::Vector3 at = enemy->transform()->Position();
        if (enemy->Type() == EnemyType::Exploder && enemy->Alive() &&
            std::hypot(at.x + 3.0F, at.z + 44.0F) < 0.5F) {
            replacing = enemy;
        }
    }
    ASSERT_TRUE(replacing);
    EXPECT_EQ(replacing.Get(), scripted.Get()) << "the pool gave the blown-up body out again";
    EXPECT_EQ(replacing->gameObject()->Name(), "Enemy_Exploder");
    const DropLootOnDeath* loot = replacing->GetComponent<DropLootOnDeath>();
    ASSERT_NE(loot, nullptr);
    EXPECT_TRUE(loot->Enabled()) << "it keeps its loot";
    auto* tree = replacing->GetComponent<engine::behaviour::BehaviourTreeComponent>();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->behaviour.Key(), "BT_Exploder");
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Enemy introduction"));
}

// Without the pooled kind the scene cannot play; it still finishes, logged, so the player gets
// input and the pan button back.
TEST_F(EnemyIntroductions, AnIntroductionWhoseEnemyCannotBeMadeStillFinishes) {
    ASSERT_NO_FATAL_FAILURE(EnterLevel(false));
    SpitterIntroduction& intro =
        Place<SpitterIntroduction>("SpitterIntroduction", [this](SpitterIntroduction& spitter) {
            spitter.spitterSpawnPoint = &Point("SpitterSpawn", {2.0F, 0.0F, -45.0F});
        });
    engine::Ref<engine::GameObject> introduction{intro.gameObject()};
    Frames(3);
    EXPECT_FALSE(introduction);
    EXPECT_FALSE(pan);
    EXPECT_TRUE(Project<IInputService>().Enabled());
    EXPECT_TRUE(PanInteractable());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "\"SpitterIntroduction\" has no spawn or spit point"));
}

// The pier's window encounter, walked into once the player is out of the truck: a walker jumps
// in through the window, lands in front of it hurtable and fights; the parking's railing walker
// waits on its edge from the start, unhurt, and drops down to chase the player who walks in.
TEST_F(EnemyIntroductions, ThePiersWindowWalkerJumpsInAndTheParkingsRailingWalkerDropsDown) {
    ASSERT_NO_FATAL_FAILURE(EnterLevel(true));
    ASSERT_TRUE(Within(600, [&] { return spawnedAt >= 0.0; }));
    engine::GameObject* pier = PlaceChunk("Expeditions/VacationDistrict/VD_Pier", {60, 0, 0});
    engine::GameObject* parking =
        PlaceChunk("Expeditions/VacationDistrict/VD_Parking", {60, 0, 40});
    ASSERT_TRUE(pier != nullptr && parking != nullptr);
    auto* window = In<EnemyWindowTrigger>(*pier);
    auto* railing = In<EnemyRailingTrigger>(*parking);
    ASSERT_TRUE(window != nullptr && railing != nullptr);
    ASSERT_TRUE(Within(30, [&] { return railing->Enemy() != nullptr; }));
    ActorEnemy* waiting = railing->Enemy();
    EXPECT_TRUE(waiting->Invincible()) << "waits unhurt on its edge";
    EXPECT_LT(engine::Vector3::Distance(waiting->transform()->Position(),
                                        railing->startPosition->Position()),
              0.05F);
    IDamageable* target = Project<IPlayerGameplayFacade>().GetPlayer();

    Stand(window->transform()->Position() + engine::Vector3{1.0F, 0.0F, 0.0F});
    ASSERT_TRUE(Within(180, [&] { return window->enemy.Get() != nullptr; }));
    ActorEnemy* jumper = window->enemy.Get();
    EXPECT_TRUE(jumper->Invincible()) << "in the air";
    ASSERT_TRUE(Within(60 * 4, [&] { return jumper->Combat()->ActorEnabled(); }))
        << "fights once landed";
    EXPECT_FALSE(jumper->Invincible());
    EXPECT_LT(engine::Vector3::Distance(jumper->transform()->Position(),
                                        window->enemyEndPosition->Position()),
              0.3F);

    Stand(railing->transform()->Position());
    ASSERT_TRUE(railing->EncounterStarted());
    ASSERT_TRUE(Within(60 * 4, [&] { return !waiting->Invincible() || !waiting->Alive(); }));
    if (waiting->Alive()) {
        ASSERT_TRUE(Within(60 * 2, [&] { return waiting->Combat()->Target() == target; }))
            << "chases the player";
        EXPECT_LT(waiting->transform()->Position().y, 0.5F) << "down on the ground";
    }
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Enemy encounter"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "EnemyRailingTrigger"));
}

// The train crash's level 0 carries the exploder scene and its camera-pan trigger: the
// decoration eats until the scripted exploder dies, and 2500 ms later a real exploder stands in
// its place, the trigger and the scene gone.
TEST_F(EnemyIntroductions, TheTrainCrashsLevelZeroStagesTheExploder) {
    ASSERT_NO_FATAL_FAILURE(EnterLevel(false, ExpeditionZoneName::TrainCrash, 0));
    auto* exploder = session->World().FindObjectOfType<ExploderIntroduction>();
    ASSERT_NE(exploder, nullptr);
    EXPECT_EQ(session->World().FindObjectOfType<SpitterIntroduction>(), nullptr);
    engine::Ref<engine::GameObject> scene{exploder->gameObject()};
    engine::Ref<engine::GameObject> trigger{exploder->trigger.Get()};
    ASSERT_TRUE(trigger);
    ASSERT_TRUE(exploder->eatingExploderSpawnPoint && exploder->eatingZombie);
    const engine::Vector3 eatingSpot = exploder->eatingExploderSpawnPoint->Position();
    engine::Ref<engine::GameObject> eating{exploder->eatingZombie->gameObject()};
    ASSERT_TRUE(Within(600, [&] { return spawnedAt >= 0.0; }));
    ASSERT_TRUE(Within(30, [&] { return exploder->CinematicEnemy() != nullptr; }));
    exploder->CinematicEnemy()->Health()->TakeDamage(
        DamageArgs(100000, nullptr, exploder->CinematicEnemy()->Damageable(), 0.0F, 0.0F,
                   engine::Vector3::zero));
    ASSERT_TRUE(Within(60 * 3, [&] { return !scene; }));
    EXPECT_FALSE(trigger);
    EXPECT_TRUE(PanInteractable());
    EXPECT_FALSE(eating) << "the decoration is gone";
    bool replaced = false;
    for (const ActorEnemy* enemy : session->World().FindObjectsOfType<ActorEnemy>(false)) {
        replaced = replaced ||
                   (enemy->Type() == EnemyType::Exploder && enemy->Alive() &&
                    engine::Vector3::Distance(enemy->transform()->Position(), eatingSpot) < 0.5F);
    }
    EXPECT_TRUE(replaced) << "a real exploder where the zombie ate";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Enemy introduction"));
}

// Level 2, where the spitter unlocks, carries the spitter's scene, which lets its spitter loose.
TEST_F(EnemyIntroductions, TheTrainCrashsLevelTwoLetsItsSpitterLoose) {
    ASSERT_NO_FATAL_FAILURE(EnterLevel(false, ExpeditionZoneName::TrainCrash, 2));
    auto* spitter = session->World().FindObjectOfType<SpitterIntroduction>();
    ASSERT_NE(spitter, nullptr);
    engine::Ref<engine::GameObject> spitScene{spitter->gameObject()};
    ASSERT_TRUE(Within(600, [&] { return spawnedAt >= 0.0; }));
    ASSERT_TRUE(Within(60 * 8, [&] { return !spitScene; }));
    EXPECT_GE(Enemies(EnemyType::Spitter), 1) << "the spitter stays";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Enemy introduction"));
}

}  // namespace
}  // namespace game
