/*
 * Checks one rotating circuit piece: its random start, its quarter turns and the lock it takes
 * after resting on its target. Each piece is a widget with a separate content transform that shows
 * the turn, and its completion event feeds one lock counter shared by all pieces of a test. Time
 * moves only through Frames, so a tap and the wait after it are separate steps. The clock and the
 * random generator are reached through static calls, so the fixture sets them before each test and
 * resets the clock afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "minigames/games/circuit/CircuitDirection.h"
#include "minigames/games/circuit/CircuitWidget.h"
#include "support/WorldFrames.h"

namespace game {
namespace {

using D = CircuitDirection;

float Wrapped(float degrees) {
    // The inner fmod keeps the sign of its input, so a full turn is added and the result wrapped
    // again: -90 becomes 270, and 450 becomes 90.
    const float wrapped = std::fmod(std::fmod(degrees, 360.0F) + 360.0F, 360.0F);
    // An angle a rounding error below 360 counts as 0; otherwise the near-equality check would see
    // two equal directions a full turn apart.
    return wrapped > 359.99F ? 0.0F : wrapped;
}

class CircuitPiece : public ::testing::Test {
protected:
    CircuitPiece() {
        engine::Time::ResetForTests();
        engine::Random::InitState(139);
    }
    ~CircuitPiece() override {
        test_support::DestroyAllObjects(world);
        engine::Time::ResetForTests();
    }

    CircuitWidget& Piece(D target) {
        engine::GameObject* object = world.CreateGameObject("Piece");
        engine::GameObject* turned = world.CreateGameObject("Content");
        turned->transform()->SetParent(object->transform(), false);
        auto* piece = object->AddComponent<CircuitWidget>();
        piece->targetDirection = target;
        piece->content = turned->transform();
        piece->OnCompleted.Subscribe([this] { ++locks; });
        return *piece;
    }
    void Frames(float seconds) {
        // Adding a half rounds to the nearest whole frame: 0.4 s is 8 frames of 0.05 s, even if
        // the division lands just under 8.
        test_support::RunWorldFrames(world, static_cast<int>(seconds / kFrame + 0.5F), kFrame);
    }

    static constexpr float kFrame = 0.05F;
    engine::World world;
    int locks = 0;
};

TEST_F(CircuitPiece, NoPieceStartsOnItsTargetAndEveryOtherStartComesUp) {
    for (D target : {D::Top, D::Right, D::Bottom, D::Left}) {
        SCOPED_TRACE(EnumText(target));
        CircuitWidget& piece = Piece(target);
        std::set<D> starts;
        // Sixty draws make it very unlikely that one of the three allowed starts is missed, and
        // the fixed seed makes the outcome repeatable.
        for (int i = 0; i < 60; ++i) {
            piece.Setup();
            starts.insert(piece.Direction());
            EXPECT_NEAR(Wrapped(piece.content->LocalEulerAngles().z),
                        Wrapped(DirectionAngle(piece.Direction())), 0.01F);
        }
        EXPECT_EQ(starts.count(target), 0U);
        EXPECT_EQ(starts.size(), 3U);
    }
}

TEST_F(CircuitPiece, EachTapIsAQuarterTurnClockwise) {
    struct Case {
        D from;
        int taps;
        D to;
    };
    const std::vector<Case> cases{
        {D::Left, 1, D::Top},    {D::Left, 3, D::Bottom},  {D::Left, 4, D::Left},
        {D::Top, 1, D::Right},   {D::Right, 1, D::Bottom}, {D::Bottom, 1, D::Left},
        {D::Right, 4, D::Right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << EnumText(c.from) << " x" << c.taps);
        // With Unknown as its target, none of the four directions is the one to lock on. No frame
        // runs between the taps either, so Direction() must change at the tap itself.
        CircuitWidget& piece = Piece(D::Unknown);
        piece.SetDirection(c.from);
        for (int i = 0; i < c.taps; ++i) {
            piece.Rotate();
        }
        EXPECT_EQ(piece.Direction(), c.to);
    }
}

TEST_F(CircuitPiece, OnlyHalfASecondOnTheTargetLocksThePiece) {
    CircuitWidget& piece = Piece(D::Bottom);
    piece.SetDirection(D::Right);
    int rotations = 0;
    piece.OnRotated.Subscribe([&] { ++rotations; });
    // Through the target and round again, a tap every 0.4 s.
    for (int i = 0; i < 5; ++i) {
        // From Right the taps give Bottom, Left, Top, Right, Bottom. The target is held twice for
        // 0.4 s, so a timer that kept the first stay would reach 0.8 s and lock.
        piece.Rotate();
        Frames(0.4F);
    }
    EXPECT_EQ(locks, 0) << "never locked on the way";
    EXPECT_EQ(rotations, 5);
    ASSERT_EQ(piece.Direction(), D::Bottom);
    // Together with the 0.4 s after the last tap this makes 0.6 s on the target, past the half
    // second.
    Frames(0.2F);
    EXPECT_EQ(locks, 1);
    EXPECT_TRUE(piece.IsLocked());
    piece.Rotate();
    Frames(1.0F);
    EXPECT_EQ(piece.Direction(), D::Bottom) << "a locked piece takes no taps";
    EXPECT_EQ(locks, 1);
}

TEST_F(CircuitPiece, NothingLocksWhileGameTimeStands) {
    CircuitWidget& piece = Piece(D::Top);
    piece.SetDirection(D::Left);
    piece.Rotate();
    // The tap has already put the piece on its target, so only the stopped clock holds back the
    // lock during these 2 s of frames.
    engine::Time::SetTimeScale(0.0F);
    Frames(2.0F);
    EXPECT_EQ(locks, 0);
    engine::Time::SetTimeScale(1.0F);
    Frames(0.6F);
    EXPECT_EQ(locks, 1);
}

TEST_F(CircuitPiece, ABadDirectionIsLoggedAndLeavesThePiece) {
    CircuitWidget& piece = Piece(D::Top);
    piece.SetDirection(D::Unknown);
    // The capture opens after SetDirection, so the error it finds comes from Rotate.
    const engine::LogCapture log;
    piece.Rotate();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Invalid direction value"));
    EXPECT_EQ(piece.Direction(), D::Unknown);
    EXPECT_EQ(NextDirection(D::Unknown), std::nullopt);
}

}  // namespace
}  // namespace game
