#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/di/Construction.h"
#include "engine/di/ExtraArgs.h"
#include "engine/di/Injectable.h"
#include "engine/di/TypeName.h"
#include "engine/scene/World.h"
#include "engine/scenefile/Instantiate.h"

namespace engine {

namespace detail {
// A method parameter as a Deps entry: std::vector<I*> asks for every I, anything else for one.
template <typename P>
struct MethodParam {
    using Type = std::remove_cvref_t<P>;
};
template <typename I>
struct MethodParam<std::vector<I*>> {
    using Type = All<I>;
};
template <typename I>
struct MethodParam<const std::vector<I*>&> {
    using Type = All<I>;
};
}  // namespace detail

// Creates objects with injection from one container. Objects it returns belong to the
// caller and must not outlive that container (they hold references into it).
class IInstantiator {
public:
    virtual ~IInstantiator() = default;

    // Extra arguments fill the constructor parameters they fit, in order; the container
    // supplies the rest.
    template <typename T, typename... A>
    std::unique_ptr<T> Instantiate(A&&... extras) {
        ExtraArgs args = ExtraArgs::Of(std::forward<A>(extras)...);
        return InstantiateExplicit<T>(args);
    }

    template <typename T>
    std::unique_ptr<T> InstantiateExplicit(ExtraArgs& extras) {
        return detail::ConstructNew<T>(Resolution(), extras);
    }

    // Method injection into an existing object: `method`'s parameters are resolved as
    // constructor parameters are (a std::vector<I*> parameter receives every I).
    template <typename C, typename... P>
    void InjectMethod(C& object, void (C::*method)(P...)) {
        ExtraArgs none;
        std::tuple<typename detail::Param<typename detail::MethodParam<P>::Type>::Stored...> stored{
            detail::Param<typename detail::MethodParam<P>::Type>::Fetch(Resolution(), none,
                                                                        TypeName<C>())...};
        std::apply(
            [&](auto&... values) {
                (object.*
                 method)(detail::Param<typename detail::MethodParam<P>::Type>::Pass(values)...);
            },
            stored);
    }

    // Injects every IInjectable component of the object and its children, inactive ones
    // included: this object first, then its children depth-first, components in order.
    void InjectGameObject(GameObject& object);

    // A copy of a template, or of a live object, with every component injected before
    // anything in it wakes; options.beforeActivation, when set, runs after the injection.
    // Null (logged by the copy) when the source cannot be copied.
    GameObject* InstantiatePrefab(const Template& source, InstantiateOptions options = {});
    GameObject* InstantiatePrefab(const GameObject& original, InstantiateOptions options = {});

    // A new object named after T (under parent when given) with a new T on it, injected
    // before it wakes. The world owns the object.
    template <typename T>
    T& InstantiateComponentOnNewGameObject(World& world, Transform* parent = nullptr) {
        static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>);
        auto dormant = world.Dormant();
        const std::string name = ShortName(TypeName<T>());
        GameObject* object = parent != nullptr ? world.CreateGameObject(name, *parent)
                                               : world.CreateGameObject(name);
        T* component = object->AddComponent<T>();
        InjectGameObject(*object);
        return *component;
    }

protected:
    virtual detail::Resolver& Resolution() = 0;
};

}  // namespace engine
