#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "support/WorldFrames.h"
#include "world/triggers/RotationStepsSequence.h"

namespace game {
namespace {

class RotationStepsSequenceTest : public ::testing::Test {
protected:
    RotationStepsSequenceTest() {
        piece = world.CreateGameObject("Piece")->AddComponent<RotationStepsSequence>();
        piece->steps = {{0.0F, 0.0F, 0.0F}, {0.0F, 90.0F, 0.0F}, {0.0F, 180.0F, 0.0F}};
        piece->rotationDuration = 0.5F;
    }
    ~RotationStepsSequenceTest() override {
        test_support::DestroyAllObjects(world);
        engine::TweenManager::SetCurrent(previous);
    }

    float Yaw() const {
        const float yaw = piece->transform()->LocalEulerAngles().y;
        return std::fmod(yaw + 360.0F, 360.0F);
    }
    void Run(float seconds) {
        constexpr float kDt = 1.0F / 60.0F;
        for (int frame = 0; frame < int(seconds * 60.0F); ++frame) {
            test_support::StepWorld(world, kDt);
            tweens.Update(kDt, kDt);
        }
    }

    engine::TweenManager tweens;
    engine::TweenManager* previous = engine::TweenManager::SetCurrent(&tweens);
    engine::World world;
    RotationStepsSequence* piece = nullptr;
};

// Each call turns to the next step and reports when the turn is over; a call mid-turn is
// refused and its callback never runs; after the last step the first comes again.
TEST_F(RotationStepsSequenceTest, EachRotateTurnsToTheNextStepAndReportsOnceWhenItEnds) {
    int done = 0;
    int refused = 0;
    piece->Rotate([&] { ++done; });
    piece->Rotate([&] { ++refused; });
    Run(0.25F);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(piece->IsRotating());
    Run(0.4F);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(refused, 0);
    EXPECT_NEAR(Yaw(), 90.0F, 0.5F);

    for (int expected : {180, 0}) {
        piece->Rotate([&] { ++done; });
        Run(0.6F);
        EXPECT_NEAR(std::fmod(Yaw() + 0.5F, 360.0F) - 0.5F, float(expected), 0.5F);
    }
    EXPECT_EQ(done, 3);
    EXPECT_EQ(piece->CurrentStep(), 0);
}

TEST_F(RotationStepsSequenceTest, APieceWithoutStepsSaysSoAndNeverReports) {
    piece->steps.clear();
    engine::LogCapture log;
    int done = 0;
    piece->Rotate([&] { ++done; });
    Run(1.0F);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Piece has no rotation steps"));
}

}  // namespace
}  // namespace game
