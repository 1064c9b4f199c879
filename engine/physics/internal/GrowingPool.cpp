/*
 * Serves elements from a list of Bullet pools that is empty at first: WithRoom tries the pool it
 * used last, then the others, and makes a new one only when all are full.
 */
#include "engine/physics/internal/GrowingPool.h"

#include <algorithm>

namespace engine::physics_detail {

GrowingPool::GrowingPool(int elementSize, int firstCount, int largestCount)
    : elementSize_(elementSize), nextCount_(firstCount), largestCount_(largestCount) {}

btPoolAllocator& GrowingPool::WithRoom() {
    if (room_ != nullptr && room_->getFreeCount() > 0) {
        return *room_;
    }
    for (const auto& pool : pools_) {
        if (pool->getFreeCount() > 0) {
            room_ = pool.get();
            return *room_;
        }
    }
    pools_.push_back(std::make_unique<btPoolAllocator>(elementSize_, nextCount_));
    // With 32 and 256 the pools hold 32, 64, 128, 256, 256 and so on.
    nextCount_ = std::min(nextCount_ * 2, largestCount_);
    room_ = pools_.back().get();
    return *room_;
}

btPoolAllocator& GrowingPool::Holding(void* element) {
    for (const auto& pool : pools_) {
        if (pool->validPtr(element)) {
            return *pool;
        }
    }
    // No pool owns the element, so any will do; WithRoom also covers the case of no pools yet.
    return WithRoom();
}

int GrowingPool::Capacity() const {
    int capacity = 0;
    for (const auto& pool : pools_) {
        capacity += pool->getMaxCount();
    }
    return capacity;
}

}  // namespace engine::physics_detail
