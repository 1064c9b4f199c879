/*
 * Checks tweens that move, rotate, scale, punch, shake, jump or lead a Transform along a path.
 * Tests create objects in a World, start tweens through the Do functions, advance the manager with
 * Step or Update and compare the transform at chosen moments. A linear ease is set where a value
 * in mid-tween is worked out by hand. The manager comes from the base class and is shared by the
 * tweens of a test, so a step advances all that are active.
 */
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <vector>

#include "TweenFixture.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

class TransformTweenTest : public TweenTestBase {
protected:
    Transform& NewTransform() { return *world.CreateGameObject("object")->transform(); }

    World world;
};

// Compared as rotations, so 360 and 0 (and q and -q) agree.
void ExpectRotation(const Quaternion& actual, const Quaternion& expected, const char* what) {
    EXPECT_LT(Quaternion::Angle(actual, expected), 0.01f)
        << what << ": got " << actual.EulerAngles().x << ", " << actual.EulerAngles().y << ", "
        << actual.EulerAngles().z;
}
void ExpectRotation(const Transform& transform, const Vector3& euler, const char* what) {
    ExpectRotation(transform.LocalRotation(), Quaternion::Euler(euler), what);
}

TEST_F(TransformTweenTest, MovesAndScalesTargetTheTransform) {
    Transform& parent = NewTransform();
    parent.SetPosition({10.0f, 0.0f, 0.0f});
    Transform& child = *world.CreateGameObject("child", parent)->transform();
    // Tweens step in creation order: the parent moves first, then the child's world move.
    DoLocalMoveZ(parent, 2.0f, 1.0f).SetEase(Ease::Linear);
    DoMove(child, {12.0f, 4.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    DoScale(child, 3.0f, 1.0f).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_EQ(parent.LocalPosition(), Vector3(10.0f, 0.0f, 1.0f));
    EXPECT_EQ(child.LocalScale(), Vector3(2.0f, 2.0f, 2.0f));
    Step(0.5f);
    EXPECT_EQ(child.Position(), Vector3(12.0f, 4.0f, 0.0f));  // world end despite the parent move
    EXPECT_EQ(parent.LocalPosition(), Vector3(10.0f, 0.0f, 2.0f));

    DoMoveX(child, 0.0f, 1.0f);
    DoScale(child, 1.0f, 1.0f);
    EXPECT_TRUE(tweens.IsTweening(&child));
    // Passing true completes both tweens before they go: x jumps to 0 and the scale to 1 without a
    // step. Both are found through the transform they act on.
    EXPECT_EQ(tweens.KillTarget(&child, true), 2);
    EXPECT_EQ(child.Position(), Vector3(0.0f, 4.0f, 0.0f));  // y and z kept
    EXPECT_EQ(child.LocalScale(), Vector3::one);
}

TEST_F(TransformTweenTest, RotationModes) {
    struct Case {
        const char* name;
        Vector3 start;
        Vector3 end;
        RotateMode mode;
        bool relative;
        Vector3 halfway;
        Vector3 final;
    };
    // From 350 to 10 is 20 degrees the short way, so half way is 360, the same as 0. 540 is kept
    // as one and a half turns: 270 half way, and 540 - 360 = 180 at the end. Relative adds 200 to
    // 30 and is not shortened, so it passes 130; the short way to 230 would go backwards through
    // -50.
    const Case cases[] = {
        {"fast takes the short way",
         {0, 0, 350},
         {0, 0, 10},
         RotateMode::Fast,
         false,
         {0, 0, 0},
         {0, 0, 10}},
        {"fast from a negative start",
         {0, 0, -4},
         {0, 0, 4},
         RotateMode::Fast,
         false,
         {0, 0, 0},
         {0, 0, 4}},
        {"beyond 360 keeps the turns",
         {0, 0, 0},
         {0, 0, 540},
         RotateMode::FastBeyond360,
         false,
         {0, 0, 270},
         {0, 0, 180}},
        {"relative adds",
         {0, 30, 0},
         {0, 200, 0},
         RotateMode::Fast,
         true,
         {0, 130, 0},
         {0, 230, 0}},
        {"local axis add",
         {90, 0, 0},
         {0, 0, 90},
         RotateMode::LocalAxisAdd,
         false,
         {90, 0, 45},
         {90, 0, 90}},
    };
    for (const Case& c : cases) {
        Transform& transform = NewTransform();
        transform.SetLocalEulerAngles(c.start);
        DoLocalRotate(transform, c.end, 1.0f, c.mode).SetEase(Ease::Linear).SetRelative(c.relative);
        Step(0.5f);
        ExpectRotation(transform, c.halfway, c.name);
        Step(0.5f);
        ExpectRotation(transform, c.final, c.name);
    }
    // Adding about a world axis turns the object about that axis whatever its own rotation.
    Transform& turned = NewTransform();
    turned.SetLocalEulerAngles({90, 0, 0});
    DoRotate(turned, {0, 90, 0}, 1.0f, RotateMode::WorldAxisAdd).SetEase(Ease::Linear);
    Step(1.0f);
    // The added turn is the left factor, so it is applied after the object's own rotation and
    // therefore about the world's y axis.
    ExpectRotation(turned.Rotation(), Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0),
                   "world axis add");
}

TEST_F(TransformTweenTest, EndlessIncrementalSpinRunsOnRealTimeWhilePaused) {
    Transform& spinner = NewTransform();
    // Each 0.1 s loop starts where the last one ended and adds 10 degrees: 0.25 s is 2.5 loops or
    // 25 degrees, and 10.25 s is 1025. SetUpdate(true) makes the tween follow the second delta
    // passed to Update, which keeps it turning while the scaled delta is 0.
    DoLocalRotate(spinner, {0, 0, 10}, 0.1f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental)
        .SetUpdate(true);
    for (int i = 0; i < 25; ++i) {
        tweens.Update(0.0f, 0.01f);  // time scale 0
    }
    ExpectRotation(spinner, {0, 0, 25}, "after 0.25 s");
    for (int i = 0; i < 1000; ++i) {
        tweens.Update(0.0f, 0.01f);
    }
    ExpectRotation(spinner, {0, 0, 1025}, "after 10.25 s");
}

TEST_F(TransformTweenTest, PunchesPeakAndSpringBack) {
    Transform& transform = NewTransform();
    transform.SetLocalScale({1, 1, 1});
    // Vibrato 0: one push out and back.
    DoPunchScale(transform, {0.2f, 0.2f, 0.2f}, 0.4f, 0, 0.0f).SetEase(Ease::Linear);
    Step(0.2f);
    EXPECT_EQ(transform.LocalScale(), Vector3(1.2f, 1.2f, 1.2f));
    Step(0.2f);
    EXPECT_EQ(transform.LocalScale(), Vector3::one);

    // Two swings: out to the full punch, then back past the start by elasticity x the decayed
    // size.
    Transform& other = NewTransform();
    other.SetLocalPosition({5, 0, 0});
    DoPunchPosition(other, {0, 2, 0}, 0.4f, 5, 1.0f).SetEase(Ease::Linear);
    Step(0.1f);
    EXPECT_EQ(other.LocalPosition(), Vector3(5, 2, 0));
    // This reaches 0.3 s, the peak of the second swing on the other side. The full 2 has decayed
    // to half, and times elasticity 1 that is 1 below the start.
    Step(0.2f);
    EXPECT_EQ(other.LocalPosition(), Vector3(5, -1, 0));
    Step(0.1f);
    EXPECT_EQ(other.LocalPosition(), Vector3(5, 0, 0));
    EXPECT_EQ(tweens.ActiveCount(), 0);

    Transform& rotated = NewTransform();
    DoPunchRotation(rotated, {0, 0, 15}, 0.25f, 0, 1.0f).SetEase(Ease::Linear);
    Step(0.125f);
    ExpectRotation(rotated, {0, 0, 15}, "punch peak");
}

std::vector<Vector3> ShakeTrace(TweenManager& tweens, Transform& transform, std::uint32_t seed,
                                const Vector3& strength) {
    // Setting the seed before the tween is made and putting the transform back to the same start
    // lets runs with equal seeds be compared entry by entry.
    tweens.SetRandomSeed(seed);
    transform.SetLocalPosition({1, 2, 3});
    DoShakePosition(transform, 1.0f, strength, 10, 90.0f, true).SetEase(Ease::Linear);
    std::vector<Vector3> trace;
    // 20 frames of 0.05 s cover the whole 1 s shake, so the last entry is its end position.
    for (int i = 0; i < 20; ++i) {
        tweens.Update(0.05f, 0.05f);
        trace.push_back(transform.LocalPosition());
    }
    return trace;
}

TEST_F(TransformTweenTest, ShakeIsSeededStaysOnItsAxesAndEndsAtTheStart) {
    Transform& transform = NewTransform();
    const Vector3 strength{2, 1, 0};
    const auto first = ShakeTrace(tweens, transform, 7, strength);
    const auto again = ShakeTrace(tweens, transform, 7, strength);
    const auto other = ShakeTrace(tweens, transform, 8, strength);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    // Catches a shake that keeps within the limits by not moving at all.
    bool moved = false;
    for (const Vector3& p : first) {
        EXPECT_FLOAT_EQ(p.z, 3.0f);  // zero strength on z
        // The offset from the start (1, 2, 3) is bounded on each axis by its strength, 2 on x and
        // 1 on y. The small extra term allows for rounding.
        EXPECT_LE(std::abs(p.x - 1.0f), 2.0f + 1e-4f);
        EXPECT_LE(std::abs(p.y - 2.0f), 1.0f + 1e-4f);
        moved = moved || (p - Vector3(1, 2, 3)).Magnitude() > 0.1f;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(first.back(), Vector3(1, 2, 3));

    Transform& rotated = NewTransform();
    DoShakeRotation(rotated, 0.3f, 20.0f);
    Step(0.3f);
    ExpectRotation(rotated.LocalRotation(), Quaternion::identity, "shake end");
}

TEST_F(TransformTweenTest, JumpAndPath) {
    Transform& jumper = NewTransform();
    DoJump(jumper, {4, 0, 0}, 3.0f, 2, 1.0f).SetEase(Ease::Linear);
    // Two jumps share the 1 s: peaks of height 3 at 0.25 and 0.75, ground at 0.5 and 1, while x
    // moves on by 1 per quarter second.
    const Vector3 expected[] = {{1, 3, 0}, {2, 0, 0}, {3, 3, 0}, {4, 0, 0}};
    for (const Vector3& position : expected) {
        Step(0.25f);
        EXPECT_EQ(jumper.Position(), position);
    }

    Transform& walker = NewTransform();
    walker.SetPosition({0, 0, 0});
    // The walker's own position is the start of the path and is not listed. From (0, 0, 0) the
    // route is a symmetric arch over (1, 1, 0).
    const std::vector<Vector3> waypoints{{1, 1, 0}, {2, 0, 0}};
    DoPath(walker, waypoints, 1.0f).SetEase(Ease::Linear);
    Step(0.5f);
    // Symmetric path: half the length is the middle waypoint.
    EXPECT_NEAR(walker.Position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(walker.Position().y, 1.0f, 1e-3f);
    Step(0.25f);
    EXPECT_GT(walker.Position().y, 0.0f);  // curved, not a straight line
    EXPECT_LT(walker.Position().y, 1.0f);
    Step(0.25f);
    EXPECT_EQ(walker.Position(), Vector3(2, 0, 0));
}

TEST_F(TransformTweenTest, DestroyedTransformStopsSilently) {
    GameObject* object = world.CreateGameObject("doomed");
    Transform& transform = *object->transform();
    int calls = 0;
    // The three callbacks share one counter, so a call made after the object is gone shows up
    // whichever it is, OnKill included.
    Tween tween = DoMove(transform, {10, 0, 0}, 1.0f)
                      .OnUpdate([&] { ++calls; })
                      .OnComplete([&] { ++calls; })
                      .OnKill([&] { ++calls; });
    Sequence sequence = tweens.CreateSequence();
    float other = 0.0f;
    sequence.Append(DoScale(transform, 2.0f, 1.0f))
        .Join(FloatTween(other, 1.0f, 1.0f).SetEase(Ease::Linear));
    Step(0.25f);
    // Taken after the step, because OnUpdate has already been counted by then, and before Destroy,
    // so that a call made during destruction is noticed too.
    const int callsBefore = calls;
    object->Destroy();
    // The tween ends with Destroy itself and not at the next update.
    EXPECT_FALSE(tween.IsActive());
    Step(0.25f, 4);  // the sequence goes on with its live children
    EXPECT_EQ(calls, callsBefore);
    // Four more steps bring the sequence to 1.25 s, past its 1 s end, so the float tween finishes
    // although the scale tween beside it lost its target.
    EXPECT_EQ(other, 1.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
