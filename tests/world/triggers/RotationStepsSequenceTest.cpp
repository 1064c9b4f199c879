/*
 * Tests the turning platform frame by frame in a world with its own tween manager, and the
 * component that switches objects at given headings. The fixture builds a piece with two clockwise
 * steps, 90 and 180 degrees, and a half second turn, and listens to its step event. A test calls
 * Rotate, lets Run advance the world and the tweens together, then reads the heading, the events,
 * the rescans and the player's parent and collider. TurnToStep is checked from a table, without a
 * world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "support/RespawningGameplay.h"
#include "support/StandingPlayer.h"
#include "support/WorldFrames.h"
#include "world/INavigationService.h"
#include "world/triggers/EnableObjectsOnRotationStepSequence.h"
#include "world/triggers/RotationStepsSequence.h"

namespace game {
namespace {

using Direction = RotationSequenceStepDirection;

// Counts the local rescans asked for.
class CountingNavigation final : public INavigationService {
public:
    void RequestLocalRescan(engine::Vector3, float) override { ++localRescans; }
    // Hands back a task that is already complete, so nothing has to be waited for.
    engine::Task<void> GlobalRescan() override { return engine::CompletedTask(); }
    void SetGraphBounds(const engine::Bounds&) override {}
    engine::NavigationSystem* AstarPath() const override { return nullptr; }
    void SetAstarPath(engine::NavigationSystem*) override {}
    int localRescans = 0;
};

// The sign gives the way round: clockwise turns are positive, counterclockwise ones negative, and
// both may cross 0. From 350 to 10 that is +20 or -340. A heading already at the step gives 0
// rather than a full circle, and a half circle keeps the sign of its direction.
TEST(RotationSequenceStepTurn, TurnsTheWayTheStepSaysAndNotAtAllWhenThere) {
    struct Case {
        float heading;
        float angle;
        Direction direction;
        float turn;
    };
    const std::vector<Case> cases = {
        {350.0F, 10.0F, Direction::Clockwise, 20.0F},
        {350.0F, 10.0F, Direction::Counterclockwise, -340.0F},
        {10.0F, 350.0F, Direction::Clockwise, 340.0F},
        {10.0F, 350.0F, Direction::Counterclockwise, -20.0F},
        {90.0F, 90.0F, Direction::Clockwise, 0.0F},
        {90.0F, 90.0F, Direction::Counterclockwise, 0.0F},
        {0.0F, 180.0F, Direction::Clockwise, 180.0F},
        {0.0F, 180.0F, Direction::Counterclockwise, -180.0F},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(TurnToStep(c.heading, {c.angle, c.direction}), c.turn, 1e-3F)
            << c.heading << " to " << c.angle << " dir " << static_cast<int>(c.direction);
    }
}

// A platform with a player standing on the ground beside it, its rescans and step events kept.
class RotationStepsSequenceTest : public ::testing::Test {
protected:
    RotationStepsSequenceTest() {
        collider = rider.GetGameObject()->AddComponent<engine::SphereCollider>();
        gameplay.player = &rider;
        piece = world.CreateGameObject("Piece")->AddComponent<RotationStepsSequence>();
        piece->rotationSteps = {{90.0F, Direction::Clockwise}, {180.0F, Direction::Clockwise}};
        piece->rotationDuration = 0.5F;
        // The steps and the duration are set before Construct. Tests that change them later do so
        // before their next Rotate.
        piece->Construct(gameplay, navigation);
        changed = engine::ScopedSubscription(piece->OnRotationStepChanged(),
                                             [this](float angle) { events.push_back(angle); });
    }
    // The objects go while this fixture's tween manager is still current. The earlier manager is
    // put back before the tweens member is destroyed, so the current pointer never outlives what
    // it points to.
    ~RotationStepsSequenceTest() override {
        test_support::DestroyAllObjects(world);
        engine::TweenManager::SetCurrent(previous);
    }

    // The half degree keeps a heading just short of a full circle near 0: 359.9 reads 0.4 instead
    // of 359.9. Readings therefore lie half a degree above the true heading.
    float Yaw() const { return std::fmod(piece->transform()->EulerAngles().y + 360.5F, 360.0F); }
    void Run(float seconds) {
        constexpr float kDt = 1.0F / 60.0F;
        // A fraction of a frame is dropped: 0.25 s gives 15 frames and 0.55 s gives 33, three more
        // than a 0.5 s turn needs.
        for (int frame = 0; frame < int(seconds * 60.0F); ++frame) {
            test_support::StepWorld(world, kDt);
            tweens.Update(kDt, kDt);
        }
    }

    engine::TweenManager tweens;
    // Must follow tweens, whose address it makes current, and keeps the earlier manager for the
    // destructor.
    engine::TweenManager* previous = engine::TweenManager::SetCurrent(&tweens);
    engine::World world;
    engine::SphereCollider* collider = nullptr;
    test_support::StandingPlayer rider{*world.CreateGameObject("Rider")};
    test_support::RespawningGameplay gameplay;
    CountingNavigation navigation;
    RotationStepsSequence* piece = nullptr;
    std::vector<float> events;
    engine::ScopedSubscription changed;
};

// Each turn reaches its step, carries the player, then lets go, rescans and names the next
// heading; a Rotate mid-turn restarts toward the same step.
TEST_F(RotationStepsSequenceTest, EachTurnReachesItsStepAndNamesTheNextHeading) {
    int done = 0;
    piece->Rotate([&] { ++done; });
    // The player is attached and its collider switched off within Rotate itself, before a frame
    // has run.
    EXPECT_EQ(rider.GetTransform()->Parent(), piece->transform()) << "carried";
    EXPECT_FALSE(collider->Enabled());
    Run(0.25F);
    // Half of the first turn's 30 frames have passed. The new turn gets its full 0.5 s, so the 33
    // frames below end it, and the first callback is dropped: done reaches 1, not 2.
    piece->Rotate([&] { ++done; });
    Run(0.55F);
    EXPECT_EQ(done, 1) << "the cut turn never ends";
    EXPECT_NEAR(Yaw(), 90.0F, 0.5F);
    // The event carries the heading of the step that comes next, not the one just reached: at 90
    // it gives 180.
    EXPECT_EQ(events, (std::vector<float>{180.0F}));
    EXPECT_EQ(rider.GetTransform()->Parent(), nullptr) << "let go";
    EXPECT_TRUE(collider->Enabled());
    EXPECT_EQ(navigation.localRescans, 1);

    piece->Rotate([&] { ++done; });
    Run(0.55F);
    EXPECT_NEAR(Yaw(), 180.0F, 0.5F);
    // After the last step the index wraps to 0, so the heading named is 90 again.
    EXPECT_EQ(events, (std::vector<float>{180.0F, 90.0F}));
    EXPECT_EQ(piece->CurrentStepIndex(), 0);
}

// A step already reached turns 0 degrees yet runs its whole end after the duration.
TEST_F(RotationStepsSequenceTest, AStepAlreadyReachedStillEndsAfterTheDuration) {
    piece->rotationSteps = {{0.0F, Direction::Counterclockwise}};
    int done = 0;
    piece->Rotate([&] { ++done; });
    // These 24 frames fall short of the 0.5 s duration; the 9 below bring the total to 0.55 s and
    // end the turn. The single step is followed by itself, hence the event 0.
    Run(0.4F);
    EXPECT_EQ(done, 0);
    Run(0.15F);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(Yaw(), 0.0F, 0.5F);
    EXPECT_EQ(events, (std::vector<float>{0.0F}));
}

// A respawn mid-turn snaps back at once to step 0 without an event, and lets the player go.
TEST_F(RotationStepsSequenceTest, ARespawnMidTurnSnapsBackWithoutAnEvent) {
    piece->Rotate({});
    Run(0.25F);
    // Makes sure that the piece has really moved, or the snap back would prove nothing.
    ASSERT_GT(Yaw(), 5.0F);
    gameplay.RespawnPlayer();
    // Checked before another frame runs. The heading returns to 0, where the piece began, not to
    // the 90 degrees of step 0.
    EXPECT_NEAR(Yaw(), 0.0F, 0.5F);
    EXPECT_EQ(piece->CurrentStepIndex(), 0);
    EXPECT_EQ(rider.GetTransform()->Parent(), nullptr);
    EXPECT_TRUE(collider->Enabled());
    // Long enough for the cut turn to have ended, so the empty event list shows that it was
    // stopped and not merely set back.
    Run(0.5F);
    EXPECT_TRUE(events.empty());
    EXPECT_NEAR(Yaw(), 0.0F, 0.5F);
}

// No steps: a logged 0 degree turn. A negative duration ends on the next update.
TEST_F(RotationStepsSequenceTest, NoStepsTurnZeroAndANegativeDurationEndsAtOnce) {
    engine::LogCapture log;
    piece->rotationSteps.clear();
    int done = 0;
    piece->Rotate([&] { ++done; });
    Run(0.6F);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Piece has no rotation steps"));
    EXPECT_NEAR(Yaw(), 0.0F, 0.5F);
    piece->rotationSteps = {{90.0F, Direction::Clockwise}};
    piece->rotationDuration = -1.0F;
    piece->Rotate([&] { ++done; });
    // Three frames are enough here, where a 0.5 s turn would need 30.
    Run(0.05F);
    EXPECT_EQ(done, 2);
    EXPECT_NEAR(Yaw(), 90.0F, 0.5F);
}

// Objects take their state at the heading that matches within the engine's tolerance.
TEST_F(RotationStepsSequenceTest, ObjectsSwitchAtAMatchingHeadingOnly) {
    auto* switcher = piece->gameObject()->AddComponent<EnableObjectsOnRotationStepSequence>();
    engine::GameObject* close = world.CreateGameObject("Close");
    engine::GameObject* far = world.CreateGameObject("Far");
    close->SetActive(false);
    far->SetActive(false);
    // The tolerance at 180 lies between the two differences: 0.0001 still matches, 0.001 does not.
    // Both objects start inactive, so an active one was switched by the call below.
    switcher->objectStateInfos = {{close, 179.9999F, true}, {far, 179.999F, true}};
    switcher->Construct();
    switcher->OnRotationStepChanged(180.0F);
    EXPECT_TRUE(close->ActiveSelf());
    EXPECT_FALSE(far->ActiveSelf());
}

}  // namespace
}  // namespace game
