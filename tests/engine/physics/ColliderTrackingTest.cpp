#include <functional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"

namespace engine::test {
namespace {

constexpr float kTolerance = 1e-3f;

// A ray along +z from the origin, and what happens to a unit box in front of it.
struct BoxAhead : PhysicsScene {
    BoxAhead() { box = Box("box", {0, 0, 5}, Vector3::one); }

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
             b.transform()->SetLocalScale({1, 1, 3});
         },
         3.5f},
        {"scaled, then back to one after a query",
         [](BoxAhead& t, BoxCollider& b) {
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
             b.SetCenter({0, 0, 1});
         },
         5.5f},
        {"turned 45 degrees about x",
         [](auto&, BoxCollider& b) {
             b.transform()->SetEulerAngles({45, 0, 0});
         },
         5.0f - 0.70711f},
        {"object deactivated", [](auto&, BoxCollider& b) { b.gameObject()->SetActive(false); },
         -1.0f},
        {"component disabled", [](auto&, BoxCollider& b) { b.SetEnabled(false); }, -1.0f},
        {"deactivated, moved and reactivated",
         [](auto&, BoxCollider& b) {
             b.gameObject()->SetActive(false);
             b.transform()->SetPosition({0, 0, 9});
             b.gameObject()->SetActive(true);
         },
         8.5f},
        {"layer changed out of the mask",
         [](auto&, BoxCollider& b) { b.gameObject()->SetLayer(4); }, -1.0f, ~LayerBit(4)},
        {"re-parented under a moved parent",
         [](BoxAhead& t, BoxCollider& b) {
             GameObject* parent = t.Place("parent", {0, 0, 10});
             b.transform()->SetParent(parent->transform(), false);
         },
         14.5f},
        {"parent moved after",
         [](BoxAhead& t, BoxCollider& b) {
             GameObject* parent = t.Place("parent", Vector3::zero);
             b.transform()->SetParent(parent->transform());
             parent->transform()->SetPosition({0, 0, 2});
         },
         6.5f},
        {"parent scaled",
         [](BoxAhead& t, BoxCollider& b) {
             GameObject* parent = t.Place("parent", Vector3::zero);
             b.transform()->SetParent(parent->transform());
             parent->transform()->SetLocalScale({2, 2, 2});
         },
         9.0f},
        {"turned parent scaled a little",
         [](BoxAhead& t, BoxCollider& b) {
             GameObject* parent = t.Place("parent", Vector3::zero);
             parent->transform()->SetEulerAngles({0, 0, 33});
             b.transform()->SetParent(parent->transform());
             (void)t.DistanceAhead();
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
            EXPECT_NEAR(scene.DistanceAhead(c.mask), c.distance, kTolerance);
        }
    }
}

TEST_F(ColliderTrackingTest, WorldBoundsFollowPoseAndScale) {
    box->transform()->SetPosition({1, 2, 3});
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
    PhysicsWorld late(other);
    RaycastHit hit;
    ASSERT_TRUE(late.Raycast(Vector3::zero, Vector3::forward, hit));
    EXPECT_NEAR(hit.distance, 2.5f, kTolerance);
    EXPECT_EQ(PhysicsWorld::Of(other), &late);
}

}  // namespace
}  // namespace engine::test
