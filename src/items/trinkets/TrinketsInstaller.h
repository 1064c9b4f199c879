#pragma once

#include "foundation/binding/PlainAbstractInstaller.h"

namespace game {

// Fills the trinkets' own container: the facade as itself, then its six services.
class TrinketsInstaller final : public PlainAbstractInstaller {
public:
    using PlainAbstractInstaller::PlainAbstractInstaller;
    void InstallBindings() override;
};

}  // namespace game
