#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/scene/HandleSlots.h"
#include "engine/scene/Object.h"

namespace engine {

// A weak handle to a game object or component, or to an interface a component implements.
// It reads empty (false, Get() null) as soon as the target is destroyed, through every copy,
// wherever kept. Equality and hashing follow the target's identity, so refs are pool keys;
// a ref keeps its identity after the target dies (a dead key can still be found and erased).
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    // From an object or component, or from an interface pointer whose object is a
    // component (found by cross cast, so the interface must be polymorphic).
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(U* target) {
        if (target == nullptr) {
            return;
        }
        const Object* object = ObjectOf(target);
        if (object == nullptr || object->Destroyed()) {
            return;
        }
        target_ = target;
        slot_ = object->slot_;
        generation_ = object->generation_;
    }

    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : target_(other.target_), slot_(other.slot_), generation_(other.generation_) {}

    T* Get() const {
        return target_ != nullptr && detail::HandleSlots::Instance().Matches(slot_, generation_)
                   ? target_
                   : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool Alive() const { return Get() != nullptr; }
    void Reset() { *this = Ref(); }

    // A ref of another type to the same target, empty when the target is not a U.
    template <typename U>
    Ref<U> As() const {
        T* target = Get();
        if (target == nullptr) {
            return {};
        }
        if constexpr (std::is_convertible_v<T*, U*>) {
            return Ref<U>(static_cast<U*>(target));
        } else {
            return Ref<U>(dynamic_cast<U*>(target));
        }
    }

    // Same target identity (empty refs are equal to each other).
    template <typename U>
    bool operator==(const Ref<U>& other) const {
        return Key() == other.Key();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    std::uint64_t Key() const {
        return target_ == nullptr ? 0 : (std::uint64_t{generation_} << 32) | slot_;
    }

private:
    template <typename U>
    friend class Ref;

    template <typename U>
    static const Object* ObjectOf(U* target) {
        if constexpr (std::is_base_of_v<Object, U>) {
            return static_cast<const Object*>(target);
        } else {
            return dynamic_cast<const Object*>(target);
        }
    }

    T* target_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine

template <typename T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept {
        return std::hash<std::uint64_t>{}(ref.Key());
    }
};
