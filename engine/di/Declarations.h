#pragma once

#include <type_traits>

#include "engine/di/Lifecycle.h"

namespace engine {

// What an injectable class declares once, in place of reflection:
//   using Deps = engine::Deps<IBar, engine::All<IBaz>, MapType>;   // constructor parameters
//   using Contracts = engine::Contracts<IFoo, engine::ITickable>;  // every interface it offers
// A Deps entry T is passed as T& (take it as T&, const T& or T by value); All<I> is passed
// as std::vector<I*>, every binding of I in binding order. An entry is filled by a matching
// extra argument first, otherwise from the container. A class without Deps must be default
// constructible. A derived class inherits its base's declarations, so it redeclares them.
template <typename... T>
struct Deps {};

template <typename... T>
struct Contracts {};

template <typename I>
struct All {};

namespace detail {

template <typename T>
struct IsAll : std::false_type {};
template <typename I>
struct IsAll<All<I>> : std::true_type {};

template <typename T>
concept HasDeps = requires {
    typename T::Deps;
};

template <typename T>
concept HasContracts = requires {
    typename T::Contracts;
};

// Constructible by the container: concrete, with declared dependencies or none needed.
template <typename T>
concept Constructible = std::is_class_v<T> && !std::is_abstract_v<T> &&
                        (HasDeps<T> || std::is_default_constructible_v<T>);

template <typename T>
struct DepsOf {
    using Type = Deps<>;
};
template <HasDeps T>
struct DepsOf<T> {
    using Type = typename T::Deps;
};

template <typename T, typename List>
struct ListHas;
template <typename T, template <typename...> class L, typename... U>
struct ListHas<T, L<U...>> : std::bool_constant<(std::is_same_v<T, U> || ...)> {};

// A class bound to "its interfaces" must list every lifecycle contract it implements, or
// the kernel would silently skip it.
template <typename T, typename L>
constexpr bool DeclaresLifecycle =
    !std::is_base_of_v<L, T> || ListHas<L, typename T::Contracts>::value;

template <typename T>
constexpr bool DeclaresAllLifecycles = DeclaresLifecycle<T, IInitializable>&&
    DeclaresLifecycle<T, ITickable>&& DeclaresLifecycle<T, ILateTickable>&&
        DeclaresLifecycle<T, IFixedTickable>&& DeclaresLifecycle<T, IDisposable>;

}  // namespace detail
}  // namespace engine
