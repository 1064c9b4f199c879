#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/di/Construction.h"
#include "engine/di/DiContainer.h"

namespace engine {

// The source and modifiers of one binding of the concrete type T.
// Default: constructed by the container (when T is constructible), single, lazy.
template <typename T>
class ConcreteBinder {
public:
    // Makes T the concrete type, with the default source.
    ConcreteBinder(DiContainer& container, detail::Binding& binding)
        : container_(container), binding_(binding) {
        binding_.concrete = typeid(T);
        binding_.concreteName = TypeName<T>();
        Source(BindingSource::None);
        binding_.produce = nullptr;
        if constexpr (detail::Constructible<T>) {
            FromNew();
        }
    }
    // Goes on with a binding whose concrete type is already T.
    struct Continue {};
    ConcreteBinder(DiContainer& container, detail::Binding& binding, Continue)
        : container_(container), binding_(binding) {}

    // Constructor injection from T's declared Deps.
    ConcreteBinder& FromNew() {
        static_assert(detail::Constructible<T>,
                      "FromNew needs `using Deps = engine::Deps<...>` or a default constructor");
        Source(BindingSource::New);
        binding_.dependencies = detail::DependenciesOf<T>();
        binding_.produce = &ProduceNew;
        return *this;
    }

    // Not owned: the instance must outlive the container.
    ConcreteBinder& FromInstance(T& instance) {
        Source(BindingSource::Instance);
        binding_.instance = {&instance, nullptr};
        binding_.produce = &detail::ProduceInstance;
        return *this;
    }

    // Shared: the container keeps the instance alive until it is destroyed.
    ConcreteBinder& FromInstance(std::shared_ptr<T> instance) {
        Source(BindingSource::Instance);
        T* object = instance.get();
        binding_.instance = {object, std::move(instance)};
        binding_.produce = &detail::ProduceInstance;
        return *this;
    }

    // Called when the object is first needed (once for a single binding), with or without
    // the container. Returning T& or T* leaves ownership with the method's owner; returning a
    // unique_ptr or shared_ptr hands it to the container.
    template <typename F>
    ConcreteBinder& FromMethod(F method) {
        Source(BindingSource::Method);
        binding_.produce = &detail::ProduceByMethod;
        binding_.method = [method = std::move(method)](detail::Resolver& resolver,
                                                       ExtraArgs&) mutable {
            if constexpr (std::is_invocable_v<F&, DiContainer&>) {
                return Wrap(method(static_cast<DiContainer&>(resolver)));
            } else {
                return Wrap(method());
            }
        };
        return *this;
    }

    // A feature container, child of this one, filled now by TInstaller(child, args...); T is
    // resolved from it. The installer binds T first (as itself), then the feature's services.
    template <typename TInstaller, typename... A>
    ConcreteBinder& FromSubContainerResolve(A&&... installerArgs) {
        Source(BindingSource::SubContainer);
        binding_.subContainer = container_.CreateFeatureContainer();
        DiContainer& child = *binding_.subContainer;
        TInstaller installer(child, std::forward<A>(installerArgs)...);
        installer.InstallBindings();
        binding_.dependencies = {detail::Dependency::Of<T>()};
        binding_.produce = &detail::ProduceByMethod;
        binding_.method = [&child](detail::Resolver&, ExtraArgs&) {
            child.ActivateFeature();
            T& facade = child.template Resolve<T>();
            child.JoinParentKernel();
            return detail::Produced{&facade, nullptr};
        };
        return *this;
    }

    // A new object named after T (under parent when given) carrying a new T, injected before
    // it wakes. Needs the World bound. The container destroys the object when it dies.
    ConcreteBinder& FromNewComponentOnNewGameObject(Transform* parent = nullptr) {
        static_assert(std::is_base_of_v<Component, T>);
        Source(BindingSource::NewComponent);
        binding_.dependencies = {detail::Dependency::Of<World>()};
        binding_.produce = &detail::ProduceByMethod;
        binding_.method = [parent](detail::Resolver& resolver, ExtraArgs&) {
            auto& container = static_cast<DiContainer&>(resolver);
            T& component = container.Instantiator().template InstantiateComponentOnNewGameObject<T>(
                container.Resolve<World>(), parent);
            std::shared_ptr<void> destroyer(
                static_cast<void*>(&component),
                [object = Ref<GameObject>(component.gameObject())](void*) {
                    if (GameObject* alive = object.Get()) {
                        alive->Destroy();
                    }
                });
            return detail::Produced{&component, std::move(destroyer)};
        };
        return *this;
    }

    ConcreteBinder& AsSingle() {
        binding_.scope = Scope::Single;
        return *this;
    }
    ConcreteBinder& AsTransient() {
        binding_.scope = Scope::Transient;
        return *this;
    }
    // Created while the container is built instead of on first request.
    ConcreteBinder& NonLazy() {
        binding_.nonLazy = true;
        return *this;
    }
    // Extra constructor arguments: class lvalues by reference, everything else copied.
    template <typename... A>
    ConcreteBinder& WithArguments(A&&... args) {
        binding_.arguments = ExtraArgs::Of(std::forward<A>(args)...);
        return *this;
    }

    // Engine-internal: the record being configured.
    detail::Binding& Record() const { return binding_; }

private:
    void Source(BindingSource source) {
        binding_.source = source;
        binding_.dependencies.clear();
        binding_.subContainer.reset();
        binding_.instance = {};
        binding_.method = nullptr;
    }

