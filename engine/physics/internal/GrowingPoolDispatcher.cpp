#include "engine/physics/internal/GrowingPoolDispatcher.h"

namespace engine::physics_detail {
namespace {

// The hub's first frames hold 2 manifolds and 4 algorithms; a fight of 100 enemies in the camp's
// yard keeps about 715 manifolds and 1,900 algorithms at once, which five pools of each hold. No
// pool made mid-fight writes more than about 225 KB.
constexpr int kFirstManifolds = 32;
constexpr int kLargestManifolds = 256;
constexpr int kFirstAlgorithms = 128;
constexpr int kLargestAlgorithms = 1024;

}  // namespace

GrowingPoolDispatcher::GrowingPoolDispatcher(btCollisionConfiguration* configuration)
    : btCollisionDispatcher(configuration),
      manifolds_(m_persistentManifoldPoolAllocator->getElementSize(), kFirstManifolds,
                 kLargestManifolds),
      algorithms_(m_collisionAlgorithmPoolAllocator->getElementSize(), kFirstAlgorithms,
                  kLargestAlgorithms) {}

btPersistentManifold* GrowingPoolDispatcher::getNewManifold(const btCollisionObject* first,
                                                            const btCollisionObject* second) {
    m_persistentManifoldPoolAllocator = &manifolds_.WithRoom();
    return btCollisionDispatcher::getNewManifold(first, second);
}

void GrowingPoolDispatcher::releaseManifold(btPersistentManifold* manifold) {
    m_persistentManifoldPoolAllocator = &manifolds_.Holding(manifold);
    btCollisionDispatcher::releaseManifold(manifold);
}

void* GrowingPoolDispatcher::allocateCollisionAlgorithm(int size) {
    m_collisionAlgorithmPoolAllocator = &algorithms_.WithRoom();
    return btCollisionDispatcher::allocateCollisionAlgorithm(size);
}

void GrowingPoolDispatcher::freeCollisionAlgorithm(void* algorithm) {
    m_collisionAlgorithmPoolAllocator = &algorithms_.Holding(algorithm);
    btCollisionDispatcher::freeCollisionAlgorithm(algorithm);
}

}  // namespace engine::physics_detail
