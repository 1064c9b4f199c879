#pragma once

#include "foundation/binding/PlainAbstractInstaller.h"

namespace game {

// The compass's project services, each a single instance: the service, its factory and its
// repository.
class CompassInstaller final : public PlainAbstractInstaller {
public:
    using PlainAbstractInstaller::PlainAbstractInstaller;
    void InstallBindings() override;
};

}  // namespace game
