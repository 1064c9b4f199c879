#pragma once

namespace engine {
class PhysicsWorld;
}

namespace engine::physics_detail {

// How many manifolds and algorithms a world's pools hold in all, so a test sees them grow.
struct PoolCapacity {
    int manifolds = 0;
    int algorithms = 0;
};

PoolCapacity PooledCapacity(const PhysicsWorld& world);

}  // namespace engine::physics_detail
