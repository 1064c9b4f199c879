#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "support/RespawningGameplay.h"
#include "support/StandingPlayer.h"
#include "support/WorldFrames.h"
#include "world/triggers/Lift.h"

namespace game {
namespace {

using Rider = test_support::StandingPlayer;
using Gameplay = test_support::RespawningGameplay;

engine::ClipTransition Clip(const char* name, float length) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->length = length;
    engine::ClipTransition transition;
    transition.clip = engine::AssetRef<engine::AnimationClip>(name, clip);
    transition.fadeDuration = 0.0F;
    return transition;
}

// A lift whose up ride takes 1 s and down ride 2 s, with the player standing on the ground.
class LiftTest : public ::testing::Test {
protected:
    LiftTest() {
        ground = world.CreateGameObject("Ground");
        playerObject = world.CreateGameObject("Player", *ground->transform());
        collider = playerObject->AddComponent<engine::SphereCollider>();
        rider = std::make_unique<Rider>(*playerObject);
        gameplay.player = rider.get();
        auto dormant = world.Dormant();  // built and given its services before it wakes
        engine::GameObject* shaft = world.CreateGameObject("Lift");
        engine::GameObject* cabin = world.CreateGameObject("Cabin", *shaft->transform());
        lift = shaft->AddComponent<Lift>();
        lift->animancer = shaft->AddComponent<engine::AnimationPlayer>();
        lift->movementUp = Clip("Up", 1.0F);
        lift->movementDown = Clip("Down", 2.0F);
        lift->liftCabin = cabin->transform();
        lift->firstFloorHeight = 0.5F;
        lift->secondFloorHeight = 4.5F;
        lift->Construct(gameplay);
        subscriptions.emplace_back(lift->OnMovementStarted(), [this] {
            events.push_back(std::string("started ") + (lift->IsOnFirstFloor() ? "1" : "2"));
        });
        subscriptions.emplace_back(lift->OnMovementCompleted(),
                                   [this] { events.push_back("completed"); });
    }
    ~LiftTest() override { test_support::DestroyAllObjects(world); }

    void Run(float seconds) {
        test_support::RunWorldFrames(world, static_cast<int>(seconds * 60.0F), 1.0F / 60.0F);
    }
    bool Carried() const {
        return playerObject->transform()->Parent() == lift->liftCabin.Get() && !collider->Enabled();
    }
    bool Released() const {
        return playerObject->transform()->Parent() == nullptr && collider->Enabled();
    }

    engine::World world;
    engine::GameObject* ground = nullptr;
    engine::GameObject* playerObject = nullptr;
    engine::Collider* collider = nullptr;
    std::unique_ptr<Rider> rider;
    Gameplay gameplay;
    Lift* lift = nullptr;
    std::vector<std::string> events;
    std::vector<engine::ScopedSubscription> subscriptions;
};

// Up, then down: the flag flips before the start is raised and the player rides inside with
// its collider off until the clip ends, then stands at the scene root.
TEST_F(LiftTest, ARideCarriesThePlayerUntilItsClipEndsAndTheNextGoesTheOtherWay) {
    Run(0.1F);
    EXPECT_TRUE(lift->IsOnFirstFloor());
    lift->MoveWithPlayerInside();
    EXPECT_TRUE(Carried());
    Run(0.8F);
    EXPECT_EQ(events, (std::vector<std::string>{"started 2"}));
    Run(0.4F);
    EXPECT_TRUE(Released());
    EXPECT_EQ(events, (std::vector<std::string>{"started 2", "completed"}));

    lift->MoveWithPlayerInside();
    Run(1.5F);
    EXPECT_TRUE(Carried()) << "the down clip is the longer one";
    Run(0.7F);
    EXPECT_TRUE(Released());
    EXPECT_EQ(events,
              (std::vector<std::string>{"started 2", "completed", "started 1", "completed"}));
}

// A ride asked for mid-ride flips the floor again and plays the other clip; only its end lets
// the player go.
TEST_F(LiftTest, ARideMidRideTurnsTheCabinBack) {
    Run(0.1F);
    lift->MoveWithPlayerInside();
    Run(0.5F);
    lift->MoveWithPlayerInside();
    EXPECT_TRUE(lift->IsOnFirstFloor());
    Run(1.0F);
    EXPECT_TRUE(Carried()) << "the up clip's end is not the down ride's";
    Run(1.2F);
    EXPECT_TRUE(Released());
    EXPECT_EQ(events, (std::vector<std::string>{"started 2", "started 1", "completed"}));
}

// Revived or spawned at or above the second floor with the cabin below, the empty cabin rides
// up without a completion and leaves the player free; between the floors it always comes; on
// its own floor it stays.
TEST_F(LiftTest, TheEmptyCabinComesToTheFloorThePlayerIsRevivedOn) {
    struct Case {
        float height;
        bool cabinOnFirst;
        bool spawn;  // spawned rather than revived
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {4.5F, true, false, {"started 2"}},
        {6.0F, false, false, {}},
        {0.5F, true, true, {}},
        {0.5F, false, true, {"started 1"}},
        {2.0F, true, false, {"started 2"}},
        {2.0F, false, true, {"started 1"}},
    };
    Run(0.1F);
    for (const Case& c : cases) {
        if (lift->IsOnFirstFloor() != c.cabinOnFirst) {
            lift->MoveWithPlayerInside();
            Run(2.2F);
        }
        events.clear();
        playerObject->transform()->SetPosition({0.0F, c.height, 0.0F});
        if (c.spawn) {
            gameplay.SpawnAt({});
        } else {
            gameplay.RespawnPlayer();
        }
        Run(2.2F);
        EXPECT_EQ(events, c.events) << c.height << (c.spawn ? " spawned" : " revived");
        EXPECT_TRUE(Released());
    }
}

// A player revived mid-ride is let go at once, as a ride's end does.
TEST_F(LiftTest, APlayerRevivedMidRideIsLetGo) {
    Run(0.1F);
    lift->MoveWithPlayerInside();
    Run(0.3F);
    ASSERT_TRUE(Carried());
    playerObject->transform()->SetPosition({0.0F, 0.0F, 0.0F});
    gameplay.RespawnPlayer();
    EXPECT_TRUE(Released());
}

TEST_F(LiftTest, ALiftWithoutACabinOrAPlayerSaysSoAndDoesNotMove) {
    Run(0.1F);
    engine::LogCapture log;
    gameplay.player = nullptr;
    lift->MoveWithPlayerInside();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Lift] Lift has no player to carry"));
    gameplay.player = rider.get();
    lift->liftCabin = nullptr;
    lift->MoveWithPlayerInside();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Lift] Lift has no cabin"));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(lift->IsOnFirstFloor());
    EXPECT_EQ(playerObject->transform()->Parent(), ground->transform()) << "left where it was";
    EXPECT_TRUE(collider->Enabled());
}

}  // namespace
}  // namespace game
