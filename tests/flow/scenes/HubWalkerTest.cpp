#include <gtest/gtest.h>

#include <algorithm>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/IAINavigation.h"
#include "combat/actors/IActorSkin.h"
#include "combat/actors/ICombat.h"
#include "combat/enemies/IEnemyFacade.h"
#include "combat/enemies/IEnemyServices.h"
#include "engine/behaviour/BehaviourTreeComponent.h"
#include "engine/navigation/PathFollower.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "player/behaviour/IPlayerCombatPlugin.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "tests/flow/composition/SessionFixture.h"
#include "tests/flow/scenes/PoolWalker.h"

namespace game {
namespace {

constexpr float kFrame = 1.0F / 60.0F;
constexpr int kWallLayer = 17;

class HubWalker : public session_test::Session {
protected:
    ActorEnemy* TakeWalker(const engine::Vector3& at) {
        return session_test::TakeWalker(*session, Project<IEnemyFacade>(), at);
    }
    // The hub player carries its weapon and would shoot the walker off its walk; these tests
    // are about the walker.
    static void HoldThePlayersFire() {
        PlayerBehaviour* player = PlayerBehaviour::Instance();
        ASSERT_NE(player, nullptr);
        auto* combat = player->GetPlugin<IPlayerCombatPlugin>();
        ASSERT_NE(combat, nullptr);
        combat->SetCombatEnabled(false);
    }
    static float FlatDistance(const engine::Vector3& a, const engine::Vector3& b) {
        return engine::Vector3::Distance({a.x, 0.0F, a.z}, {b.x, 0.0F, b.z});
    }
};

// The shipped walker, taken from the pool in the running hub: it walks the hub's grid to a
// destination, stays within its end distance there, and a hit from behind pushes it on until
// just short of a wall in its way.
TEST_F(HubWalker, AWalkerFromThePoolWalksTheHubGridStopsAtItsDestinationAndIsPushedShortOfAWall) {
    StoreHubPlayer();
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    ASSERT_NO_FATAL_FAILURE(HoldThePlayersFire());
    const engine::Vector3 start{-5.5F, 0.0F, -5.5F};
    ActorEnemy* walker = TakeWalker(start);
    ASSERT_NE(walker, nullptr);
    EXPECT_TRUE(walker->Alive());
    // The walk is the test's own: the walker's tree, started by its first frame, would idle
    // and wander it.
    session->StepFrame(kFrame);
    walker->GetComponent<engine::behaviour::BehaviourTreeComponent>()->DisableBehaviour();
    IAINavigation& navigation = *walker->Navigation();
    engine::PathFollower& follower = *navigation.Path();
    EXPECT_EQ(FlatDistance(walker->transform()->Position(), start), 0.0F);
    EXPECT_TRUE(follower.Enabled());

    const engine::Vector3 destination{2.5F, 0.0F, -5.5F};
    navigation.MoveTo(destination);
    ASSERT_TRUE(session->RunUntil([&] { return follower.ReachedEndOfPath(); }, 900, kFrame));
    EXPECT_TRUE(navigation.DestinationReached());
    EXPECT_LE(FlatDistance(walker->transform()->Position(), destination),
              follower.endReachedDistance);
    for (int frame = 0; frame < 30; ++frame) {
        session->StepFrame(kFrame);
    }
    EXPECT_LE(FlatDistance(walker->transform()->Position(), destination),
              follower.endReachedDistance);
    EXPECT_LT(navigation.Speed(), 0.05F);

    // A wall ahead of it on the blocking layers, 0.4 beyond its collider.
    const engine::Vector3 at = walker->transform()->Position();
    const engine::Vector3 forward = walker->transform()->Forward();
    ASSERT_GT(forward.x, 0.9F);  // it faces where it walked
    constexpr float kRadius = 0.4F;
    constexpr float kGap = 0.4F;
    engine::GameObject* wall = session->World().CreateGameObject("Wall");
    wall->SetLayer(kWallLayer);
    wall->transform()->SetPosition({at.x + kRadius + kGap + 0.5F, 1.0F, at.z});
    wall->AddComponent<engine::BoxCollider>()->SetSize({1.0F, 2.0F, 4.0F});

    Project<IDamageFacade>().ApplyDamage(
        DamageArgs(1, nullptr, walker->Damageable(), 3.0F, 0.0F, at - forward));
    for (int frame = 0; frame < 60; ++frame) {
        session->StepFrame(kFrame);
    }
    const engine::Vector3 pushed = walker->transform()->Position();
    EXPECT_NEAR(pushed.x - at.x, kGap, 0.02F);
    EXPECT_NEAR(pushed.z, at.z, 0.01F);
    EXPECT_TRUE(follower.isStopped);  // it stays until told to walk again
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[ActorSkin]"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "cannot plan"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "not found"));
}

// Takes of the running game's pool: two of a kind are two, a kind without configuration and a
// cancelled take place nothing, and a parked walker comes back as the next take.
TEST_F(HubWalker, ThePoolHandsOutDistinctEnemiesAndPlacesNothingForAMissingKindOrACancel) {
    StoreHubPlayer();
    // The start-up makes one parked enemy of each kind that has a template (walker, tank, jumper,
    // the train, hotel and ShoppingMall bosses, the electric zombie, the spitter and the exploder)
    // in the scene current then, which takes them along when the hub replaces it.
    std::size_t mostParked = 0;
    session->Start();
    ASSERT_TRUE(session->RunUntil(
        [&] {
            std::size_t parked = 0;
            for (ActorEnemy* enemy : session->World().FindObjectsOfType<ActorEnemy>(true)) {
                parked += enemy->gameObject()->ActiveSelf() ? 0 : 1;
            }
            mostParked = std::max(mostParked, parked);
            return session->ActiveStateName() == "HarvestingState";
        },
        600, kFrame));
    EXPECT_EQ(mostParked, 9u);
    // The yard's own walker is out already.
    const int yard = Project<IEnemyFacade>().GetAliveEnemyCount();
    ActorEnemy* first = TakeWalker({-4.0F, 0.0F, -14.0F});
    ActorEnemy* second = TakeWalker({-2.0F, 0.0F, -14.0F});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(Project<IEnemyFacade>().GetAliveEnemyCount(), yard + 2);

    IEnemyPool& pool = Project<IEnemyFacade>().Pool();
    engine::Task<ActorEnemy*> missing =
        pool.TakeEnemy(EnemyType::MuseumBoss, 1, engine::Vector3::zero, {});
    ASSERT_TRUE(session->RunUntil([&] { return missing.IsCompleted(); }, 60, kFrame));
    EXPECT_EQ(missing.Result(), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "EnemyConfig for type MuseumBoss not found!"));

