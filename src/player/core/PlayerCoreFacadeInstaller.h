#pragma once

#include "foundation/binding/PlainAbstractInstaller.h"

namespace game {

// Fills the player core's own container: the facade as itself, then its services.
class PlayerCoreFacadeInstaller final : public PlainAbstractInstaller {
public:
    using PlainAbstractInstaller::PlainAbstractInstaller;
    void InstallBindings() override;
};

}  // namespace game
