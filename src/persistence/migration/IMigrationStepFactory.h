#pragma once

#include <memory>

#include "engine/di/Instantiator.h"
#include "persistence/migration/IMigrationStep.h"

namespace game {

// Makes migration steps with their collaborators.
class IMigrationStepFactory {
public:
    virtual ~IMigrationStepFactory() = default;

    template <typename T>
    std::unique_ptr<IMigrationStep> Create() {
        return CreateWith(&Make<T>);
    }

protected:
    using Maker = std::unique_ptr<IMigrationStep> (*)(engine::IInstantiator&);
    // The factory decides the instantiator the maker uses.
    virtual std::unique_ptr<IMigrationStep> CreateWith(Maker make) = 0;

private:
    template <typename T>
    static std::unique_ptr<IMigrationStep> Make(engine::IInstantiator& instantiator) {
        return instantiator.Instantiate<T>();
    }
};

}  // namespace game