    engine::CancellationTokenSource cancel;
    cancel.Cancel();
    engine::Task<ActorEnemy*> cancelled =
        pool.TakeEnemy(EnemyType::Walker, 1, engine::Vector3::zero, cancel.Token());
    ASSERT_TRUE(session->RunUntil([&] { return cancelled.IsCompleted(); }, 60, kFrame));
    EXPECT_EQ(cancelled.Result(), nullptr);
    EXPECT_EQ(Project<IEnemyFacade>().GetAliveEnemyCount(), yard + 2);

    pool.Put(first);
    EXPECT_FALSE(first->gameObject()->ActiveSelf());
    EXPECT_EQ(TakeWalker({0.0F, 0.0F, -10.0F}), first);
    EXPECT_EQ(first->transform()->Position(), (engine::Vector3{0.0F, 0.0F, -10.0F}));
}

// The shipped walker with its authored tree: it finds the player and walks up to it over the
// hub's grid; a facade hit kills it, its hips drop as a ragdoll, its model sinks and the pool
// takes it back, and the next take hands out the same body whole, its tree running again.
TEST_F(HubWalker, AWalkerWithItsTreeSeeksThePlayerDiesFallsSinksAndComesBackWhole) {
    StoreHubPlayer({"9a70fb47-9290-4312-b302-65202970b5a4"});  // past the garage door
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    ASSERT_NO_FATAL_FAILURE(HoldThePlayersFire());
    IPlayerGameplayFacade& gameplay = Project<IPlayerGameplayFacade>();
    const engine::Vector3 player = gameplay.GetPlayerPosition();
    ActorEnemy* walker = TakeWalker(player + engine::Vector3{6.0F, 0.0F, 0.0F});
    ASSERT_NE(walker, nullptr);
    auto* tree = walker->GetComponent<engine::behaviour::BehaviourTreeComponent>();
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->IsRunning());
    ICombat& combat = *walker->Combat();
    ASSERT_TRUE(session->RunUntil(
        [&] {
            return combat.Target() == gameplay.GetPlayer() &&
                   FlatDistance(walker->transform()->Position(), gameplay.GetPlayerPosition()) <
                       2.0F;
        },
        900, kFrame));
    EXPECT_TRUE(combat.IsNotified());

    engine::Transform* model = walker->Skin()->Model();
    const engine::Vector3 modelAt = model->LocalPosition();
    engine::Transform* hips = nullptr;
    for (int i = 0; i < walker->transform()->ChildCount(); ++i) {
        engine::Transform* child = walker->transform()->GetChild(i);
        if (child->gameObject()->Name() == "Hips") {
            hips = child;
        }
    }
    ASSERT_NE(hips, nullptr);
    const float hipsHeight = hips->Position().y;
    Project<IDamageFacade>().ApplyDamage(DamageArgs(1000000, nullptr, walker->Damageable(), 0.0F,
                                                    3.0F, gameplay.GetPlayerPosition()));
    EXPECT_FALSE(walker->Alive());
    for (int frame = 0; frame < 30; ++frame) {
        session->StepFrame(kFrame);
    }
    EXPECT_FALSE(hips->GetComponent<engine::Rigidbody>()->IsKinematic());
    EXPECT_FALSE(walker->GetComponent<engine::CapsuleCollider>()->Enabled());
    EXPECT_LT(hips->Position().y, hipsHeight);  // it falls

    ASSERT_TRUE(session->RunUntil([&] { return !walker->gameObject()->ActiveSelf(); },
                                  static_cast<int>(9.0F / kFrame), kFrame));
    EXPECT_EQ(TakeWalker(player + engine::Vector3{6.0F, 0.0F, 0.0F}), walker);
    EXPECT_TRUE(walker->Alive());
    EXPECT_TRUE(tree->IsRunning());
    EXPECT_EQ(model->LocalPosition(), modelAt);
    EXPECT_TRUE(hips->GetComponent<engine::Rigidbody>()->IsKinematic());
    EXPECT_TRUE(walker->GetComponent<engine::CapsuleCollider>()->Enabled());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "not found"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[Behaviour]"));
}

}  // namespace
}  // namespace game
