#pragma once

#include "foundation/binding/PlainAbstractInstaller.h"

namespace game {

// The store's child container: the facade, then its services, each single.
class StoreInstaller : public PlainAbstractInstaller {
public:
    using PlainAbstractInstaller::PlainAbstractInstaller;
    void InstallBindings() override;
};

}  // namespace game
