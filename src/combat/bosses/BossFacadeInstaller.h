#pragma once

#include "foundation/binding/PlainAbstractInstaller.h"

namespace game {

// The boss feature's child container: the facade first, then its services, each single.
class BossFacadeInstaller : public PlainAbstractInstaller {
public:
    using PlainAbstractInstaller::PlainAbstractInstaller;
    void InstallBindings() override;
};

}  // namespace game
