#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/Rigidbody.h"

namespace engine::test {
namespace {

// A buffer larger than any world here: it holds every hit of a ray.
constexpr std::size_t kEveryHit = 256;

std::vector<RaycastHit> Hits(const PhysicsWorld& physics, const Vector3& origin,
                             const Vector3& direction, std::size_t limit, float maxDistance,
                             LayerMask mask = kAllLayers,
                             QueryTriggers triggers = QueryTriggers::Collide) {
    std::vector<RaycastHit> buffer(limit);
    buffer.resize(physics.RaycastNonAlloc(origin, direction, buffer, maxDistance, mask, triggers));
    return buffer;
}

// Vector3's own equality allows for rounding; the answers here must match to the bit.
std::array<float, 3> Exactly(const Vector3& v) {
    return {v.x, v.y, v.z};
}

void ExpectSame(const std::vector<RaycastHit>& got, const std::vector<RaycastHit>& expected,
                const std::string& label) {
    ASSERT_EQ(got.size(), expected.size()) << label;
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].collider, expected[i].collider) << label << " hit " << i;
        EXPECT_EQ(got[i].distance, expected[i].distance) << label << " hit " << i;
        EXPECT_EQ(Exactly(got[i].point), Exactly(expected[i].point)) << label << " hit " << i;
        EXPECT_EQ(Exactly(got[i].normal), Exactly(expected[i].normal)) << label << " hit " << i;
    }
}

float Uniform(std::mt19937& random, float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
}

Vector3 Point(std::mt19937& random, float reach) {
    return {Uniform(random, -reach, reach), Uniform(random, -reach, reach),
            Uniform(random, -reach, reach)};
}

// A world of turned boxes, spheres and capsules, some of them triggers, moving rigid bodies or
// exact copies of another (hits at equal distances), on four layers.
class RandomWorld : public PhysicsScene {
public:
    explicit RandomWorld(std::mt19937& random) {
        constexpr int kColliders = 120;
        constexpr float kReach = 6.0f;
        for (int i = 0; i < kColliders; ++i) {
            const bool copy = !placed_.empty() && Uniform(random, 0.0f, 1.0f) < 0.15f;
            const Solid solid =
                copy ? placed_[Index(random, placed_.size())]
                     : Solid{std::uniform_int_distribution<int>(0, 2)(random),
                             Point(random, kReach),
                             Quaternion::Euler(Uniform(random, 0, 360), Uniform(random, 0, 360),
                                               Uniform(random, 0, 360)),
                             {Uniform(random, 0.2f, 4.0f), Uniform(random, 0.2f, 4.0f),
                              Uniform(random, 0.2f, 4.0f)}};
            GameObject* object = Place("c" + std::to_string(i), solid.centre,
                                       std::uniform_int_distribution<int>(0, 3)(random));
            object->transform()->SetRotation(solid.rotation);
            Collider* collider = Add(*object, solid);
            collider->SetTrigger(Uniform(random, 0.0f, 1.0f) < 0.2f);
            colliders.push_back(collider);
            if (!copy && Uniform(random, 0.0f, 1.0f) < 0.1f) {
                object->AddComponent<Rigidbody>()->SetVelocity(Point(random, 5.0f));
            }
            placed_.push_back(solid);
        }
        // Still bodies settle into the broadphase's tree of still proxies; moving ones stay in
        // the other, with enlarged boxes.
        StepFixed(5);
    }

    std::vector<Collider*> colliders;

    // Where rays start: anywhere around the colliders, or at one's centre (inside it).
    Vector3 Origin(std::mt19937& random) const {
        if (Uniform(random, 0.0f, 1.0f) < 0.2f) {
            return placed_[Index(random, placed_.size())].centre;
        }
        return Point(random, 12.0f);
    }

private:
    struct Solid {
        int kind;
        Vector3 centre;
        Quaternion rotation;
        Vector3 size;
    };

    static std::size_t Index(std::mt19937& random, std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    }

    static Collider* Add(GameObject& object, const Solid& solid) {
        const Vector3& size = solid.size;
        switch (solid.kind) {
            case 0: {
                auto* box = object.AddComponent<BoxCollider>();
                box->SetSize(size);
                return box;
            }
            case 1: {
                auto* sphere = object.AddComponent<SphereCollider>();
                sphere->SetRadius(size.x * 0.5f);
                return sphere;
            }
            default: {
                auto* capsule = object.AddComponent<CapsuleCollider>();
                capsule->SetRadius(size.x * 0.25f);
                capsule->SetHeight(size.y + size.x * 0.5f);
                capsule->SetDirection(static_cast<int>(size.z) % 3);
                return capsule;
            }
        }
    }

