#pragma once

#include <string>

#include "engine/di/Declarations.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "foundation/binding/PlainAbstractInstaller.h"
#include "foundation/frame/IAsyncInitializable.h"

// Stand-ins for the services of later subsystems, so that the project composition has every
// row in its place with the lifecycle capabilities it needs. Each does nothing; each later
// subsystem replaces its rows with the real services.
namespace game::pending {

// The one contract every stand-in is bound under, besides its capabilities.
template <typename Self>
class IPlaceholder {
public:
    virtual ~IPlaceholder() = default;
};

// Capabilities with empty steps.
struct WithAsyncInit : IAsyncInitializable {
    using Interface = IAsyncInitializable;
    engine::Task<void> InitializeAsync() override { return engine::CompletedTask(); }
};
struct WithInit : engine::IInitializable {
    using Interface = engine::IInitializable;
    void Initialize() override {}
};
struct WithTick : engine::ITickable {
    using Interface = engine::ITickable;
    void Tick() override {}
};
struct WithLateTick : engine::ILateTickable {
    using Interface = engine::ILateTickable;
    void LateTick() override {}
};
struct WithFixedTick : engine::IFixedTickable {
    using Interface = engine::IFixedTickable;
    void FixedTick() override {}
};
struct WithDispose : engine::IDisposable {
    using Interface = engine::IDisposable;
    void Dispose() override {}
};

// A neighbour interface the stand-in answers, with its own least behaviour.
template <typename I>
struct Serves : I {
    using Interface = I;
};

template <typename Self, typename... Capabilities>
class Placeholder : public IPlaceholder<Self>, public Capabilities... {
public:
    using Contracts = engine::Contracts<IPlaceholder<Self>, typename Capabilities::Interface...>;
};

// A stand-in that is a scene component.
template <typename Self, typename... Capabilities>
class ComponentPlaceholder : public engine::Component, public Placeholder<Self, Capabilities...> {};

// Binds a service to its interfaces, or to its interfaces and class when wrapped in AndSelf.
template <typename T>
struct AndSelf {};
template <typename T>
struct ServiceBinding {
    static void Bind(engine::DiContainer& container) { container.BindInterfacesTo<T>(); }
};
template <typename T>
struct ServiceBinding<AndSelf<T>> {
    static void Bind(engine::DiContainer& container) { container.BindInterfacesAndSelfTo<T>(); }
};

// A plain installer binding its services in order, single.
template <typename... Services>
class PlainInstaller : public PlainAbstractInstaller {
public:
    using PlainAbstractInstaller::PlainAbstractInstaller;
    void InstallBindings() override { (ServiceBinding<Services>::Bind(Container()), ...); }
};

// A feature's child-container installer: the facade as itself first, then its services.
template <typename Facade, typename... Services>
class FeatureInstaller : public PlainAbstractInstaller {
public:
    using PlainAbstractInstaller::PlainAbstractInstaller;
    void InstallBindings() override {
        Container().Bind<Facade>();
        (ServiceBinding<Services>::Bind(Container()), ...);
    }
};

}  // namespace game::pending
