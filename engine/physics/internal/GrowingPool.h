#pragma once

#include <LinearMath/btPoolAllocator.h>

#include <memory>
#include <vector>

namespace engine::physics_detail {

// Bullet pools of one element size, each made only when those before it are full: Bullet's pool
// writes through all its memory when made, so a world touches the memory its busiest moment
// needs and no more. The pools are kept, so what a fight frees serves the next pairs.
class GrowingPool {
public:
    // The first pool holds `firstCount` elements, each next one twice as many up to `largestCount`.
    GrowingPool(int elementSize, int firstCount, int largestCount);

    // A pool with a free element.
    btPoolAllocator& WithRoom();
    // The pool that holds the element; for an element from the heap, one that does not.
    btPoolAllocator& Holding(void* element);
    // How many elements the pools hold in all.
    int Capacity() const;

private:
    int elementSize_;
    int nextCount_;
    int largestCount_;
    std::vector<std::unique_ptr<btPoolAllocator>> pools_;
    btPoolAllocator* room_ = nullptr;
};

}  // namespace engine::physics_detail
