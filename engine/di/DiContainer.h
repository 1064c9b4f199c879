#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/TypeHash.h"
#include "engine/di/Binding.h"
#include "engine/di/DiError.h"
#include "engine/di/Instantiator.h"
#include "engine/di/TickableManager.h"

namespace engine {

template <typename T>
class ConcreteBinder;
template <typename... C>
class ContractBinder;

// The dependency-injection container. Bindings are kept in declaration order, which is the
// order of non-lazy creation, of every kernel step and of ResolveAll.
//
// Ownership: the container owns what it creates (single and transient alike) and destroys it
// in reverse creation order when it is destroyed, after disposing. Objects are injected as
// references, so a dependency always outlives its users. A feature container made by a
// sub-container binding hands its objects to its parent's list, so that order holds across
// both. A scene container (CreateSubContainer) owns its own and must die before its parent.
//
// Lookup goes child first, then parent; a parent never sees a child's bindings.
class DiContainer : public detail::Resolver {
public:
    DiContainer();
    // A root container for the world its new components are made in; children share it.
    explicit DiContainer(World& world);
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    // A scene's container: resolves from this one after itself, ticks on its own.
    std::unique_ptr<DiContainer> CreateSubContainer();
    DiContainer* Parent() const { return parent_; }

    // Bind<Foo>() binds Foo as itself; Bind<IA, IB>().To<Foo>() binds the given contracts.
    template <typename... C>
    ContractBinder<C...> Bind();
    // Every interface Foo declares in Contracts (lifecycle ones included).
    template <typename T>
    ConcreteBinder<T> BindInterfacesTo();
    template <typename T>
    ConcreteBinder<T> BindInterfacesAndSelfTo();

    // Constructs TInstaller(*this, args...) and runs its bindings here, at this point.
    template <typename TInstaller, typename... A>
    void Install(A&&... args) {
        TInstaller installer(*this, std::forward<A>(args)...);
        installer.InstallBindings();
    }

    // Checks every binding (missing, ambiguous, cycles, no source), including those of
    // feature containers, then creates the non-lazy bindings in binding order.
    void Build();
    bool Built() const { return activated_; }

    template <typename T>
    T& Resolve() {
        return *static_cast<T*>(ResolveOne(detail::Dependency::Of<T>(), "the caller"));
    }
    template <typename T>
    std::vector<T*> ResolveAll() {
        std::vector<T*> all;
        for (void* object : ResolveEvery(detail::Dependency::Of<T>(true))) {
            all.push_back(static_cast<T*>(object));
        }
        return all;
    }
    // Null when nothing is bound to T.
    template <typename T>
    T* TryResolve() {
        return HasBinding(typeid(T)) ? &Resolve<T>() : nullptr;
    }
    bool HasBinding(std::type_index contract) const;

    IInstantiator& Instantiator() { return instantiator_; }
    // Expires when the container is destroyed, for holders of its instantiator.
    LifetimeWatch Watch() const { return lifetime_.Watch(); }
    TickableManager& Kernel() { return kernel_; }

    // This container's own bindings in declaration order.
    std::vector<BindingInfo> Bindings() const;

    // Resolver
    void* ResolveOne(const detail::Dependency& dependency, const std::string& requester) override;
    std::vector<void*> ResolveEvery(const detail::Dependency& dependency) override;

    // Used by the binders and the kernel.
    detail::Binding& AddBinding(std::vector<detail::ContractEntry> contracts);
    std::unique_ptr<DiContainer> CreateFeatureContainer();
    void* Produce(detail::Binding& binding, std::type_index contract);
    const std::vector<std::unique_ptr<detail::Binding>>& RawBindings() const { return bindings_; }
    // Builds a feature container on first use: its non-lazy objects; then, once the facade
    // is made, its initialize step at once if the parent's has already run.
    void ActivateFeature();
    void JoinParentKernel();
    bool Activated() const { return activated_; }

private:
    struct Shared;
    class OwnInstantiator final : public IInstantiator {
    public:
        explicit OwnInstantiator(DiContainer& container) : container_(container) {}

    protected:
        detail::Resolver& Resolution() override { return container_; }

    private:
        DiContainer& container_;
    };

    DiContainer(DiContainer* parent, bool feature);
    void BindOwnServices(World* world);
    void Check() const;
    void CheckBinding(const detail::Binding& binding, std::vector<const detail::Binding*>& path,
                      std::unordered_set<const detail::Binding*>& done) const;
    void CreateNonLazy();
    // The bindings of a contract in the nearest container that has any; null when none has.
    const std::vector<detail::Binding*>* Providers(std::type_index contract) const;
    detail::Binding& Single(const detail::Dependency& dependency,
                            const std::string& requester) const;
    void Own(std::shared_ptr<void> owner);
    void DestroyOwned();

    DiContainer* parent_ = nullptr;
    DiContainer* owner_ = this;  // whose list keeps what this container creates
    bool feature_ = false;
    bool activated_ = false;
    std::shared_ptr<Shared> shared_;
    std::vector<std::unique_ptr<detail::Binding>> bindings_;
    // The bindings of each contract in binding order: resolving hashes instead of scanning.
    std::unordered_map<std::type_index, std::vector<detail::Binding*>, TypeHash> providers_;
    std::vector<std::shared_ptr<void>> owned_;
    OwnInstantiator instantiator_{*this};
    Lifetime lifetime_;
    TickableManager kernel_{*this};
};

}  // namespace engine

#include "engine/di/Binders.h"
