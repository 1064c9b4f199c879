#pragma once

#include "foundation/binding/PlainAbstractInstaller.h"

namespace game {

// The premium child container: the facade, then its save and time services, each single.
class PremiumInstaller : public PlainAbstractInstaller {
public:
    using PlainAbstractInstaller::PlainAbstractInstaller;
    void InstallBindings() override;
};

}  // namespace game
