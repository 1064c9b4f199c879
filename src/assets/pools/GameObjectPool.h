#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "assets/pools/IPoolable.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/di/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

// Pools the elements placed as direct children of its object, grouped by exact type. A take
// hands out an inactive element, or an injected copy of the group's first one when all are in
// use; users return elements by deactivating them. The pool destroys nothing.
class GameObjectPool : public engine::Component, public engine::IInjectable {
public:
    struct Pool {
        std::type_index poolType;
        engine::Transform* parent;
        std::vector<engine::Ref<IPoolable>> pooledObjects;
        // Each element's object, by the same index: a take looks at every element's, and
        // finding it from the element is a cross cast.
        std::vector<engine::GameObject*> objects;

        void Add(IPoolable* element, engine::GameObject* object) {
            pooledObjects.emplace_back(element);
            objects.push_back(object);
        }
    };

    void InjectFrom(engine::IInstantiator& from) override {
        from.InjectMethod(*this, &GameObjectPool::Construct);
    }
    void Construct(engine::IInstantiator& instantiator) { instantiator_ = &instantiator; }

    template <typename T>
    T* Take() {
        return dynamic_cast<T*>(TakeElement(typeid(T), nullptr, true));
    }
    // The copy made when no free element matches is activated only when `enable` is set.
    template <typename T>
    T* Take(const std::function<bool(T&)>& match, bool enable = true) {
        const std::function<bool(IPoolable&)> matches = [&match](IPoolable& element) {
            return match(dynamic_cast<T&>(element));
        };
        return dynamic_cast<T*>(TakeElement(typeid(T), &matches, enable));
    }
    // From the first group whose elements are a T (a base or interface of their type), for
    // callers that cannot name the elements' own type.
    template <typename T>
    T* TakeKindOf() {
        const auto isKind = [](IPoolable& element) {
            if constexpr (std::is_convertible_v<IPoolable*, T*>) {
                (void)element;
                return true;
            } else {
                return dynamic_cast<T*>(&element) != nullptr;
            }
        };
        return dynamic_cast<T*>(TakeKind(isKind, engine::TypeName<T>()));
    }
    // Exactly `count` active elements, the group's first ones; the rest of the group inactive.
    template <typename T>
    std::vector<T*> TakeLotAndDisableRest(int count) {
        std::vector<T*> taken;
        for (IPoolable* element : TakeLot(typeid(T), count)) {
            taken.push_back(dynamic_cast<T*>(element));
        }
        return taken;
    }
    // Deactivates the elements of every group that are active in the hierarchy, or all of them
    // when forced.
    virtual void DisableAll(bool forceDisable = false);
    Pool* GetPool(std::type_index type);
    // The element of a new injected copy of the object, beside it.
    IPoolable* Create(const engine::GameObject& prefab);

    static void Describe(engine::Schema<GameObjectPool>&) {}

protected:
    void Awake() override;
    // Runs once, when the pool wakes or at its first use if it starts inactive.
    virtual void EnsureInitialized();

private:
    void FindAllPooledObjects();
    // Logged and none when the type has no group or nothing in it can be copied.
    Pool* FindGroup(std::type_index type);
    // Logged and none when no group's elements are of the kind.
    IPoolable* TakeKind(const std::function<bool(IPoolable&)>& isKind, const std::string& kind);
    IPoolable* TakeElement(std::type_index type, const std::function<bool(IPoolable&)>* match,
                           bool enable);
    std::vector<IPoolable*> TakeLot(std::type_index type, int count);

    std::vector<Pool> pools_;
    bool initialized_ = false;
    engine::IInstantiator* instantiator_ = nullptr;
};

// Each gameplay scene holds one of each; bound in the scene's container so services reach them.
class FloatingInfoPool final : public GameObjectPool {
public:
    static void Describe(engine::Schema<FloatingInfoPool>& s) { s.Base<GameObjectPool>(); }
};
class VfxPool final : public GameObjectPool {
public:
    static void Describe(engine::Schema<VfxPool>& s) { s.Base<GameObjectPool>(); }
};

}  // namespace game
