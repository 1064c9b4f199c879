/*
 * Sorts the poolable children of one object into groups by exact type and serves takes from them.
 * The takes and DisableAll first pass through EnsureInitialized, so the groups exist before they
 * are searched. The object's own active flag is the only record of use: inactive means free,
 * active means taken, and nothing else is noted on return. When no free element fits, a matching
 * one is copied through the injected instantiator and the copy joins the group for later takes.
 */
#include "assets/pools/GameObjectPool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace game {
namespace {

// IPoolable has no link to its object, so the cast crosses to the Component side of the same
// element. Null in gives null out, which lets callers pass the result of an empty Ref straight in.
engine::GameObject* ObjectOf(IPoolable* element) {
    auto* component = dynamic_cast<engine::Component*>(element);
    return component != nullptr ? component->gameObject() : nullptr;
}

}  // namespace

void GameObjectPool::Awake() {
    EnsureInitialized();
}

void GameObjectPool::EnsureInitialized() {
    // The scan must not run twice: it clears the groups and would then miss elements that users
    // had moved under another parent.
    if (!initialized_) {
        FindAllPooledObjects();
        initialized_ = true;
    }
}

void GameObjectPool::FindAllPooledObjects() {
    pools_.clear();
    for (IPoolable* element : gameObject()->GetComponentsInChildren<IPoolable>(true)) {
        engine::GameObject* object = ObjectOf(element);
        if (object == nullptr || object->transform()->Parent() != transform()) {
            continue;
        }
        const std::type_index type = typeid(*element);
        auto group = std::find_if(pools_.begin(), pools_.end(),
                                  [&](const Pool& pool) { return pool.poolType == type; });
        if (group == pools_.end()) {
            pools_.push_back(Pool{type, transform(), {}, {}});
            // push_back may move the vector's storage, so the iterator is taken anew.
            group = pools_.end() - 1;
        }
        group->Add(element, object);
        object->transform()->SetParent(group->parent, true);
    }
}

// Does not scan by itself, so it finds nothing before initialization. The pointer stays valid
// while groups gain elements, since only the scan changes the list of groups.
GameObjectPool::Pool* GameObjectPool::GetPool(std::type_index type) {
    for (Pool& pool : pools_) {
        if (pool.poolType == type) {
            return &pool;
        }
    }
    return nullptr;
}

GameObjectPool::Pool* GameObjectPool::FindGroup(std::type_index type) {
    EnsureInitialized();
    Pool* pool = GetPool(type);
    if (pool == nullptr) {
        engine::log::Error("Pool for " + gameObject()->Name() + " not found");
    }
    return pool;
}

IPoolable* GameObjectPool::TakeKind(const std::function<bool(IPoolable&)>& isKind,
                                    const std::string& kind) {
    EnsureInitialized();
    for (const Pool& pool : pools_) {
        for (const engine::Ref<IPoolable>& listed : pool.pooledObjects) {
            if (IPoolable* element = listed.Get(); element != nullptr && isKind(*element)) {
                // A group shares one exact type, so its first live element speaks for all.
                // Returning at once matters: the take may append to the list being looped over.
                return TakeElement(pool.poolType, nullptr, true);
            }
        }
    }
    engine::log::Error("Pool for " + kind + " not found in " + gameObject()->Name());
    return nullptr;
}

IPoolable* GameObjectPool::TakeElement(std::type_index type,
                                       const std::function<bool(IPoolable&)>* match, bool enable) {
    Pool* pool = FindGroup(type);
    if (pool == nullptr) {
        return nullptr;
    }
    // The first match is kept as the one to copy. In a group of three active matches the loop
    // finds none free, element 0 is copied and the copy lands at index 3.
    engine::GameObject* source = nullptr;
    for (std::size_t index = 0; index < pool->pooledObjects.size(); ++index) {
        IPoolable* element = pool->pooledObjects[index].Get();
        if (element == nullptr || (match != nullptr && !(*match)(*element))) {
            continue;
        }
        engine::GameObject* object = pool->objects[index];
        if (object != nullptr && !object->ActiveSelf()) {
            object->SetActive(true);
            return element;
        }
        if (source == nullptr) {
            source = object;
        }
    }
    if (source == nullptr) {
        engine::log::Error("Missing pool prefab reference in " + gameObject()->Name());
        return nullptr;
    }
    IPoolable* copy = Create(*source);
    if (copy == nullptr) {
        return nullptr;
    }
    engine::GameObject* copyObject = ObjectOf(copy);
    if (enable) {
        copyObject->SetActive(true);
    }
    pool->Add(copy, copyObject);
    return copy;
}

std::vector<IPoolable*> GameObjectPool::TakeLot(std::type_index type, int count) {
    std::vector<IPoolable*> taken;
    Pool* pool = FindGroup(type);
    if (pool == nullptr) {
        return taken;
    }
    if (count <= 0) {
        DisableAll(false);
        return taken;
    }
    // Active elements are reused too, unlike in TakeElement. With 2 live, active elements and a
    // count of 4, indexes 0 and 1 are reused, and 2 and 3 each get a copy. With 5 and a count of
    // 3, indexes 3 and 4 are switched off below.
    for (int index = 0; index < count; ++index) {
        IPoolable* element = index < static_cast<int>(pool->pooledObjects.size())
                                 ? pool->pooledObjects[index].Get()
                                 : nullptr;
        if (element != nullptr) {
            ObjectOf(element)->SetActive(true);
        } else {
            element = TakeElement(type, nullptr, true);
        }
        taken.push_back(element);
    }
    for (std::size_t index = count; index < pool->pooledObjects.size(); ++index) {
        if (IPoolable* element = pool->pooledObjects[index].Get()) {
            ObjectOf(element)->SetActive(false);
        }
    }
    return taken;
}

void GameObjectPool::DisableAll(bool forceDisable) {
    EnsureInitialized();
    for (Pool& pool : pools_) {
        for (const engine::Ref<IPoolable>& listed : pool.pooledObjects) {
            engine::GameObject* object = ObjectOf(listed.Get());
            // Unforced, an element that is active itself under an inactive parent is left alone,
            // and so still counts as taken.
            if (object != nullptr && (forceDisable || object->ActiveInHierarchy())) {
                object->SetActive(false);
            }
        }
    }
}

// Listing the copy is left to TakeElement, so takes never hand out a copy made by a direct call.
IPoolable* GameObjectPool::Create(const engine::GameObject& prefab) {
    if (instantiator_ == nullptr) {
        engine::log::Error(gameObject()->Name() +
                           ": the pool was not injected, so it cannot copy " + prefab.Name());
        return nullptr;
    }
    engine::InstantiateOptions options;
    options.parent = prefab.transform()->Parent();
    engine::GameObject* copy = instantiator_->InstantiatePrefab(prefab, options);
    return copy != nullptr ? copy->GetComponent<IPoolable>() : nullptr;
}

}  // namespace game
