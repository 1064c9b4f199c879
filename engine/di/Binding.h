#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/di/ExtraArgs.h"
#include "engine/di/TypeName.h"

namespace engine {

class DiContainer;

enum class Scope { Single, Transient };

enum class BindingSource { None, New, Instance, Method, SubContainer, NewComponent };

// A read-only view of one binding, for diagnostics and tests.
struct BindingInfo {
    std::vector<std::string> contracts;
    std::string concrete;
    BindingSource source;
    Scope scope;
    bool nonLazy;
    const DiContainer* subContainer;  // the feature container of a sub-container binding
};

namespace detail {

using Caster = void* (*)(void*);

template <typename From, typename To>
void* Upcast(void* object) {
    return static_cast<void*>(static_cast<To*>(static_cast<From*>(object)));
}

struct ContractEntry {
    std::type_index type;
    std::string name;
    Caster cast = nullptr;
};

struct Dependency {
    std::type_index type;
    std::string_view name;  // the type's lasting TypeName, not copied per resolution
    bool all = false;

    template <typename T>
    static Dependency Of(bool all = false) {
        return {typeid(T), TypeName<T>(), all};
    }
};

// An object made for a binding, with what keeps it alive (empty when owned elsewhere).
struct Produced {
    void* object = nullptr;
    std::shared_ptr<void> owner;
};

// What constructions resolve their parameters from.
class Resolver {
public:
    virtual void* ResolveOne(const Dependency& dependency, const std::string& requester) = 0;
    // Every binding of the type in binding order, this container's first, then the parents'.
    virtual std::vector<void*> ResolveEvery(const Dependency& dependency) = 0;

protected:
    ~Resolver() = default;
};

struct Binding;
// Makes the object of a binding: a plain function, so a binding costs no closure type of its
// own unless its source is a method.
using BindingProducer = Produced (*)(const Binding& binding, Resolver& resolver, ExtraArgs& extras);

struct Binding {
    DiContainer* container = nullptr;
    std::vector<ContractEntry> contracts;
    std::type_index concrete = typeid(void);
    std::string concreteName;
    BindingSource source = BindingSource::None;
    Scope scope = Scope::Single;
    bool nonLazy = false;
    bool internal = false;                 // the container's own services
    std::vector<Dependency> dependencies;  // constructor parameters, for the build check
    ExtraArgs arguments;
    BindingProducer produce = nullptr;
    Produced instance;                                      // what an instance source gives
    std::function<Produced(Resolver&, ExtraArgs&)> method;  // what a method source calls
    void* single = nullptr;
    std::unique_ptr<DiContainer> subContainer;

    const ContractEntry* Contract(std::type_index type) const {
        for (const auto& contract : contracts) {
            if (contract.type == type) {
                return &contract;
            }
        }
        return nullptr;
    }
};

Produced ProduceInstance(const Binding& binding, Resolver& resolver, ExtraArgs& extras);
Produced ProduceByMethod(const Binding& binding, Resolver& resolver, ExtraArgs& extras);

// Hands a made object to the container. The owner's control block is the same for every
// type (a void pointer and a plain deleter), except for a type that shares itself, whose
// shared_from_this needs a shared_ptr of its own type.
template <typename T>
void DeleteAs(void* object) {
    std::default_delete<T>()(static_cast<T*>(object));  // the object was made as a T
}
template <typename T>
Produced Owned(std::unique_ptr<T> made) {
    if constexpr (requires(T & object) { object.shared_from_this(); }) {
        std::shared_ptr<T> shared(std::move(made));
        return {shared.get(), std::move(shared)};
    } else {
        T* object = made.release();
        return {object, std::shared_ptr<void>(static_cast<void*>(object), &DeleteAs<T>)};
    }
}

}  // namespace detail
}  // namespace engine
