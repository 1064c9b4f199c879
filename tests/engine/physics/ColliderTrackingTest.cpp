/*
 * Checks that physics queries and contacts follow changes to colliders, whether made on the
 * collider, its object or a transform above it. Tables pair a change with the result expected
 * right after it, and each case builds its own scene so that nothing carries over. The box cases
 * measure one ray distance, with and without an earlier query. The ball cases first step the world
 * as a static, kinematic or sleeping body, then check overlaps and finally the push on a
 * neighbour.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/Rigidbody.h"

namespace engine::test {
namespace {

// Far smaller than the least change the box table has to detect, which is 0.045 for the parent
// scaled by 1.01.
constexpr float kTolerance = 1e-3f;

// A ray along +z from the origin, and what happens to a unit box in front of it.
struct BoxAhead : PhysicsScene {
    BoxAhead() { box = Box("box", {0, 0, 5}, Vector3::one); }

    // Gives -1 for a miss, a value no real hit can have, so hits and misses share one numeric
    // comparison in the table.
    float DistanceAhead(LayerMask mask = kAllLayers) const {
        RaycastHit hit;
        return physics.Raycast(Vector3::zero, Vector3::forward, hit, kInfiniteDistance, mask,
                               QueryTriggers::Ignore)
                   ? hit.distance
                   : -1.0f;
    }

    BoxCollider* box = nullptr;
};

class ColliderTrackingTest : public ::testing::Test, public BoxAhead {};

// The change receives the scene as well as the box, so it can add parents or run a query halfway
// through. The mask applies to the measuring ray after the change.
struct TrackingCase {
    std::string label;
    std::function<void(BoxAhead&, BoxCollider&)> change;
    float distance;  // -1: no hit
    LayerMask mask = kAllLayers;
};

TEST_F(ColliderTrackingTest, QueriesSeeEveryChangeMadeJustBefore) {
    const std::vector<TrackingCase> cases = {
        {"unchanged", [](auto&, BoxCollider&) {}, 4.5f},
        {"moved",
         [](auto&, BoxCollider& b) {
             b.transform()->SetPosition({0, 0, 8});
         },
         7.5f},
        {"moved aside",
         [](auto&, BoxCollider& b) {
             b.transform()->SetPosition({3, 0, 5});
         },
         -1.0f},
        {"scaled",
         [](auto&, BoxCollider& b) {
             // The depth grows to 3 about the centre at z = 5, so the near face moves to 5 - 1.5 =
             // 3.5.
             b.transform()->SetLocalScale({1, 1, 3});
         },
         3.5f},
        {"scaled, then back to one after a query",
         [](BoxAhead& t, BoxCollider& b) {
             // The query in between makes the world take up the larger scale, so the return to one
             // has to be noticed as a change of its own.
             b.transform()->SetLocalScale({1, 1, 3});
             (void)t.DistanceAhead();
             b.transform()->SetLocalScale(Vector3::one);
         },
         4.5f},
        {"resized",
         [](auto&, BoxCollider& b) {
             b.SetSize({1, 1, 5});
         },
         2.5f},
        {"centre moved",
         [](auto&, BoxCollider& b) {
             // The offset moves the shape but not the transform: the centre is at z = 6 and the
             // near face at 5.5.
             b.SetCenter({0, 0, 1});
         },
         5.5f},
        {"turned 45 degrees about x",
         [](auto&, BoxCollider& b) {
             // An edge now faces the ray, half the diagonal of the unit square (0.70711) in front
             // of the centre.
             b.transform()->SetEulerAngles({45, 0, 0});
         },
         5.0f - 0.70711f},
        {"object deactivated", [](auto&, BoxCollider& b) { b.gameObject()->SetActive(false); },
         -1.0f},
        {"component disabled", [](auto&, BoxCollider& b) { b.SetEnabled(false); }, -1.0f},
        {"deactivated, moved and reactivated",
         [](auto&, BoxCollider& b) {
             b.gameObject()->SetActive(false);
             // Moved while inactive, so the new place has to be picked up on reactivation: 9 - 0.5
             // = 8.5.
             b.transform()->SetPosition({0, 0, 9});
             b.gameObject()->SetActive(true);
         },
         8.5f},
        {"layer changed out of the mask",
         [](auto&, BoxCollider& b) { b.gameObject()->SetLayer(4); }, -1.0f, ~LayerBit(4)},
        {"re-parented under a moved parent",
         [](BoxAhead& t, BoxCollider& b) {
             GameObject* parent = t.Place("parent", {0, 0, 10});
             // With false the box keeps its local position, so z = 5 under a parent at z = 10
             // becomes 15 in the world, with the near face at 14.5.
             b.transform()->SetParent(parent->transform(), false);
         },
         14.5f},
        {"parent moved after",
         [](BoxAhead& t, BoxCollider& b) {
             GameObject* parent = t.Place("parent", Vector3::zero);
             b.transform()->SetParent(parent->transform());
             // The box's own local values do not change here; its world position does, from 5 to
             // 7.
             parent->transform()->SetPosition({0, 0, 2});
         },
         6.5f},
        {"parent scaled",
         [](BoxAhead& t, BoxCollider& b) {
             GameObject* parent = t.Place("parent", Vector3::zero);
             b.transform()->SetParent(parent->transform());
             // The parent's scale acts on the offset and on the size: the centre goes to z = 10
             // and the half depth to 1, which leaves 9.
             parent->transform()->SetLocalScale({2, 2, 2});
         },
         9.0f},
        {"turned parent scaled a little",
         [](BoxAhead& t, BoxCollider& b) {
             GameObject* parent = t.Place("parent", Vector3::zero);
             parent->transform()->SetEulerAngles({0, 0, 33});
             b.transform()->SetParent(parent->transform());
             (void)t.DistanceAhead();
             // The centre goes to 5.05 and the half depth to 0.505. The turn about z does not
             // alter the distance along z, but it makes the parent's rotation part of the combined
             // pose.
             parent->transform()->SetLocalScale({1.01f, 1.01f, 1.01f});
         },
         5.05f - 0.505f},
        {"grandparent moved after a query",
         [](BoxAhead& t, BoxCollider& b) {
             GameObject* grandparent = t.Place("grandparent", Vector3::zero);
             GameObject* parent = t.Place("parent", Vector3::zero);
             parent->transform()->SetParent(grandparent->transform());
             b.transform()->SetParent(parent->transform());
             (void)t.DistanceAhead();
             // The move is two levels up and comes after a query, so it has to reach the box
             // through a parent that did not change itself.
             grandparent->transform()->SetPosition({0, 0, 2});
         },
         6.5f},
        {"destroyed", [](auto&, BoxCollider& b) { b.gameObject()->Destroy(); }, -1.0f},
    };
    for (const TrackingCase& c : cases) {
        // On a fresh world, and on one that placed its bodies once before the change.
        for (const bool queriedBefore : {false, true}) {
            SCOPED_TRACE(c.label + (queriedBefore ? ", queried before" : ""));
            BoxAhead scene;
            if (queriedBefore) {
                (void)scene.DistanceAhead();
            }
            c.change(scene, *scene.box);
            // The ray is cast straight after the change with no physics step in between, so the
            // query itself has to see the new state.
            EXPECT_NEAR(scene.DistanceAhead(c.mask), c.distance, kTolerance);
        }
    }
}

// A ball standing on the ground, changed after the world stepped with it: queries and contacts
// must find it where its transform now puts it, at its new size.
struct SteppedBall : PhysicsScene {
    static constexpr float kRadius = 0.5f;
    static constexpr Vector3 kStart{0, kRadius, 0};

    SteppedBall() {
        Box("ground", {0, -0.5f, 0}, {40, 1, 40});
        ball = Sphere("ball", kStart, kRadius);
    }

    // The tiny sphere acts almost as a point. The result is searched for the ball because the
    // ground or another collider may be found there too.
    bool FoundAt(const Vector3& point) const {
        const std::vector<Collider*> found = physics.OverlapSphere(point, 0.01f);
        return std::find(found.begin(), found.end(), ball) != found.end();
    }

    // A free ball made overlapping the side of the changed one, a step after the change (a
    // kinematic body pushes with the speed of its last move), is pushed out to touch it.
    float SeparationOfANeighbourMadeAt(const Vector3& center, float radius) {
        StepFixed();
        // The neighbour's centre lies on the surface of the changed ball, so the two start a whole
        // neighbour radius too close and must be pushed apart.
        SphereCollider* neighbour = Sphere("neighbour", center + Vector3{radius, 0, 0}, kRadius);
        neighbour->gameObject()->AddComponent<Rigidbody>();
        StepFixed(30);
        return Vector3::Distance(neighbour->transform()->Position(), ball->transform()->Position());
    }

    SphereCollider* ball = nullptr;
};

// Brings the ball into one kind of body and steps the world, so the change that follows meets a
// body the simulation already knows.
struct BallKind {
    std::string label;
    std::function<void(SteppedBall&)> make;
};

struct BallChange {
    std::string label;
    std::function<void(SteppedBall&)> change;
    Vector3 center;
    float radius;
};

TEST_F(ColliderTrackingTest, ABallChangedAfterStepsIsQueriedAndTouchedWhereItNowIs) {
    const std::vector<BallKind> kinds = {
        {"static", [](SteppedBall& t) { t.StepFixed(3); }},
        {"kinematic",
         [](SteppedBall& t) {
             t.ball->gameObject()->AddComponent<Rigidbody>()->SetKinematic(true);
             t.StepFixed(3);
         }},
        {"free and asleep",
         [](SteppedBall& t) {
             auto* body = t.ball->gameObject()->AddComponent<Rigidbody>();
             t.StepFixed(150);
             // A failed ASSERT leaves only this lambda. The failure is recorded, but the case goes
             // on with a ball that is awake.
             ASSERT_TRUE(body->IsSleeping());
         }},
    };
    const Vector3 aside{3, SteppedBall::kRadius, 0};
    const std::vector<BallChange> changes = {
        // A turn leaves a ball's box as it was.
        {"turned in place",
         [](SteppedBall& t) {
             t.ball->transform()->SetEulerAngles({0, 90, 0});
         },
         SteppedBall::kStart, SteppedBall::kRadius},
        {"turned in place, stepped, then moved",
         [&](SteppedBall& t) {
             t.ball->transform()->SetEulerAngles({0, 90, 0});
             (void)t.FoundAt(SteppedBall::kStart);
             // The query and the steps let the world settle on the turned pose first, so the later
             // move is a separate change to an already updated body.
             t.StepFixed(2);
             t.ball->transform()->SetPosition(aside);
         },
         aside, SteppedBall::kRadius},
        {"moved by a parent",
         [](SteppedBall& t) {
             GameObject* parent = t.Place("parent", Vector3::zero);
             t.ball->transform()->SetParent(parent->transform());
             (void)t.FoundAt(SteppedBall::kStart);
             // The ball's own local position is untouched; it reaches x = 3 through its parent.
             parent->transform()->SetPosition({3, 0, 0});
         },
         aside, SteppedBall::kRadius},
        {"rescaled and lifted to stand",
         [](SteppedBall& t) {
             t.ball->transform()->SetLocalScale({2, 2, 2});
             // At scale 2 the radius is 1, so the centre is raised to y = 1 to keep the ball on
             // the ground and not sunk into it.
             t.ball->transform()->SetPosition({0, 2 * SteppedBall::kRadius, 0});
         },
         {0, 2 * SteppedBall::kRadius, 0},
         2 * SteppedBall::kRadius},
        {"disabled, moved and re-enabled",
         [&](SteppedBall& t) {
             t.ball->SetEnabled(false);
             // A step without the collider lets the simulation run with it gone before it returns
             // at another place.
             t.StepFixed();
             t.ball->transform()->SetPosition(aside);
             t.ball->SetEnabled(true);
         },
         aside, SteppedBall::kRadius},
    };
    for (const BallKind& kind : kinds) {
        for (const BallChange& c : changes) {
            SCOPED_TRACE(kind.label + ", " + c.label);
            SteppedBall scene;
            kind.make(scene);
            c.change(scene);
            const Vector3 side{c.radius, 0, 0};
            // The two points bracket the surface, which checks the size as well as the place. For
            // radius 0.5 the probes sit at 0.49 and 0.55 from the centre, and the probe radius of
            // 0.01 leaves the outer one clear.
            EXPECT_TRUE(scene.FoundAt(c.center + side * 0.98f));
            EXPECT_FALSE(scene.FoundAt(c.center + side * 1.1f));
            // Pushed out to touch it, give or take a little roll.
            const float touching = c.radius + SteppedBall::kRadius;
            // Comes after the overlap checks because it adds a ball and steps the world. The
            // neighbour starts at a separation equal to the changed ball's radius, so without a
            // push the result would be 0.5 where about 1.0 is expected.
            const float separation = scene.SeparationOfANeighbourMadeAt(c.center, c.radius);
            EXPECT_GT(separation, touching - 0.02f);
            EXPECT_LT(separation, touching + 0.2f);
        }
    }
}

// The steps box a body moved by script like any free body: it falls from where it was put onto
// the ground, where queries find it.
TEST_F(ColliderTrackingTest, AFreeBallPutHighByScriptFallsOntoTheGroundAndIsFoundThere) {
    SteppedBall scene;
    scene.ball->gameObject()->AddComponent<Rigidbody>();
    scene.StepFixed(3);
    scene.ball->transform()->SetPosition({0, 3, 0});
    // Found at the new height before a step has run, so the later landing is known to start from y
    // = 3.
    ASSERT_TRUE(scene.FoundAt({0, 3, 0}));
    scene.StepFixed(100);
    EXPECT_NEAR(scene.ball->transform()->Position().y, SteppedBall::kRadius, 0.01f);
    EXPECT_TRUE(scene.FoundAt(SteppedBall::kStart));
}

TEST_F(ColliderTrackingTest, WorldBoundsFollowPoseAndScale) {
    box->transform()->SetPosition({1, 2, 3});
    // Scaling x alone shows that the bounds follow each axis: x becomes 2 while y stays 1.
    box->transform()->SetLocalScale({2, 1, 1});
    const Bounds bounds = box->WorldBounds();
    EXPECT_NEAR(bounds.Center().x, 1.0f, kTolerance);
    EXPECT_NEAR(bounds.Center().z, 3.0f, kTolerance);
    EXPECT_NEAR(bounds.Size().x, 2.0f, kTolerance);
    EXPECT_NEAR(bounds.Size().y, 1.0f, kTolerance);
}

TEST_F(ColliderTrackingTest, CollidersMadeBeforeThePhysicsWorldJoinIt) {
    World other;
    GameObject* object = other.CreateGameObject("early");
    object->transform()->SetPosition({0, 0, 3});
    object->AddComponent<SphereCollider>();
    // Created after the collider, so it has to take in what the world already holds. Being
    // declared after the world, it is also destroyed before it.
    PhysicsWorld late(other);
    RaycastHit hit;
    ASSERT_TRUE(late.Raycast(Vector3::zero, Vector3::forward, hit));
    // The collider keeps its default size; the distance 3 - 2.5 implies a radius of 0.5.
    EXPECT_NEAR(hit.distance, 2.5f, kTolerance);
    EXPECT_EQ(PhysicsWorld::Of(other), &late);
}

}  // namespace
}  // namespace engine::test
