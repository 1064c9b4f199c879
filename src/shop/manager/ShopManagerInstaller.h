#pragma once

#include "foundation/binding/PlainAbstractInstaller.h"

namespace game {

// The shop manager's child container: the manager, its soft purchases, crates and record,
// each single.
class ShopManagerInstaller : public PlainAbstractInstaller {
public:
    using PlainAbstractInstaller::PlainAbstractInstaller;
    void InstallBindings() override;
};

}  // namespace game
