#pragma once

#include "engine/di/Declarations.h"
#include "persistence/migration/IMigrationStepFactory.h"

namespace game {

// Makes steps through the instantiator of the container that holds the factory (the project).
class MigrationStepFactory final : public IMigrationStepFactory {
public:
    using Deps = engine::Deps<engine::IInstantiator>;
    using Contracts = engine::Contracts<IMigrationStepFactory>;

    explicit MigrationStepFactory(engine::IInstantiator& instantiator)
        : instantiator_(instantiator) {}

protected:
    std::unique_ptr<IMigrationStep> CreateWith(Maker make) override { return make(instantiator_); }

private:
    engine::IInstantiator& instantiator_;
};

}  // namespace game
