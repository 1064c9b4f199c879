#pragma once

#include "foundation/binding/PlainAbstractInstaller.h"

namespace game {

// The scavengers' child container: the facade as itself, then its six services.
class ScavengersInstaller : public PlainAbstractInstaller {
public:
    using PlainAbstractInstaller::PlainAbstractInstaller;
    void InstallBindings() override;
};

}  // namespace game
