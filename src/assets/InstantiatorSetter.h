#pragma once

#include "engine/di/DiContainer.h"
#include "foundation/scenes/InstantiatorProvider.h"

namespace game {

// Bound non-lazily in every scene container: from then on, copies made through the provider
// are injected from that scene's container.
class InstantiatorSetter final : public engine::IInitializable {
public:
    using Deps = engine::Deps<engine::DiContainer, InstantiatorProvider>;
    using Contracts = engine::Contracts<engine::IInitializable>;

    InstantiatorSetter(engine::DiContainer& container, InstantiatorProvider& provider) {
        provider.SetInstantiator(container.Instantiator(), container.Watch());
    }
    void Initialize() override {}
};

}  // namespace game
