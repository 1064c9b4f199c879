#pragma once

#include <functional>
#include <memory>
#include <string>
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
    std::string name;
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
    std::function<Produced(Resolver&, ExtraArgs&)> produce;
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

}  // namespace detail
}  // namespace engine
