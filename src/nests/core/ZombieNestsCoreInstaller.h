#pragma once

#include "foundation/binding/PlainAbstractInstaller.h"

namespace game {

// The nests core's child container: the facade first, then its seven services, each single.
class ZombieNestsCoreInstaller : public PlainAbstractInstaller {
public:
    using PlainAbstractInstaller::PlainAbstractInstaller;
    void InstallBindings() override;
};

}  // namespace game
