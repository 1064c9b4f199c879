#pragma once

#include "foundation/binding/PlainAbstractInstaller.h"

namespace game {

// The offers' child container: the facade, then its services, each single.
class OffersInstaller : public PlainAbstractInstaller {
public:
    using PlainAbstractInstaller::PlainAbstractInstaller;
    void InstallBindings() override;
};

}  // namespace game
