#pragma once

#include "engine/di/Declarations.h"
#include "engine/di/Instantiator.h"

namespace game {

// The factory interface `TFactory` served by the container it is bound in: each object it
// makes is instantiated there anew.
template <typename TFactory>
class ContainerFactory final : public TFactory {
public:
    using Deps = engine::Deps<engine::IInstantiator>;
    using Contracts = engine::Contracts<TFactory>;

    explicit ContainerFactory(engine::IInstantiator& instantiator) : instantiator_(instantiator) {}

protected:
    engine::IInstantiator& Instantiator() override { return instantiator_; }

private:
    engine::IInstantiator& instantiator_;
};

}  // namespace game
