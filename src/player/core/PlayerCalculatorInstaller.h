#pragma once

#include "foundation/binding/PlainAbstractInstaller.h"

namespace game {

// Fills the calculators' own container: the facade as itself, then the three calculators.
class PlayerCalculatorInstaller final : public PlainAbstractInstaller {
public:
    using PlainAbstractInstaller::PlainAbstractInstaller;
    void InstallBindings() override;
};

}  // namespace game
