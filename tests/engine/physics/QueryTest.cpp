/*
 * Checks the physics world's queries (rays, line and shape casts, overlaps and yes-or-no checks)
 * against a small fixed scene whose distances can be worked out by hand. The fixture lines up
 * three solid boxes and one trigger on separate layers, so a mask or trigger setting decides which
 * collider comes first. Tests add further shapes where they need them, clear of the rays they
 * reuse or in their way on purpose. Colliders are mostly compared by object name, which makes
 * failures readable. Casts are expected in order of distance, overlaps in order of collider id.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/Rigidbody.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

constexpr float kTolerance = 1e-3f;

// Three unit boxes on layers 0, 1 and 2 along +z (front faces at 4.5, 9.5 and 14.5) and a
// trigger sphere on layer 3 in front of them (front at 1.5).
class QueryTest : public PhysicsFixture {
protected:
    QueryTest() {
        // The order of creation matters: the boxes come before the zone, so an overlap that finds
        // both lists near ahead of zone although the zone is closer to the origin.
        near = Box("near", {0, 0, 5}, Vector3::one, 0);
        middle = Box("middle", {0, 0, 10}, Vector3::one, 1);
        far = Box("far", {0, 0, 15}, Vector3::one, 2);
        zone = Sphere("zone", {0, 0, 2}, 0.5f, 3);
        zone->SetTrigger(true);
    }

    // Null becomes the same word the case table uses for no hit.
    std::string NameOf(const Collider* collider) const {
        return collider == nullptr ? "none" : collider->gameObject()->Name();
    }

    std::vector<std::string> Names(const std::vector<Collider*>& colliders) const {
        std::vector<std::string> names;
        for (const Collider* collider : colliders) {
            names.push_back(NameOf(collider));
        }
        return names;
    }

    BoxCollider* near = nullptr;
    BoxCollider* middle = nullptr;
    BoxCollider* far = nullptr;
    SphereCollider* zone = nullptr;
};

struct FirstHitCase {
    std::string label;
    // Gets the world as const: a query must not need to change it.
    std::function<bool(const PhysicsWorld&, RaycastHit&)> query;
    std::string collider;  // "none" for no hit
    // Not looked at when no hit is expected, so those rows hold 0.
    float distance;
};

TEST_F(QueryTest, FirstHitQueriesFindTheExpectedColliderAtTheExpectedDistance) {
    const Vector3 origin = Vector3::zero;
    const Vector3 ahead = Vector3::forward;
    const LayerMask notLayer0 = kAllLayers & ~LayerBit(0);
    const std::vector<FirstHitCase> cases = {
        {"ray hits the trigger by default",
         [&](const PhysicsWorld& p, RaycastHit& h) { return p.Raycast(origin, ahead, h); }, "zone",
         1.5f},
        {"ray skips triggers when asked",
         [&](const PhysicsWorld& p, RaycastHit& h) {
             return p.Raycast(origin, ahead, h, kInfiniteDistance, kAllLayers,
                              QueryTriggers::Ignore);
         },
         "near", 4.5f},
        {"mask excludes the nearest box's layer",
         [&](const PhysicsWorld& p, RaycastHit& h) {
             // The mask drops the near box and the trigger setting drops the zone; with either one
             // missing, the ray would stop before 9.5.
             return p.Raycast(origin, ahead, h, kInfiniteDistance, notLayer0,
                              QueryTriggers::Ignore);
         },
         "middle", 9.5f},
        {"mask of one layer",
         [&](const PhysicsWorld& p, RaycastHit& h) {
             return p.Raycast(origin, ahead, h, kInfiniteDistance, LayerBit(2));
         },
         "far", 14.5f},
        {"maximum distance short of the first box",
         [&](const PhysicsWorld& p, RaycastHit& h) {
             return p.Raycast(origin, ahead, h, 4.0f, kAllLayers, QueryTriggers::Ignore);
         },
         "none", 0.0f},
        {"unnormalised direction",
         [&](const PhysicsWorld& p, RaycastHit& h) {
             // The direction is 7 long, yet the limit of 20 and the result of 9.5 are in world
             // units. Counted in lengths of the direction, the hit would come out near 1.36.
             return p.Raycast(origin, ahead * 7.0f, h, 20.0f, LayerBit(1));
         },
         "middle", 9.5f},
        {"line cast reaching the first box",
         [&](const PhysicsWorld& p, RaycastHit& h) {
             // The end point sets the reach: 7 passes the face at 4.5, while the 4 of the next
             // case falls short of it.
             return p.Linecast(origin, {0, 0, 7}, h, kAllLayers, QueryTriggers::Ignore);
         },
         "near", 4.5f},
        {"line cast ending before it",
         [&](const PhysicsWorld& p, RaycastHit& h) {
             return p.Linecast(origin, {0, 0, 4}, h, kAllLayers, QueryTriggers::Ignore);
         },
         "none", 0.0f},
        {"box cast stops at the first box face minus its half extent",
         [&](const PhysicsWorld& p, RaycastHit& h) {
             return p.BoxCast(origin, {0.25f, 0.25f, 0.25f}, ahead, h, Quaternion::identity,
                              kInfiniteDistance, kAllLayers, QueryTriggers::Ignore);
         },
         "near", 4.25f},
        {"capsule cast",
         [&](const PhysicsWorld& p, RaycastHit& h) {
             // The capsule stands upright, across its path, so its side leads by the radius: 4.5 -
             // 0.25 = 4.25.
             return p.CapsuleCast({0, -0.5f, 0}, {0, 0.5f, 0}, 0.25f, ahead, h, kInfiniteDistance,
                                  kAllLayers, QueryTriggers::Ignore);
         },
         "near", 4.25f},
        {"ray counting triggers on the zone's layer",
         [&](const PhysicsWorld& p, RaycastHit& h) {
             // The last mask names the layers whose triggers count, apart from the mask before it
             // that filters colliders as a whole.
             return p.RaycastCountingTriggersOn(origin, ahead, h, kInfiniteDistance, kAllLayers,
                                                LayerBit(3));
         },
         "zone", 1.5f},
        {"ray counting triggers on other layers looks through the zone",
         [&](const PhysicsWorld& p, RaycastHit& h) {
             // Two filters work together: the zone is passed because its layer 3 is not among the
             // counted ones, and the near box because the collider mask leaves out layer 0. Naming
             // layer 0 in the last mask does not bring that box back.
             return p.RaycastCountingTriggersOn(origin, ahead, h, kInfiniteDistance, notLayer0,
                                                LayerBit(0));
         },
         "middle", 9.5f},
        {"capsule cast hits the trigger by default",
         [&](const PhysicsWorld& p, RaycastHit& h) {
             // The zone's surface starts at 1.5, and the capsule's radius takes off 0.25.
             return p.CapsuleCast({0, -0.5f, 0}, {0, 0.5f, 0}, 0.25f, ahead, h);
         },
         "zone", 1.25f},
    };
    for (const FirstHitCase& c : cases) {
        SCOPED_TRACE(c.label);
        RaycastHit hit;
        const bool found = c.query(physics, hit);
        EXPECT_EQ(found, c.collider != "none");
        // After a miss there is no hit to compare, and the expectation above has already recorded
        // a wrong answer.
        if (found) {
            EXPECT_EQ(NameOf(hit.collider), c.collider);
            EXPECT_NEAR(hit.distance, c.distance, kTolerance);
        }
    }
}

// However many zones lie in front, a ray that does not count their layer reaches what is behind.
TEST_F(QueryTest, ARayLooksThroughEveryTriggerOffTheLayersItCounts) {
    // The centres run from 2.0 to 4.2, so the fronts run from 1.5 to 3.7. With the fixture's own
    // zone that makes 13 triggers entered before the watched one, whose front is at 4 - 0.25 =
    // 3.75.
    for (int i = 0; i < 12; ++i) {
        Sphere("zone " + std::to_string(i), {0, 0, 2.0f + 0.2f * static_cast<float>(i)}, 0.5f, 3)
            ->SetTrigger(true);
    }
    SphereCollider* watched = Sphere("watched", {0, 0, 4}, 0.25f, 4);
    watched->SetTrigger(true);
    RaycastHit hit;
    ASSERT_TRUE(physics.RaycastCountingTriggersOn(Vector3::zero, Vector3::forward, hit,
                                                  kInfiniteDistance, kAllLayers, LayerBit(4)));
    EXPECT_EQ(NameOf(hit.collider), "watched");
    EXPECT_NEAR(hit.distance, 3.75f, kTolerance);
    // No trigger is on layer 5, so the watched one is looked through as well and the first solid
    // box answers.
    ASSERT_TRUE(physics.RaycastCountingTriggersOn(Vector3::zero, Vector3::forward, hit,
                                                  kInfiniteDistance, kAllLayers, LayerBit(5)));
    EXPECT_EQ(NameOf(hit.collider), "near");
}

TEST_F(QueryTest, RayHitGivesPointAndNormalOnTheFaceHit) {
    RaycastHit hit;
    // The ray runs off the box's centre line, so the point must carry the ray's own x and y and
    // not the centre of the face.
    ASSERT_TRUE(physics.Raycast({0.2f, 0.1f, 0}, Vector3::forward, hit, kInfiniteDistance,
                                kAllLayers, QueryTriggers::Ignore));
    EXPECT_NEAR(hit.point.x, 0.2f, kTolerance);
    EXPECT_NEAR(hit.point.y, 0.1f, kTolerance);
    EXPECT_NEAR(hit.point.z, 4.5f, kTolerance);
    EXPECT_NEAR(hit.normal.z, -1.0f, kTolerance);
}

TEST_F(QueryTest, RayIntoABufferComesNearestFirstAndStopsAtItsSize) {
    // Far more room than hits: the count returned is the number of filled entries, and the trigger
    // is among them by default.
    std::array<RaycastHit, 30> buffer{};
    ASSERT_EQ(physics.RaycastNonAlloc(Vector3::zero, Vector3::forward, buffer), 4u);
    EXPECT_EQ(NameOf(buffer[0].collider), "zone");
    EXPECT_EQ(NameOf(buffer[1].collider), "near");
    EXPECT_EQ(NameOf(buffer[2].collider), "middle");
    EXPECT_EQ(NameOf(buffer[3].collider), "far");
    EXPECT_NEAR(buffer[3].distance, 14.5f, kTolerance);

    // With less room than hits, the nearest ones are kept and the count stops at the buffer's
    // size, unlike the overlap that fills a buffer, which reports all it found.
    std::array<RaycastHit, 2> two{};
    ASSERT_EQ(physics.RaycastNonAlloc(Vector3::zero, Vector3::forward, two), 2u);
    EXPECT_EQ(NameOf(two[1].collider), "near");
}

TEST_F(QueryTest, SphereCastReturnsEveryHitNearestFirst) {
    const std::vector<RaycastHit> hits =
        physics.SphereCastAll(Vector3::zero, 0.5f, Vector3::forward);
    ASSERT_EQ(hits.size(), 4u);
    const std::array<const char*, 4> names = {"zone", "near", "middle", "far"};
    // Each is the ray's distance less the sphere's radius of 0.5, as with 4.5 - 0.5 = 4 for the
    // near box.
    const std::array<float, 4> distances = {1.0f, 4.0f, 9.0f, 14.0f};
    for (std::size_t i = 0; i < hits.size(); ++i) {
        EXPECT_EQ(NameOf(hits[i].collider), names[i]);
        EXPECT_NEAR(hits[i].distance, distances[i], kTolerance);
    }
}

TEST_F(QueryTest, ColliderRayLooksAtThatColliderAlone) {
    RaycastHit hit;
    // Two boxes and the zone stand in the way, but only the collider asked is tested.
    ASSERT_TRUE(far->Raycast(Vector3::zero, Vector3::forward, hit));
    EXPECT_EQ(hit.collider, far);
    EXPECT_NEAR(hit.distance, 14.5f, kTolerance);
    EXPECT_FALSE(far->Raycast(Vector3::zero, Vector3::forward, hit, 10.0f));
    EXPECT_FALSE(far->Raycast(Vector3::zero, Vector3::back, hit));
}

TEST_F(QueryTest, OverlapsFindCollidersInIdOrder) {
    // The sphere covers z from 4 to 16, which takes in the three boxes and misses the zone, whose
    // far side is at 2.5.
    EXPECT_THAT(Names(physics.OverlapSphere({0, 0, 10}, 6.0f)),
                ElementsAre("near", "middle", "far"));
    EXPECT_THAT(Names(physics.OverlapSphere({0, 0, 2}, 1.0f)), ElementsAre("zone"));
    EXPECT_TRUE(physics.OverlapSphere({0, 0, 2}, 1.0f, kAllLayers, QueryTriggers::Ignore).empty());
    EXPECT_THAT(Names(physics.OverlapSphere({0, 0, 10}, 6.0f, LayerBit(0) | LayerBit(2))),
                ElementsAre("near", "far"));
    // Touching counts: the sphere just meets the box's face and the trigger's far side.
    EXPECT_THAT(Names(physics.OverlapSphere({0, 0, 3.5f}, 1.0f)), ElementsAre("near", "zone"));
}

// Asking a collider alone whether the overlap finds it gives the overlap's own answer: at a
// touch, through the filters, off its body's centre, and for a collider the world does not hold.
TEST_F(QueryTest, AColliderAskedAloneAnswersAsTheOverlapFindsIt) {
    // The body sits at y = -1 while its sphere is offset by 1, so the shape's centre is at 0, 0,
    // 20. Code that took the object's position for the shape's would look one unit too low.
    GameObject* carrier = Place("carrier", {0, -1, 20});
    auto* pad = carrier->AddComponent<SphereCollider>();
    pad->SetRadius(0.5f);
    pad->SetCenter({0, 1, 0});
    carrier->AddComponent<Rigidbody>()->SetKinematic(true);
    BoxCollider* off = Box("off", {0, 5, 5}, Vector3::one);
    off->SetEnabled(false);
    World elsewhere;
    PhysicsWorld elsewherePhysics{elsewhere};
    // Stands exactly where the near box does, but in another world. By shape alone it would be
    // found, so only the check of which world holds it can give the right answer.
    GameObject* stranger = elsewhere.CreateGameObject("stranger");
    stranger->transform()->SetPosition({0, 0, 5});
    stranger->AddComponent<BoxCollider>()->SetSize(Vector3::one);
    struct Case {
        const char* name;
        Vector3 centre;
        float radius;
        LayerMask mask;
        QueryTriggers triggers;
    };
    // The rows sit close to the limits. At z = 3.499 the sphere reaches 4.499, just short of the
    // face at 4.5. The one past the edge is about 0.82 from the box's nearest corner, with a
    // radius of 0.5. The one at the offset shape is 0.6 from its centre, within 0.5 + 0.2, but 1.6
    // from the body's.
    const std::vector<Case> cases = {
        {"around the boxes", {0, 0, 10}, 6.0f, kAllLayers, QueryTriggers::Collide},
        {"touching a face and the trigger", {0, 0, 3.5f}, 1.0f, kAllLayers, QueryTriggers::Collide},
        {"a hair short of the face", {0, 0, 3.499f}, 1.0f, kAllLayers, QueryTriggers::Collide},
        {"past a box's edge", {0.9f, 0.9f, 3.9f}, 0.5f, kAllLayers, QueryTriggers::Collide},
        {"triggers ignored", {0, 0, 2}, 1.0f, kAllLayers, QueryTriggers::Ignore},
        {"layers left out", {0, 0, 10}, 6.0f, LayerBit(0) | LayerBit(2), QueryTriggers::Collide},
        {"at a shape off its body's centre",
         {0, 0.6f, 20},
         0.2f,
         kAllLayers,
         QueryTriggers::Collide},
        {"inside the disabled box", {0, 5, 5}, 0.2f, kAllLayers, QueryTriggers::Collide},
    };
    std::vector<const Collider*> asked = {near, middle, far, zone, pad, off};
    asked.push_back(stranger->GetComponent<BoxCollider>());
    for (const Case& c : cases) {
        const std::vector<Collider*> found =
            physics.OverlapSphere(c.centre, c.radius, c.mask, c.triggers);
        for (const Collider* collider : asked) {
            // The overlap's own result is the expected answer, so each collider is asked in each
            // case, including those that must not be found.
            const bool expected = std::find(found.begin(), found.end(), collider) != found.end();
            EXPECT_EQ(physics.OverlapSphereFinds(*collider, c.centre, c.radius, c.mask, c.triggers),
                      expected)
                << c.name << ": " << NameOf(collider);
        }
    }
    // The loop would also pass if both queries were wrong in the same way, so these two answers
    // are stated outright.
    EXPECT_TRUE(physics.OverlapSphereFinds(*near, {0, 0, 3.5f}, 1.0f));
    EXPECT_FALSE(
        physics.OverlapSphereFinds(*zone, {0, 0, 2}, 1.0f, kAllLayers, QueryTriggers::Ignore));
}

// Bullet holds a collider off its body's centre of mass in a compound shape, which the box and
// capsule queries meet through Bullet's contact test, trigger or not.
TEST_F(QueryTest, ShapeQueriesFindTriggersOffTheirBodysCentre) {
    GameObject* carrier = Place("carrier", {0, -1, 20});
    auto* pad = carrier->AddComponent<SphereCollider>();
    pad->SetRadius(0.5f);
    pad->SetCenter({0, 1, 0});
    pad->SetTrigger(true);
    carrier->AddComponent<Rigidbody>()->SetKinematic(true);
    // The box lies wholly inside the pad, its corners about 0.35 from the centre against a radius
    // of 0.5, so being contained must count as an overlap.
    EXPECT_THAT(Names(physics.OverlapBox({0, 0, 20}, {0.2f, 0.2f, 0.2f})), ElementsAre("carrier"));
    EXPECT_TRUE(physics.CheckCapsule({0, 0, 19}, {0, 0, 21}, 0.1f));
    EXPECT_TRUE(physics
                    .OverlapBox({0, 0, 20}, {0.2f, 0.2f, 0.2f}, Quaternion::identity, kAllLayers,
                                QueryTriggers::Ignore)
                    .empty());
}

TEST_F(QueryTest, OverlapIntoABufferStoresWhatFitsAndReportsAllFound) {
    std::array<Collider*, 1> one{};
    // The return value can exceed the buffer's size, here 3 for one slot, so a caller must limit
    // it before walking the buffer.
    EXPECT_EQ(physics.OverlapSphereNonAlloc({0, 0, 10}, 6.0f, one), 3u);
    EXPECT_EQ(NameOf(one[0]), "near");
    std::array<Collider*, 128> many{};
    EXPECT_EQ(physics.OverlapSphereNonAlloc({0, 0, 10}, 6.0f, many), 3u);
    EXPECT_EQ(NameOf(many[2]), "far");
    // The array starts out null, and the slots after the last collider found are still null.
    EXPECT_EQ(many[3], nullptr);
}

TEST_F(QueryTest, RotatedOverlapBoxFollowsItsOrientation) {
    // Unturned, the box covers z from 4.8 to 15.2 and reaches the three boxes. Turned by 90
    // degrees about y, its long side lies along x and it covers z from 9.5 to 10.5, where only the
    // middle box is.
    const Vector3 half(0.5f, 0.5f, 5.2f);
    EXPECT_THAT(Names(physics.OverlapBox({0, 0, 10}, half)), ElementsAre("near", "middle", "far"));
    const Quaternion turned = Quaternion::Euler(0, 90, 0);
    EXPECT_THAT(Names(physics.OverlapBox({0, 0, 10}, half, turned)), ElementsAre("middle"));
    EXPECT_TRUE(physics.CheckBox({0, 0, 10}, half, turned));
    // At x = 3 the box starts at 2.5, well clear of the row, whose boxes end at 0.5.
    EXPECT_FALSE(physics.CheckBox({3, 0, 10}, {0.5f, 0.5f, 0.5f}));
}

TEST_F(QueryTest, CapsuleCheckAndBoundsOverlap) {
    EXPECT_TRUE(physics.CheckCapsule({0, 0, 5}, {0, 2, 5}, 0.1f));
    EXPECT_FALSE(physics.CheckCapsule({3, 0, 5}, {3, 2, 5}, 0.1f));
    // The same capsule as in the first check, but the box it meets is on layer 0, which this mask
    // leaves out.
    EXPECT_FALSE(physics.CheckCapsule({0, 0, 5}, {0, 2, 5}, 0.1f, LayerBit(1)));
    EXPECT_THAT(Names(physics.OverlapBounds(Bounds({0, 0, 7.5f}, {1, 1, 5}))),
                ElementsAre("near", "middle"));
}

TEST_F(QueryTest, RaysMeetEachPrimitiveExactly) {
    struct Case {
        std::string label;
        Vector3 origin;
        Vector3 direction;
        float distance;
        Vector3 normal;
    };
    // A capsule lying along x (sphere centres at x = 19 and 21, radius 0.5) at y = 0, z = 40.
    auto* capsule = Place("capsule", {20, 0, 40})->AddComponent<CapsuleCollider>();
    capsule->SetDirection(0);
    // The height includes both caps: 3 less two radii of 0.5 leaves 2 between the sphere centres,
    // one unit to each side of x = 20.
    capsule->SetHeight(3.0f);
    // For the cap off the axis, the ray comes down 0.3 beside the cap's centre, so it meets the
    // surface at a height of sqrt(0.25 - 0.09) = 0.4 after 5 - 0.4. The normal is the offset 0,
    // 0.4, -0.3 divided by the radius, which gives 0, 0.8, -0.6.
    const std::vector<Case> cases = {
        {"capsule side", {20, 0, 30}, Vector3::forward, 9.5f, Vector3::back},
        {"capsule cap", {30, 0, 40}, Vector3::left, 8.5f, Vector3::right},
        {"capsule cap off the axis",
         {19, 5, 40 - 0.3f},
         Vector3::down,
         5.0f - 0.4f,
         Vector3(0, 0.8f, -0.6f)},
        {"sphere from the side", {-10, 0, 2}, Vector3::right, 9.5f, Vector3::left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RaycastHit hit;
        ASSERT_TRUE(physics.Raycast(c.origin, c.direction, hit));
        // A hundred times tighter than the tolerance used elsewhere here, as the title asks for
        // exact answers.
        EXPECT_NEAR(hit.distance, c.distance, 1e-5f);
        EXPECT_NEAR(Vector3::Distance(hit.normal, c.normal), 0.0f, 1e-5f);
    }
    // A ray from inside a collider does not hit it.
    RaycastHit hit;
    EXPECT_FALSE(physics.Raycast({20, 0, 40}, Vector3::up, hit));
}

TEST_F(QueryTest, EqualDistancesComeInColliderIdOrder) {
    // Made right then left, but left joins the collision world first.
    BoxCollider* right = Box("right", {1.5f, 0, 30}, Vector3::one);
    BoxCollider* left = Box("left", {-1.5f, 0, 30}, Vector3::one);
    // Leaving and joining again puts right behind left in the world without changing its id, so an
    // answer in joining order would come out reversed.
    right->SetEnabled(false);
    right->SetEnabled(true);
    // The sphere starts at z = 20 and reaches back to 18, past the fixture's boxes, so just the
    // new pair can be hit. They lie mirrored about its path, each touched on its inner edge.
    const std::vector<RaycastHit> hits =
        physics.SphereCastAll({0, 0, 20}, 2.0f, Vector3::forward, 20.0f);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, right);
    EXPECT_EQ(hits[1].collider, left);
    // Compared exactly, not within a tolerance: with even a tiny difference, the order above would
    // come from the distance and say nothing about ids.
    EXPECT_EQ(hits[0].distance, hits[1].distance);
}

}  // namespace
}  // namespace engine::test
