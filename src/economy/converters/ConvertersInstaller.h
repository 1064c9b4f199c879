#pragma once

#include "foundation/binding/PlainAbstractInstaller.h"

namespace game {

// The converters' child container of a gameplay scene: the facade as itself, then its balance
// and the converters' information service.
class ConvertersInstaller : public PlainAbstractInstaller {
public:
    using PlainAbstractInstaller::PlainAbstractInstaller;
    void InstallBindings() override;
};

}  // namespace game
