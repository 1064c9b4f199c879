/*
 * Drives the machinist's component through train states in a small world and checks where its
 * figure stands and whether it shows. SetState picks a walk or an instant change, Walk then steps
 * the world, and the figure's x and active flag tell the outcome. The fixture puts work at x 0 and
 * the door at x 4, so a whole walk takes 4 / 2 = 2 seconds, which the walking times in the tests
 * are chosen around.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "hub/NpcMachinistAnimations.h"
#include "support/WorldFrames.h"

namespace game {
namespace {

// The machinist with its working place 4 units from the train door, walking 2 units a second.
class MachinistWalk : public ::testing::Test {
protected:
    MachinistWalk() {
        machinist = world.CreateGameObject("Machinist")->AddComponent<NpcMachinistAnimations>();
        figure = world.CreateGameObject("Model", *machinist->transform());
        hat = world.CreateGameObject("Hat", *figure->transform());
        hat->SetActive(false);
        machinist->model = figure;
        machinist->hat = hat;
        engine::GameObject* work = world.CreateGameObject("Work");
        engine::GameObject* door = world.CreateGameObject("Door");
        door->transform()->SetPosition({4.0F, 0.0F, 0.0F});
        // The order matters: work comes first and the door last, which is why an arrival starts at
        // x 4 and ends at x 0.
        machinist->waypoints = {work->transform(), door->transform()};
        test_support::StepWorld(world, 0.1F);
    }
    ~MachinistWalk() override { test_support::DestroyAllObjects(world); }

    void Walk(float seconds) {
        // The cast cuts to whole frames of 0.1 seconds: 1.5 gives 15 frames, while 0.25 would give
        // only 2.
        test_support::RunWorldFrames(world, static_cast<int>(seconds * 10), 0.1F);
    }
    float X() const { return figure->transform()->Position().x; }

    engine::World world;
    NpcMachinistAnimations* machinist = nullptr;
    engine::GameObject* figure = nullptr;
    engine::GameObject* hat = nullptr;
};

TEST_F(MachinistWalk, ItStepsOutAtTheDoorWalksToWorkAndBackAndIsGoneWhileTheTrainIsAway) {
    machinist->SetState(TrainState::Arrived);
    EXPECT_FLOAT_EQ(X(), 4.0F);
    EXPECT_TRUE(figure->ActiveSelf());
    EXPECT_TRUE(hat->ActiveSelf());
    Walk(1.0F);
    EXPECT_NEAR(X(), 2.0F, 1e-4F);
    Walk(1.5F);
    EXPECT_FLOAT_EQ(X(), 0.0F);
    EXPECT_FALSE(machinist->Walking());

    machinist->SetState(TrainState::Departing);
    Walk(1.0F);
    EXPECT_TRUE(figure->ActiveSelf());
    // With the second already walked this makes 2.5 seconds, past the 2 the walk needs, so the
    // figure has reached the door and is hidden.
    Walk(1.5F);
    EXPECT_FLOAT_EQ(X(), 4.0F);
    EXPECT_FALSE(figure->ActiveSelf());

    machinist->SetState(TrainState::Arriving);
    EXPECT_FALSE(figure->ActiveSelf());
    machinist->SetState(TrainState::Arrived);
    Walk(0.5F);
    machinist->SetState(TrainState::Departed);  // away at once, wherever it was
    EXPECT_FALSE(figure->ActiveSelf());
    EXPECT_FALSE(machinist->Walking());
}

// His hint listens for him standing at work: told once there, never when he vanishes at the door.
TEST_F(MachinistWalk, ItReportsArrivingAtWorkButNotLeavingByTheDoor) {
    int arrivals = 0;
    // The counter is declared before the subscription, so it outlives the callback that refers to
    // it.
    engine::ScopedSubscription arrived(machinist->OnArrivedAtWork(), [&arrivals] { ++arrivals; });
    machinist->SetState(TrainState::Arrived);
    Walk(1.5F);
    EXPECT_EQ(arrivals, 0) << "still walking";
    Walk(1.5F);
    EXPECT_EQ(arrivals, 1);
    machinist->SetState(TrainState::Departing);
    Walk(3.0F);
    EXPECT_FALSE(figure->ActiveSelf());
    EXPECT_EQ(arrivals, 1);
}

TEST_F(MachinistWalk, WithoutWaypointsItAppearsAndDisappearsInPlace) {
    machinist->waypoints.clear();
    for (TrainState state : {TrainState::Departing, TrainState::Arrived, TrainState::Departed}) {
        machinist->SetState(state);
        // No frame is stepped in this loop: with no path to walk, the state alone must settle at
        // once whether the figure shows.
        EXPECT_EQ(figure->ActiveSelf(), state == TrainState::Arrived);
        EXPECT_FLOAT_EQ(X(), 0.0F);
    }
}

}  // namespace
}  // namespace game
