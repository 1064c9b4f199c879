/*
 * Steps a full player through the rig and checks walking, stopping, knockback, input locks and the
 * speed formula against positions and events. A test sets the stick on the scripted input or calls
 * the movement directly, runs a number of frames and then looks at what moved. Durations are
 * counted in frames of 1/60 s, so the frame counts are tied to the length of the rig's knockback
 * clip and to the smoothing of the move speed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "tests/player/behaviour/PlayerRig.h"

namespace game::player_test {
namespace {

using ::testing::ElementsAre;

class PlayerMovementTest : public PlayerFixture {
protected:
    // The player already exists here, because its member initialiser runs before this body; the
    // counters therefore miss nothing raised during the frames of a test.
    PlayerMovementTest() {
        player.movement.OnPlayerStartMoving.Subscribe([this] { ++starts; });
        player.movement.OnPlayerStopMoving.Subscribe([this] { ++stops; });
    }

    engine::Vector3 Position() const { return player.transform()->Position(); }
    // Puts the near face of a box at the given x: for 0.8 the centre is at 1.3 and the box spans
    // 0.8 to 1.8. It stands on the ground, 2 high, and reaches 10 to either side in z, so the
    // player cannot slip round it.
    engine::BoxCollider& Wall(float x) {
        engine::GameObject* wall = scene.GetWorld().CreateGameObject("Wall");
        wall->transform()->SetPosition({x + 0.5F, 1.0F, 0.0F});
        auto* box = wall->AddComponent<engine::BoxCollider>();
        box->SetSize({1.0F, 2.0F, 20.0F});
        return *box;
    }
    void Settle() {
        Frames(10);  // onto the ground
    }
    const engine::AnimationClip* MainClip() const {
        return player.GetPlugin<PlayerAnimation>()->Player()->CurrentClip(0);
    }

    // Built after the fixture's constructor has bound the services. The reference dangles once a
    // test destroys this player, so such a test must go on with the one it makes next.
    PlayerBehaviour& player = MakePlayer();
    int starts = 0;
    int stops = 0;
};

TEST_F(PlayerMovementTest, TheStickMovesThePlayerAlongTheCamerasHeadingAtUpToItsSpeed) {
    MakeCamera(engine::Vector3::right);
    Settle();
    const engine::Vector3 start = Position();
    input.direction = {0.0F, 1.0F};
    // A second of full stick lets the smoothed speed settle, so the single step measured next
    // shows the full 5 units per second. The distance since the start is held to 4 rather than 5
    // because of the slower first frames.
    Frames(60);
    const engine::Vector3 before = Position();
    Frame();
    const engine::Vector3 step = Position() - before;
    EXPECT_NEAR(step.x * 60.0F, 5.0F, 0.05F);
    EXPECT_NEAR(step.z, 0.0F, 1e-4F);
    EXPECT_GT(Position().x - start.x, 4.0F);
    EXPECT_NEAR(std::abs(Position().z - start.z), 0.0F, 1e-3F);
    EXPECT_NEAR(engine::Vector3::Angle(player.transform()->Forward(), engine::Vector3::right), 0.0F,
                1.0F);
    EXPECT_EQ(starts, 1);
}

TEST_F(PlayerMovementTest, WithoutACameraForwardIsTheWorldsForward) {
    Settle();
    const engine::Vector3 start = Position();
    input.direction = {0.0F, 1.0F};
    Frames(30);
    EXPECT_GT(Position().z - start.z, 1.0F);
    EXPECT_NEAR(Position().x - start.x, 0.0F, 1e-3F);
}

TEST_F(PlayerMovementTest, ReleasingTheStickKeepsFiveSixthsPerFrameAndStopsOnce) {
    Settle();
    input.direction = {1.0F, 0.0F};
    Frames(60);
    ASSERT_NEAR(player.movement.SmoothedMoveSpeed(), 1.0F, 1e-3F);
    input.direction = engine::Vector2::zero;
    float previous = player.movement.SmoothedMoveSpeed();
    int framesToStop = 0;
    // From 1, twelve frames leave about 0.112 and the thirteenth about 0.093, which is where the
    // stop is raised. The cap of 100 ends the loop if the stop never comes.
    while (stops == 0 && framesToStop < 100) {
        Frame();
        ++framesToStop;
        const float now = player.movement.SmoothedMoveSpeed();
        EXPECT_NEAR(now / previous, 5.0F / 6.0F, 1e-3F);
        previous = now;
    }
    EXPECT_LE(previous, 0.1F);
    // Dividing by the ratio gives back the speed of the frame before.
    EXPECT_GT(previous / (5.0F / 6.0F), 0.1F);  // the first frame at or below 0.1
    Frames(30);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(stops, 1);
}

TEST_F(PlayerMovementTest, APlayerBlockedByAWallDoesNotDriftOnceTheStickIsReleased) {
    Wall(1.0F);
    Settle();
    input.direction = {1.0F, 0.0F};
    Frames(60);
    input.direction = engine::Vector2::zero;
    Frame();
    // The smoothed speed is still decaying here, which is what could carry the player on; the
    // motion itself must already be zero.
    ASSERT_GT(player.movement.SmoothedMoveSpeed(), 0.5F);
    const engine::Vector3 resting = Position();
    Frames(5);
    EXPECT_EQ(player.movement.InputMotion(), engine::Vector3::zero);
    EXPECT_NEAR(Position().x, resting.x, 1e-4F);
}

TEST_F(PlayerMovementTest, AKnockbackTowardAWallStopsShortOfItAndLocksInputForTheClip) {
    Wall(0.4F + 0.4F);  // the wall's face 0.4 beyond the capsule's side
    Settle();
    const engine::Vector3 start = Position();
    player.movement.DoKnockback(engine::Vector3::right, 2.0F, true);
    EXPECT_THAT(input.toggles, ElementsAre(false));
    EXPECT_EQ(MainClip(), knockback.get());
    // The push goes right and the player is turned left, to face where it came from.
    EXPECT_NEAR(engine::Vector3::Angle(player.transform()->Forward(), engine::Vector3::left), 0.0F,
                1e-3F);
    Frames(60);
    const float moved = Position().x - start.x;
    EXPECT_GT(moved, 0.4F - PlayerMovement::KNOCKBACK_MIN_DIST - 0.02F);
    EXPECT_LE(moved, 0.4F);
    EXPECT_THAT(input.toggles, ElementsAre(false));
    // 60 + 40 frames are about 1.67 s. The first check at 1 s falls inside the 1.5 s lock, this
    // one after it.
    Frames(40);  // the clip's 1.5 s
    EXPECT_THAT(input.toggles, ElementsAre(false, true));
    EXPECT_TRUE(player.GetPlugin<IPlayerCombatPlugin>()->CombatEnabled());
}

TEST_F(PlayerMovementTest, TheKnockbackDistanceComesFromTheCastAgainstItsLayers) {
    // A trigger the controller walks through but the cast sees: only the cast stops the push,
    // which would otherwise run its whole time (0.3 of the clip at 1 unit per second).
    Wall(0.4F + 0.4F).SetTrigger(true);
    Settle();
    const engine::Vector3 start = Position();
    player.movement.DoKnockback(engine::Vector3::right, 2.0F, true);
    Frames(60);
    const float moved = Position().x - start.x;
    EXPECT_GT(moved, 0.25F);
    // The whole push would cover 0.3 * 1.5 s = 0.45 units, so a result below 0.35 shows that the
    // cast cut it short.
    EXPECT_LT(moved, 0.35F);
}

TEST_F(PlayerMovementTest, AKnockbackFromInsideAnObstacleOrWithoutDirectionMovesNothingButLocks) {
    struct Case {
        const char* name;
        bool insideObstacle;
        engine::Vector3 direction;
    };
    for (const Case& c : {Case{"inside an obstacle", true, engine::Vector3::right},
                          Case{"no direction", false, engine::Vector3::zero}}) {
        SCOPED_TRACE(c.name);
        engine::BoxCollider* obstacle = nullptr;
        if (c.insideObstacle) {
            // This box spans -0.6 to 0.4 and so encloses the capsule, which reaches 0.4 to either
            // side of x = 0.
            obstacle = &Wall(-0.6F);
        }
        Settle();
        // Both cases share one player, so the toggles of the first must not count in the second.
        input.toggles.clear();
        const engine::Vector3 start = Position();
        const engine::Quaternion facing = player.transform()->Rotation();
        player.movement.DoKnockback(c.direction, 2.0F, true);
        Frames(30);
        EXPECT_NEAR(engine::Vector3::Distance(Position(), start), 0.0F, 1e-3F);
        EXPECT_THAT(input.toggles, ElementsAre(false));
        EXPECT_EQ(MainClip(), knockback.get());
        // Without a direction there is nothing to turn towards, so the facing stays as it was.
        if (c.direction == engine::Vector3::zero) {
            EXPECT_NEAR(engine::Quaternion::Angle(player.transform()->Rotation(), facing), 0.0F,
                        1e-3F);
        }
        Frames(70);
        EXPECT_THAT(input.toggles, ElementsAre(false, true));
        if (obstacle != nullptr) {
            obstacle->gameObject()->Destroy();
        }
    }
}

TEST_F(PlayerMovementTest, ASecondKnockbackReplacesTheFirstLock) {
    Settle();
    player.movement.DoKnockback(engine::Vector3::right, 1.0F, true);
    Frames(60);
    player.movement.DoKnockback(engine::Vector3::left, 1.0F, true);
    // The first lock would end at frame 90 and the second, begun at frame 60, ends at frame 150.
    // At frame 120 a surviving first lock would already have switched the input on.
    Frames(60);  // past the first lock's end
    EXPECT_THAT(input.toggles, ElementsAre(false, false));
    Frames(40);
    EXPECT_THAT(input.toggles, ElementsAre(false, false, true));
}

TEST_F(PlayerMovementTest, InputSwitchedOffMidStrideShowsTheIdlePose) {
    Settle();
    input.direction = {0.0F, 1.0F};
    Frames(30);
    auto* mixer =
        player.GetPlugin<PlayerAnimation>()->Player()->GetState(player.movement.locomotion);
    ASSERT_NE(mixer, nullptr);
    ASSERT_GT(mixer->Parameter(), 0.9F);
    // The pose has to change inside this call, since the parameter is read before another frame
    // runs.
    input.Toggle(false);
    EXPECT_FLOAT_EQ(mixer->Parameter(), 0.0F);
    EXPECT_TRUE(player.GetPlugin<PlayerAnimation>()->PlayingLocomotion());
    Frames(5);
    EXPECT_FLOAT_EQ(mixer->Parameter(), 0.0F);
}

TEST_F(PlayerMovementTest, TheSpeedAddsTheEquipmentTheOffsetsAndTheStats) {
    EXPECT_FLOAT_EQ(player.movement.GetActualMoveSpeed(), 5.0F);
    player.movement.SetSpeedOffset(0.3F);
    EXPECT_FLOAT_EQ(player.movement.GetActualMoveSpeed(), 6.5F);
    EXPECT_NEAR(player.movement.SpeedIncrease(), 0.3F, 1e-6F);
    core.stats.stats[PlayerStatTypeId::MovementSpeed] = 0.2F;
    player.movement.SetDebugSpeedAddition(0.5F);
    EXPECT_FLOAT_EQ(player.movement.GetActualMoveSpeed(), 10.0F);
}

TEST_F(PlayerMovementTest, MissingPluginsAreTolerated) {
    // The default player is removed first, so that it does not stand in the same place as the ones
    // built below.
    player.gameObject()->Destroy();
    Frames(1);
    PlayerParts parts;
    parts.equipment = false;
    PlayerBehaviour& unequipped = MakePlayer("Unequipped", parts);
    EXPECT_FLOAT_EQ(unequipped.movement.GetActualMoveSpeed(), 0.0F);
    unequipped.gameObject()->Destroy();
    Frames(1);

    // Without combat the frame's step does nothing at all.
    parts.equipment = true;
    parts.combat = false;
    PlayerBehaviour& unarmed = MakePlayer("Unarmed", parts);
    Settle();
    const engine::Vector3 start = unarmed.transform()->Position();
    input.direction = {1.0F, 0.0F};
    Frames(30);
    EXPECT_EQ(unarmed.transform()->Position(), start);
    EXPECT_EQ(unarmed.movement.SmoothedMoveSpeed(), 0.0F);
}

}  // namespace
}  // namespace game::player_test
