#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <utility>

#include "assets/pools/PoolHolder.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"

namespace game {

// A first-in first-out pool of one component type: free copies wait inactive under one holder
// object, a take hands out the oldest, and an empty queue grows by one new copy per take.
template <typename T>
class AbstractPool {
public:
    explicit AbstractPool(engine::World& world, std::string parentName = "Pool")
        : ParentName(std::move(parentName)), holder_(world) {}
    virtual ~AbstractPool() = default;
    AbstractPool(const AbstractPool&) = delete;
    AbstractPool& operator=(const AbstractPool&) = delete;

    // None until the first take or put, and after its scene destroyed it.
    virtual engine::Transform* Parent() const { return holder_.Current(); }

    // An active copy; none when a new one was needed and could not be made.
    virtual engine::Task<T*> Take() {
        for (;;) {
            if (PooledItems.empty()) {
                holder_.Get(ParentName);
                T* created = co_await CreateNewItem();
                if (created == nullptr) {
                    co_return nullptr;
                }
                Put(created);
            }
            engine::Ref<T> oldest = PooledItems.front();
            PooledItems.pop_front();
            if (T* item = oldest.Get()) {  // copies destroyed meanwhile are dropped
                item->gameObject()->SetActive(true);
                co_return item;
            }
        }
    }

    // Parks the item inactive at the holder's origin. An item already queued keeps its one
    // place, so it is never handed to two users.
    virtual void Put(T* item) {
        if (item == nullptr || item->Destroyed()) {
            return;
        }
        item->gameObject()->SetActive(false);
        engine::Transform& parent = holder_.Get(ParentName);
        item->transform()->SetParent(&parent, true);
        item->transform()->SetLocalPosition(engine::Vector3::zero);
        const engine::Ref<T> entry(item);
        if (std::find(PooledItems.begin(), PooledItems.end(), entry) == PooledItems.end()) {
            PooledItems.push_back(entry);
        }
    }

protected:
    virtual engine::Task<T*> CreateNewItem() = 0;
    void HoldIn(engine::Scene& scene) { holder_.SetScene(scene); }

    std::string ParentName;
    std::deque<engine::Ref<T>> PooledItems;

private:
    PoolHolder holder_;
};

}  // namespace game
