#pragma once

#include "foundation/binding/PlainAbstractInstaller.h"

namespace game {

// The bursts' child container: the service, its player and its pool.
class ParticleBurstInstaller : public PlainAbstractInstaller {
public:
    using PlainAbstractInstaller::PlainAbstractInstaller;
    void InstallBindings() override;
};

}  // namespace game
