/*
 * Turns a class's declared parameter list into constructor arguments, and into Dependency records
 * the build check can walk. Each entry selects a Param, whose Stored form is held between Fetch
 * and Pass; construction finishes fetching before it passes anything on.
 */
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/di/Binding.h"
#include "engine/di/Declarations.h"
#include "engine/di/ExtraArgs.h"

namespace engine::detail {

// One constructor parameter: an extra argument when one fits, otherwise the container.
template <typename D>
struct Param {
    using Stored = D*;
    static Stored Fetch(Resolver& resolver, ExtraArgs& extras, const std::string& requester) {
        if (void* given = extras.Take(typeid(D))) {
            return static_cast<D*>(given);
        }
        // The resolver returns an address already cast to the requested contract, so going from
        // void* back to D* needs no adjustment.
        return static_cast<D*>(resolver.ResolveOne(Dependency::Of<D>(), requester));
    }
    static D& Pass(Stored stored) { return *stored; }
    static Dependency Describe() { return Dependency::Of<D>(); }
};

template <typename I>
struct Param<All<I>> {
    using Stored = std::vector<I*>;
    // Extra arguments are not consulted here; with nothing bound the list is simply empty.
    static Stored Fetch(Resolver& resolver, ExtraArgs&, const std::string&) {
        Stored all;
        for (void* object : resolver.ResolveEvery(Describe())) {
            all.push_back(static_cast<I*>(object));
        }
        return all;
    }
    // The vector lives only until ConstructWith returns, so a constructor that keeps the list must
    // copy it.
    static Stored& Pass(Stored& stored) { return stored; }
    static Dependency Describe() { return Dependency::Of<I>(true); }
};

template <typename T, typename... D>
std::unique_ptr<T> ConstructWith(Resolver& resolver, ExtraArgs& extras, Deps<D...>) {
    // With an empty Deps list the pack below expands to nothing and this name goes unused.
    [[maybe_unused]] const std::string& requester = TypeName<T>();
    // Braced initialisation resolves the parameters left to right, so creation order is
    // declaration order.
    std::tuple<typename Param<D>::Stored...> stored{
        Param<D>::Fetch(resolver, extras, requester)...};
    return std::apply(
        [](auto&... values) { return std::make_unique<T>(Param<D>::Pass(values)...); }, stored);
}

template <typename T>
std::unique_ptr<T> ConstructNew(Resolver& resolver, ExtraArgs& extras) {
    static_assert(Constructible<T>,
                  "an injectable class declares `using Deps = engine::Deps<...>` or is default "
                  "constructible");
    return ConstructWith<T>(resolver, extras, typename DepsOf<T>::Type{});
}

template <typename... D>
std::vector<Dependency> Describe(Deps<D...>) {
    return {Param<D>::Describe()...};
}

template <typename T>
std::vector<Dependency> DependenciesOf() {
    return Describe(typename DepsOf<T>::Type{});
}

}  // namespace engine::detail
