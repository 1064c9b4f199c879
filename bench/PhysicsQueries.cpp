/*
 * Measures the engine's sphere-overlap and ray queries against a plain loop over analytic shapes.
 * One lazily built Scene holds the engine world, the physics world and a parallel list of solids
 * carrying each collider's frame and size, so both sides work on the same geometry. The brute
 * force moves a query into a solid's local frame, where Touches or Entry answers it. The four
 * benchmarks share that scene and its query lists, and the first one registered compares the
 * answers, aborting on a difference, before its timed loop.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/World.h"

// Overlap-sphere and ray queries over 10,000 colliders (spheres, turned boxes and upright
// capsules in equal shares) on a 1000 x 1000 map, through the physics world and through a
// brute-force loop that tests every collider with the same exact geometry. Both must give the
// same answers to the whole query set before anything is timed.
namespace {

using engine::Collider;
using engine::Quaternion;
using engine::Vector3;

constexpr int kColliders = 10000;
// The benchmarks index the query lists modulo this value, so Scene has to fill both lists to at
// least this length.
constexpr int kQueries = 1024;
constexpr float kMapSize = 1000.0f;
constexpr float kOverlapRadius = 4.0f;
constexpr float kRayLength = 60.0f;

// The order matters: Scene casts i % 3 to this type, so collider 0 is a sphere, 1 a box and 2 a
// capsule, which makes 3334, 3333 and 3333 of them.
enum class Kind { Sphere, Box, Capsule };

// A rotation as a matrix, applied inline (the brute force's inner loop).
struct Rotation {
    explicit Rotation(const Quaternion& q = Quaternion::identity) {
        const Vector3 x = q * Vector3::right;
        const Vector3 y = q * Vector3::up;
        const Vector3 z = q * Vector3::forward;
        // The rotated axes are the columns of the matrix. Storing it by rows turns the product
        // into three dot products.
        rows[0] = {x.x, y.x, z.x};
        rows[1] = {x.y, y.y, z.y};
        rows[2] = {x.z, y.z, z.z};
    }
    Vector3 operator*(const Vector3& v) const {
        return {Vector3::Dot(rows[0], v), Vector3::Dot(rows[1], v), Vector3::Dot(rows[2], v)};
    }
    Vector3 rows[3];
};

// One collider as the brute force sees it: its frame and its size.
struct Solid {
    Kind kind;
    Vector3 center;
    // World to local, so the inverse of the collider's own rotation. It stays the identity for
    // spheres and capsules, which Scene never turns.
    Rotation toLocal;
    Vector3 half;             // box
    float radius = 0.0f;      // sphere, capsule
    float halfHeight = 0.0f;  // capsule: between the sphere centres
    // Not owned. It is compared by address with what the physics world returns.
    Collider* collider;
};

struct Ray {
    Vector3 origin;
    Vector3 direction;
};

float Clamp(float value, float low, float high) {
    return std::max(low, std::min(value, high));
}

// Finds the point of the solid's core nearest to the query centre in local space and compares
// squared distances, so no root is needed. Exact contact counts. A box with half extent 1 and a
// query centre at local x = 4.5 has its closest point at 1; the gap of 3.5 is within the reach of
// 4.
bool Touches(const Solid& solid, const Vector3& center) {
    const Vector3 local = solid.toLocal * (center - solid.center);
    // The sphere case leaves this as constructed and relies on that being the local origin.
    Vector3 closest;
    float reach = kOverlapRadius;
    switch (solid.kind) {
        case Kind::Sphere:
            reach += solid.radius;
            break;
        case Kind::Box:
            closest = {Clamp(local.x, -solid.half.x, solid.half.x),
                       Clamp(local.y, -solid.half.y, solid.half.y),
                       Clamp(local.z, -solid.half.z, solid.half.z)};
            break;
        case Kind::Capsule:
            // A capsule is a segment along local y thickened by its radius, so only y is clamped
            // and the radius goes into the reach.
            closest = {0.0f, Clamp(local.y, -solid.halfHeight, solid.halfHeight), 0.0f};
            reach += solid.radius;
            break;
    }
    return (local - closest).SqrMagnitude() <= reach * reach;
}

// Distance along a unit direction to a sphere around the origin, from the point of closest
// approach (which keeps float precision).
std::optional<float> SphereEntry(const Vector3& offset, const Vector3& direction, float radius) {
    // A ray that starts inside or on the surface has no entry. This also guarantees that the
    // distance returned below is positive.
    if (offset.SqrMagnitude() <= radius * radius) {
        return std::nullopt;
    }
    const float closest = -Vector3::Dot(offset, direction);
    // Squared half length of the chord: the radius squared less the squared distance from the
    // centre to the line. With offset (0, 0, -5), direction (0, 0, 1) and radius 2, closest is 5,
    // inside is 4 and the entry is 3.
    const float inside = radius * radius - (offset + direction * closest).SqrMagnitude();
    // Negative inside means the line misses; negative closest means the sphere lies behind the
    // start.
    if (inside < 0.0f || closest < 0.0f) {
        return std::nullopt;
    }
    return closest - std::sqrt(inside);
}

// Intersects the ray with the three pairs of parallel faces: the ray is in the box from the latest
// near crossing to the earliest far one. From x = -5 along +x with half extent 1, that axis gives
// 4 and 6.
std::optional<float> BoxEntry(const Vector3& origin, const Vector3& direction,
                              const Vector3& half) {
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them, so it either misses or the axis sets
        // no limit. Dividing instead could give 0/0 for a start exactly on a face plane.
        if (direction[axis] == 0.0f) {
            if (std::fabs(origin[axis]) > half[axis]) {
                return std::nullopt;
            }
            continue;
        }
        float near = (-half[axis] - origin[axis]) / direction[axis];
        float far = (half[axis] - origin[axis]) / direction[axis];
        // A negative direction component meets the positive face first, which reverses the two
        // distances.
        if (near > far) {
            std::swap(near, far);
        }
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    // A negative enter means the ray starts inside the box or the box is behind it; both count as
    // no entry, as for the sphere. Grazing an edge, where enter equals leave, is still a hit.
    if (enter < 0.0f || enter > leave) {
        return std::nullopt;
    }
    return enter;
}

// Treats the capsule as two end spheres and an upright cylinder side, and returns the smallest
// entry among them. The direction must be of unit length, as SphereEntry expects.
std::optional<float> CapsuleEntry(const Vector3& origin, const Vector3& direction, float radius,
                                  float halfHeight) {
    // The start is tested against the whole capsule first, because a start inside the cylinder
    // part can lie outside both end spheres and would otherwise report one of them.
    const Vector3 axisPoint(0.0f, Clamp(origin.y, -halfHeight, halfHeight), 0.0f);
    if ((origin - axisPoint).SqrMagnitude() <= radius * radius) {
        return std::nullopt;
    }
    std::optional<float> best;
    const auto keep = [&best](std::optional<float> t) {
        if (t && (!best || *t < *best)) {
            best = t;
        }
    };
    keep(SphereEntry(origin - Vector3(0, halfHeight, 0), direction, radius));
    keep(SphereEntry(origin + Vector3(0, halfHeight, 0), direction, radius));
    // Seen from above, the side is a circle, so the sphere test is reused with y dropped. A
    // vertical ray has no flat direction and can enter only through an end sphere.
    const Vector3 flat(direction.x, 0.0f, direction.z);
    const float flatLength = flat.Magnitude();
    if (flatLength > 0.0f) {
        const Vector3 flatOrigin(origin.x, 0.0f, origin.z);
        if (std::optional<float> s = SphereEntry(flatOrigin, flat / flatLength, radius)) {
            // Turns a flat distance back into one along the ray. For direction (0.6, 0.8, 0) the
            // flat length is 0.6, so a flat entry at 3 is 5 along the ray, where y has risen by 4.
            const float t = *s / flatLength;
            // The circle stands for an endless cylinder; crossings beyond the segment's ends
            // belong to the end spheres.
            if (std::fabs(origin.y + direction.y * t) <= halfHeight) {
                keep(t);
            }
        }
    }
    return best;
}

std::optional<float> Entry(const Solid& solid, const Ray& ray) {
    const Vector3 origin = solid.toLocal * (ray.origin - solid.center);
    // Rotation keeps the length, so the direction stays a unit vector and local distances equal
    // world distances.
    const Vector3 direction = solid.toLocal * ray.direction;
    switch (solid.kind) {
        case Kind::Sphere:
            return SphereEntry(origin, direction, solid.radius);
        case Kind::Box:
            return BoxEntry(origin, direction, solid.half);
        case Kind::Capsule:
            return CapsuleEntry(origin, direction, solid.radius, solid.halfHeight);
    }
    return std::nullopt;
}

struct Scene {
    Scene() {
        // The fixed seed repeats the same colliders and queries on each run of a build, so timings
        // compare like with like.
        std::mt19937 random(20240611u);
        std::uniform_real_distribution<float> across(0.0f, kMapSize);
        std::uniform_real_distribution<float> height(0.0f, 10.0f);
        std::uniform_real_distribution<float> size(0.3f, 2.0f);
        std::uniform_real_distribution<float> turn(0.0f, 360.0f);
        std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
        for (int i = 0; i < kColliders; ++i) {
            const Vector3 center(across(random), height(random), across(random));
            engine::GameObject* object = world.CreateGameObject("collider");
            object->transform()->SetPosition(center);
            Solid solid{static_cast<Kind>(i % 3), center, Rotation(), {}, 0, 0, nullptr};
            if (solid.kind == Kind::Sphere) {
                auto* sphere = object->AddComponent<engine::SphereCollider>();
                sphere->SetRadius(size(random));
                // Sizes are read back from the collider rather than kept from the random draw, so
                // the brute force uses the values the collider reports.
                solid.radius = sphere->Radius();
                solid.collider = sphere;
            } else if (solid.kind == Kind::Box) {
                object->transform()->SetEulerAngles({turn(random), turn(random), 0.0f});
                auto* box = object->AddComponent<engine::BoxCollider>();
                box->SetSize({size(random), size(random), size(random)});
                // Read after the angles are set above; taken earlier it would miss the turn.
                solid.toLocal = Rotation(Quaternion::Inverse(object->transform()->Rotation()));
                solid.half = box->Size() * 0.5f;
                solid.collider = box;
            } else {
                auto* capsule = object->AddComponent<engine::CapsuleCollider>();
                capsule->SetRadius(size(random) * 0.5f);
                capsule->SetHeight(capsule->Radius() * 2.0f + size(random));
                solid.radius = capsule->Radius();
                // The height includes both round ends: height 2 and radius 0.5 leave 0.5 from the
                // middle to each sphere centre. The height chosen above exceeds twice the radius,
                // so this stays positive.
                solid.halfHeight = capsule->Height() * 0.5f - capsule->Radius();
                solid.collider = capsule;
            }
            solids.push_back(solid);
        }
        // As in a game: the broadphase settles over the first steps.
        for (int step = 0; step < 10; ++step) {
            physics.Step(0.02f);
        }
        for (int i = 0; i < kQueries; ++i) {
            const Vector3 at(across(random), height(random), across(random));
            points.push_back(at);
            // The ray starts at the overlap point. Scaling y by 0.2 keeps most rays fairly flat,
            // and normalizing meets the unit length the entry tests need.
            rays.push_back(
                {at, Vector3(unit(random), unit(random) * 0.2f, unit(random)).Normalized()});
        }
    }

    engine::World world;
    // Declared after world because it is constructed from it; members are built in this order and
    // destroyed in reverse.
    engine::PhysicsWorld physics{world};
    std::vector<Solid> solids;
    std::vector<Vector3> points;
    std::vector<Ray> rays;
};

Scene& TheScene() {
    // Built on the first call and then shared, so benchmarks call this before their loops to keep
    // construction out of the timing.
    static Scene scene;
    return scene;
}

// In collider order, which is id order, as the physics world gives them.
std::size_t BruteOverlap(const Scene& scene, const Vector3& center, std::vector<Collider*>& out) {
    // Clearing keeps the capacity, so a reused vector soon stops allocating.
    out.clear();
    for (const Solid& solid : scene.solids) {
        if (Touches(solid, center)) {
            out.push_back(solid.collider);
        }
    }
    return out.size();
}

// The nearest entry; on a tie the earlier collider, as the physics world orders them.
Collider* BruteRay(const Scene& scene, const Ray& ray, float& nearest) {
    // Stays infinite when nothing is hit, together with a null result.
    nearest = std::numeric_limits<float>::infinity();
    Collider* hit = nullptr;
    for (const Solid& solid : scene.solids) {
        const std::optional<float> entry = Entry(solid, ray);
        if (entry && *entry <= kRayLength && *entry < nearest) {
            nearest = *entry;
            hit = solid.collider;
        }
    }
    return hit;
}

void CheckSameAnswers() {
    Scene& scene = TheScene();
    std::vector<Collider*> brute;
    for (const Vector3& point : scene.points) {
        BruteOverlap(scene, point, brute);
        // Vector equality compares the order as well as the members, so the same colliders in
        // another order also fail.
        if (scene.physics.OverlapSphere(point, kOverlapRadius) != brute) {
            std::fprintf(stderr, "overlap answers differ\n");
            std::abort();
        }
    }
    for (const Ray& ray : scene.rays) {
        float distance = 0.0f;
        Collider* expected = BruteRay(scene, ray, distance);
        engine::RaycastHit hit;
        const bool found = scene.physics.Raycast(ray.origin, ray.direction, hit, kRayLength);
        // Both sides must agree on hit or miss. For a hit the collider must be identical, while
        // the distance may differ by 0.001 because the two sides round differently.
        if (found != (expected != nullptr) ||
            (found && (hit.collider != expected || std::fabs(hit.distance - distance) > 1e-3f))) {
            std::fprintf(stderr, "ray answers differ\n");
            std::abort();
        }
    }
}

void BM_OverlapSpherePhysics(benchmark::State& state) {
    Scene& scene = TheScene();
    CheckSameAnswers();
    // Allocated once outside the loop and reused by each query.
    std::vector<Collider*> buffer(128);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.physics.OverlapSphereNonAlloc(scene.points[i++ % kQueries],
                                                                     kOverlapRadius, buffer));
    }
}
BENCHMARK(BM_OverlapSpherePhysics);

void BM_OverlapSphereBruteForce(benchmark::State& state) {
    Scene& scene = TheScene();
    std::vector<Collider*> found;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BruteOverlap(scene, scene.points[i++ % kQueries], found));
    }
}
BENCHMARK(BM_OverlapSphereBruteForce);

void BM_RaycastPhysics(benchmark::State& state) {
    Scene& scene = TheScene();
    engine::RaycastHit hit;
    std::size_t i = 0;
    for (auto _ : state) {
        const Ray& ray = scene.rays[i++ % kQueries];
        benchmark::DoNotOptimize(scene.physics.Raycast(ray.origin, ray.direction, hit, kRayLength));
    }
}
BENCHMARK(BM_RaycastPhysics);

// Cycles through the same rays in the same order as the physics version, so the two times are
// comparable.
void BM_RaycastBruteForce(benchmark::State& state) {
    Scene& scene = TheScene();
    float distance = 0.0f;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BruteRay(scene, scene.rays[i++ % kQueries], distance));
    }
}
BENCHMARK(BM_RaycastBruteForce);

}  // namespace
