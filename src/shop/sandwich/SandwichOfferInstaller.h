#pragma once

#include "foundation/binding/PlainAbstractInstaller.h"

namespace game {

// The sandwich child container: the facade, then its time, save, type and reset services,
// each single; made in this order, so the first window check already reaches the type switch
// and the reset.
class SandwichOfferInstaller : public PlainAbstractInstaller {
public:
    using PlainAbstractInstaller::PlainAbstractInstaller;
    void InstallBindings() override;
};

}  // namespace game