    static detail::Produced ProduceNew(const detail::Binding&, detail::Resolver& resolver,
                                       ExtraArgs& extras) {
        return detail::Owned(detail::ConstructNew<T>(resolver, extras));
    }

    template <typename R>
    static detail::Produced Wrap(R&& result) {
        using Plain = std::remove_cvref_t<R>;
        if constexpr (std::is_pointer_v<Plain>) {
            return {static_cast<T*>(result), nullptr};
        } else if constexpr (std::is_convertible_v<Plain&, T&>) {
            return {static_cast<T*>(&result), nullptr};
        } else if constexpr (std::is_same_v<Plain, std::unique_ptr<T>>) {
            return detail::Owned(std::move(result));
        } else {
            std::shared_ptr<T> owned(std::forward<R>(result));
            T* object = owned.get();
            return {object, std::move(owned)};
        }
    }

    DiContainer& container_;
    detail::Binding& binding_;
};

// The contracts of a binding and its concrete type: Bind<IA, IB>().To<Foo>(). A single
// class contract starts as its own concrete type, so Bind<Foo>().AsSingle() reads naturally.
template <typename... C>
class ContractBinder {
    template <typename First, typename...>
    struct Head {
        using Type = First;
    };
    using Self = typename Head<C...>::Type;

public:
    ContractBinder(DiContainer& container, detail::Binding& binding)
        : container_(container), binding_(binding) {
        if constexpr (sizeof...(C) == 1) {
            To<C...>();
        }
    }

    template <typename T>
    ConcreteBinder<T> To() {
        static_assert((std::is_base_of_v<C, T> && ...),
                      "the concrete type must offer every contract");
        std::size_t index = 0;
        ((binding_.contracts[index++].cast = &detail::Upcast<T, C>), ...);
        return ConcreteBinder<T>(container_, binding_);
    }

    // The modifiers and sources of a self binding.
    ConcreteBinder<Self> AsSingle() { return Itself().AsSingle(); }
    ConcreteBinder<Self> AsTransient() { return Itself().AsTransient(); }
    ConcreteBinder<Self> NonLazy() { return Itself().NonLazy(); }
    ConcreteBinder<Self> FromNew() { return Itself().FromNew(); }
    template <typename... A>
    ConcreteBinder<Self> WithArguments(A&&... args) {
        return Itself().WithArguments(std::forward<A>(args)...);
    }
    template <typename I>
    ConcreteBinder<Self> FromInstance(I&& instance) {
        return Itself().FromInstance(std::forward<I>(instance));
    }
    template <typename F>
    ConcreteBinder<Self> FromMethod(F method) {
        return Itself().FromMethod(std::move(method));
    }
    ConcreteBinder<Self> FromNewComponentOnNewGameObject(Transform* parent = nullptr) {
        return Itself().FromNewComponentOnNewGameObject(parent);
    }
    template <typename TInstaller, typename... A>
    ConcreteBinder<Self> FromSubContainerResolve(A&&... installerArgs) {
        return Itself().template FromSubContainerResolve<TInstaller>(
            std::forward<A>(installerArgs)...);
    }

private:
    ConcreteBinder<Self> Itself() {
        static_assert(sizeof...(C) == 1, "name the concrete type with To<T>()");
        return ConcreteBinder<Self>(container_, binding_,
                                    typename ConcreteBinder<Self>::Continue{});
    }

    DiContainer& container_;
    detail::Binding& binding_;
};

namespace detail {
template <typename T, typename... C>
std::vector<ContractEntry> ContractEntries(Contracts<C...>) {
    static_assert((std::is_base_of_v<C, T> && ...), "a declared contract must be a base");
    return {ContractEntry{typeid(C), TypeName<C>(), &Upcast<T, C>}...};
}
template <typename T>
std::vector<ContractEntry> InterfacesOf() {
    static_assert(HasContracts<T>,
                  "binding interfaces needs `using Contracts = engine::Contracts<...>`");
    if constexpr (HasContracts<T>) {
        static_assert(DeclaresAllLifecycles<T>,
                      "Contracts must list every lifecycle interface the class implements");
        return ContractEntries<T>(typename T::Contracts{});
    } else {
        return {};
    }
}
}  // namespace detail

template <typename... C>
ContractBinder<C...> DiContainer::Bind() {
    static_assert(sizeof...(C) > 0 && (std::is_class_v<C> && ...));
    detail::Binding& binding = AddBinding({detail::ContractEntry{typeid(C), TypeName<C>()}...});
    return ContractBinder<C...>(*this, binding);
}

template <typename T>
ConcreteBinder<T> DiContainer::BindInterfacesTo() {
    detail::Binding& binding = AddBinding(detail::InterfacesOf<T>());
    return ConcreteBinder<T>(*this, binding);
}

template <typename T>
ConcreteBinder<T> DiContainer::BindInterfacesAndSelfTo() {
    auto contracts = detail::InterfacesOf<T>();
    contracts.push_back({typeid(T), TypeName<T>(), &detail::Upcast<T, T>});
    detail::Binding& binding = AddBinding(std::move(contracts));
    return ConcreteBinder<T>(*this, binding);
}

}  // namespace engine
