#pragma once

#include "foundation/binding/PlainAbstractInstaller.h"

namespace game {

// Fills the skins' own container: the facade as itself, then the unlock and offer services.
class SkinsInstaller final : public PlainAbstractInstaller {
public:
    using PlainAbstractInstaller::PlainAbstractInstaller;
    void InstallBindings() override;
};

}  // namespace game
