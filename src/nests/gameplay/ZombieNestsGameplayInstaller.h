#pragma once

#include "foundation/binding/PlainAbstractInstaller.h"

namespace game {

// A nest run's child container: the facade as itself first, then each run service to its
// interfaces, single.
class ZombieNestsGameplayInstaller : public PlainAbstractInstaller {
public:
    using PlainAbstractInstaller::PlainAbstractInstaller;
    void InstallBindings() override;
};

}  // namespace game
