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
#include "support/StandingPlayer.h"
#include "support/WorldFrames.h"
#include "world/triggers/Lift.h"

namespace game {
namespace {

using Rider = test_support::StandingPlayer;
using Gameplay = test_support::PlayerOnlyGameplay;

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
        engine::GameObject* shaft = world.CreateGameObject("Lift");
        engine::GameObject* cabin = world.CreateGameObject("Cabin", *shaft->transform());
        lift = shaft->AddComponent<Lift>();
        lift->animancer = shaft->AddComponent<engine::AnimationPlayer>();
        lift->upClip = Clip("Up", 1.0F);
        lift->downClip = Clip("Down", 2.0F);
        lift->cabin = cabin->transform();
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
        return playerObject->transform()->Parent() == lift->cabin.Get() && !collider->Enabled();
    }
    bool Released() const {
        return playerObject->transform()->Parent() == ground->transform() && collider->Enabled();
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

// Up, then down: the flag flips before the start is raised, the player rides inside with
// its collider off until the clip ends, and a call mid-ride changes nothing.
TEST_F(LiftTest, ARideCarriesThePlayerUntilItsClipEndsAndTheNextGoesTheOtherWay) {
    Run(0.1F);
    EXPECT_TRUE(lift->IsOnFirstFloor());
    lift->MoveWithPlayerInside();
    EXPECT_TRUE(Carried());
    lift->MoveWithPlayerInside();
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

TEST_F(LiftTest, ALiftWithoutACabinOrAPlayerSaysSoAndDoesNotMove) {
    Run(0.1F);
    engine::LogCapture log;
    gameplay.player = nullptr;
    lift->MoveWithPlayerInside();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Lift] Lift has no player to carry"));
    gameplay.player = rider.get();
    lift->cabin = nullptr;
    lift->MoveWithPlayerInside();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Lift] Lift has no cabin"));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(lift->IsOnFirstFloor());
    EXPECT_TRUE(Released());
}

}  // namespace
}  // namespace game