    std::vector<Solid> placed_;
};

// Each collider's own ray test, gathered and sorted: what the world's answer must be.
std::vector<RaycastHit> EachOwnHit(const std::vector<Collider*>& colliders, const Vector3& origin,
                                   const Vector3& direction, float maxDistance) {
    std::vector<RaycastHit> hits;
    for (const Collider* collider : colliders) {
        RaycastHit hit;
        if (collider->IsActiveAndEnabled() &&
            collider->Raycast(origin, direction, hit, maxDistance)) {
            hits.push_back(hit);
        }
    }
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance != b.distance ? a.distance < b.distance
                                        : a.collider->Id() < b.collider->Id();
    });
    return hits;
}

class NearestRayTest : public PhysicsFixture {};

// A buffer of any size holds the first hits of the whole answer, the same ones in the same
// order, whatever the filter: the walk that stops early must not lose or reorder any.
TEST_F(NearestRayTest, ABufferHoldsTheStartOfTheWholeAnswer) {
    constexpr int kWorlds = 12;
    constexpr int kRays = 60;
    const std::array<LayerMask, 3> masks = {kAllLayers, LayerBit(0) | LayerBit(2), ~LayerBit(1)};
    std::mt19937 random(7);
    int crowded = 0;  // rays with more hits than the smaller buffers hold
    int tied = 0;     // rays with equal distances among their hits
    for (int w = 0; w < kWorlds; ++w) {
        RandomWorld world(random);
        for (int r = 0; r < kRays; ++r) {
            const Vector3 origin = world.Origin(random);
            // Through the crowd, mostly, so rays meet more colliders than small buffers hold.
            const Vector3 direction = Point(random, 4.0f) - origin;
            const float maxDistance = Uniform(random, 2.0f, 60.0f);
            const LayerMask mask = masks[r % masks.size()];
            const QueryTriggers triggers =
                r % 2 == 0 ? QueryTriggers::Collide : QueryTriggers::Ignore;
            const std::vector<RaycastHit> all =
                Hits(world.physics, origin, direction, kEveryHit, maxDistance, mask, triggers);
            ASSERT_LT(all.size(), kEveryHit);
            crowded += all.size() > 3 ? 1 : 0;
            bool tie = false;
            for (std::size_t i = 1; i < all.size(); ++i) {
                const RaycastHit& before = all[i - 1];
                tie = tie || all[i].distance == before.distance;
                EXPECT_TRUE(before.distance < all[i].distance ||
                            (before.distance == all[i].distance &&
                             before.collider->Id() < all[i].collider->Id()))
                    << "world " << w << " ray " << r << " hit " << i;
            }
            tied += tie ? 1 : 0;
            for (const std::size_t limit :
                 {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{8}, all.size() + 3}) {
                std::vector<RaycastHit> expected = all;
                expected.resize(std::min(limit, all.size()));
                ExpectSame(
                    Hits(world.physics, origin, direction, limit, maxDistance, mask, triggers),
                    expected,
                    "world " + std::to_string(w) + " ray " + std::to_string(r) + " limit " +
                        std::to_string(limit));
            }
        }
    }
    // The worlds must give the cases that matter, or the comparison shows little.
    EXPECT_GT(crowded, 100);
    EXPECT_GT(tied, 50);
}

// The walk passes over no collider the ray meets: each collider's own ray test, gathered and
// sorted, gives the world's answer. Rays along an axis or in an axis plane have direction
// components of zero, which the box test divides by; the others run every way.
TEST_F(NearestRayTest, TheWalkPassesOverNoColliderTheRayMeets) {
    constexpr int kWorlds = 6;
    constexpr int kRays = 90;
    std::mt19937 random(11);
    int hitting = 0;
    for (int w = 0; w < kWorlds; ++w) {
        RandomWorld world(random);
        for (int r = 0; r < kRays; ++r) {
            const Vector3 origin = world.Origin(random);
            Vector3 direction = Point(random, 4.0f) - origin;
            const int axis = (r / 3) % 3;
            if (r % 3 == 0) {
                Vector3 along = Vector3::zero;
                along[axis] = (r / 9) % 2 == 0 ? 1.0f : -1.0f;
                direction = along;
            } else if (r % 3 == 1) {
                direction[axis] = 0.0f;
            }
            const float maxDistance = Uniform(random, 2.0f, 60.0f);
            const std::vector<RaycastHit> expected =
                EachOwnHit(world.colliders, origin, direction, maxDistance);
            hitting += expected.empty() ? 0 : 1;
            ExpectSame(Hits(world.physics, origin, direction, kEveryHit, maxDistance), expected,
                       "world " + std::to_string(w) + " ray " + std::to_string(r));
        }
    }
    EXPECT_GT(hitting, kWorlds * kRays / 2);
}

