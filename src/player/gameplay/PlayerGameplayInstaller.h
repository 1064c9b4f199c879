#pragma once

#include "foundation/binding/PlainAbstractInstaller.h"

namespace game {

// Fills the player gameplay container: the facade as itself, then its services; the spawn
// strategies are made through this container.
class PlayerGameplayInstaller final : public PlainAbstractInstaller {
public:
    using PlainAbstractInstaller::PlainAbstractInstaller;
    void InstallBindings() override;
};

}  // namespace game
