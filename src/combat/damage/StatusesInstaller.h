#pragma once

#include "foundation/binding/PlainAbstractInstaller.h"

namespace game {

// The statuses feature's child container: the facade and the handler factory.
class StatusesInstaller : public PlainAbstractInstaller {
public:
    using PlainAbstractInstaller::PlainAbstractInstaller;
    void InstallBindings() override;
};

}  // namespace game