// Rays from one point start below the boxes around it from the second ray on; a change to the
// trees between two rays must not leave a collider unseen or a stale one in the answer.
TEST_F(NearestRayTest, RaysFromOnePointSeeWhatChangedBetweenThem) {
    struct Change {
        const char* name;
        std::function<void(RandomWorld&, std::mt19937&, const Vector3&)> apply;
    };
    const std::vector<Change> changes = {
        {"nothing", [](RandomWorld&, std::mt19937&, const Vector3&) {}},
        {"a collider moves across the origin",
         [](RandomWorld& world, std::mt19937& random, const Vector3& origin) {
             Collider* moved = world.colliders[random() % world.colliders.size()];
             moved->transform()->SetPosition(origin + Point(random, 1.5f));
         }},
        {"a collider leaves",
         [](RandomWorld& world, std::mt19937& random, const Vector3&) {
             world.colliders[random() % world.colliders.size()]->SetEnabled(false);
         }},
        {"a collider joins at the origin",
         [](RandomWorld& world, std::mt19937& random, const Vector3& origin) {
             world.colliders.push_back(
                 world.Sphere("joined", origin + Point(random, 2.0f), Uniform(random, 0.2f, 1.0f)));
         }},
        {"the world steps",
         [](RandomWorld& world, std::mt19937&, const Vector3&) { world.StepFixed(); }},
    };
    constexpr int kFans = 4;
    constexpr int kRays = 12;
    std::mt19937 random(23);
    for (const Change& change : changes) {
        RandomWorld world(random);
        // In the crowd, so boxes hold the origin; or exactly on a collider's bounds, grazing them.
        const Vector3 origin =
            random() % 2 == 0
                ? Point(random, 2.0f)
                : world.colliders[random() % world.colliders.size()]->WorldBounds().Max();
        for (int fan = 0; fan < kFans; ++fan) {
            for (int r = 0; r < kRays; ++r) {
                Vector3 direction = Point(random, 4.0f);
                if (r % 4 == 0) {
                    direction[r % 3] = 0.0f;
                }
                const float maxDistance = Uniform(random, 2.0f, 60.0f);
                const std::vector<RaycastHit> expected =
                    EachOwnHit(world.colliders, origin, direction, maxDistance);
                const std::string label = std::string(change.name) + " fan " + std::to_string(fan) +
                                          " ray " + std::to_string(r);
                ExpectSame(Hits(world.physics, origin, direction, kEveryHit, maxDistance), expected,
                           label);
                std::vector<RaycastHit> nearest = expected;
                nearest.resize(std::min<std::size_t>(1, expected.size()));
                ExpectSame(Hits(world.physics, origin, direction, 1, maxDistance), nearest,
                           label + " nearest");
            }
            change.apply(world, random, origin);
        }
    }
}

// A turned long box whose bounds the ray enters first but whose surface it meets last.
TEST_F(NearestRayTest, ABoxEnteredFirstButHitLastDoesNotHideANearerHit) {
    BoxCollider* slab = Box("slab", {0, 0, 10}, {0.5f, 4, 20});
    slab->transform()->SetRotation(Quaternion::Euler(0, 30, 0));
    SphereCollider* ball = Sphere("ball", {-1, 0, 3}, 0.5f);
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({-1, 0, 0}, Vector3::forward, hit));
    EXPECT_EQ(hit.collider, ball);
    EXPECT_FLOAT_EQ(hit.distance, 2.5f);
}

// From inside a collider the ray meets only what lies beyond its surface: the walk's first box
// starts behind the origin.
TEST_F(NearestRayTest, ARayFromInsideAColliderFindsWhatIsInsideItToo) {
    Box("room", Vector3::zero, {20, 20, 20});
    BoxCollider* crate = Box("crate", {0, 0, 4}, Vector3::one);
    const std::vector<RaycastHit> hits = Hits(physics, Vector3::zero, Vector3::forward, 1, 50.0f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider, crate);
    EXPECT_FLOAT_EQ(hits[0].distance, 3.5f);
}

TEST_F(NearestRayTest, AZeroLengthRayOrAnEmptyBufferFindsNothing) {
    Box("wall", {0, 0, 1}, {4, 4, 2});
    EXPECT_TRUE(Hits(physics, Vector3::zero, Vector3::forward, 8, 0.0f).empty());
    EXPECT_TRUE(Hits(physics, Vector3::zero, Vector3::forward, 0, 10.0f).empty());
    RaycastHit hit;
    EXPECT_FALSE(physics.Linecast(Vector3::zero, Vector3::zero, hit));
}

}  // namespace
}  // namespace engine::test
