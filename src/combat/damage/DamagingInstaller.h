#pragma once

#include "foundation/binding/PlainAbstractInstaller.h"

namespace game {

// The damage facade's child container: the facade and the factory of its modifiers.
class DamagingInstaller : public PlainAbstractInstaller {
public:
    using PlainAbstractInstaller::PlainAbstractInstaller;
    void InstallBindings() override;
};

}  // namespace game
