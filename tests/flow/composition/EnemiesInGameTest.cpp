#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/actors/ActorComponent.h"
#include "combat/actors/ActorView.h"
#include "combat/actors/IActorsService.h"
#include "combat/enemies/IEnemyFacade.h"
#include "engine/scene/World.h"
#include "foundation/contracts/combat/IEnemyRegistry.h"
#include "foundation/frame/IBootstrapTickableManager.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "foundation/scenes/Scene.h"
#include "foundation/states/IProcessable.h"
#include "tests/flow/composition/SessionFixture.h"

namespace game {
namespace {

using session_test::Session;

// Records, for each frame tick, whether the project tickables were held at that moment.
class PauseWitness final : public ActorComponent, public IProcessable {
public:
    void Process(float&) override { heldAtTick.push_back(manager->IsPaused()); }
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
            if (state != "DecideGameModeState" || witness != nullptr) {
                return;
            }
            auto& manager = Project<IBootstrapTickableManager>();
            madeWhileHeld = manager.IsPaused();
            engine::World& world = Project<ISceneService>().CurrentScene()->GetWorld();
            engine::GameObject* object = world.CreateGameObject("TestActor");
            {
                auto dormant = world.Dormant();
                object->AddComponent<ActorView>();
                witness = object->AddComponent<PauseWitness>();
                witness->manager = &manager;
                Project<InstantiatorProvider>().Instantiator().InjectGameObject(*object);
            }
        });
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    ASSERT_TRUE(session->RunUntil(
        [&] { return witness != nullptr && witness->heldAtTick.size() >= 3; }, 120, 1.0F / 60.0F));
    EXPECT_TRUE(madeWhileHeld);
    EXPECT_EQ(std::count(witness->heldAtTick.begin(), witness->heldAtTick.end(), true), 0);

    auto& enemies = Project<IEnemyFacade>();
    EXPECT_EQ(enemies.GlobalLevel(), 1);
    EXPECT_FALSE(enemies.HasAnyEnemy());
    EXPECT_TRUE(Project<IEnemyRegistry>().Enemies().empty());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Level config for zone"));
}

}  // namespace
}  // namespace game
